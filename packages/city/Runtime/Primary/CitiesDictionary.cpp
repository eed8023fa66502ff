/*
 * Turns a city number into a controller: the row is looked up first, then wrapped in a model, and
 * the model is handed to the controller, which owns it. A missing row ends the chain with a logged
 * error and null, so callers have to check the result.
 */
#include "packages/city/Runtime/Primary/CitiesDictionary.h"

#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Secondary/ICityStaticModelsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::City {

std::unique_ptr<CityModel> CityModelFactory::Create(int level, std::shared_ptr<const CityStaticModel> row) const {
    return std::make_unique<CityModel>(level, std::move(row));
}

std::unique_ptr<CityController> CityControllerFactory::Create(std::unique_ptr<CityModel> model) const {
    // Services given at construction win. Otherwise the container is asked at each call, so the
    // collaborators need to be bound only by the time a city is made.
    return std::make_unique<CityController>(std::move(model),
                                            services ? *services : CityController::Services::Resolve(*container));
}

CitiesDictionary::CitiesDictionary(Platform::DI::DiContainer& container)
    : CitiesDictionary(container.Resolve<ICityStaticModelsService>(), container.Resolve<CityModelFactory>(),
                       container.Resolve<CityControllerFactory>()) {}

int CitiesDictionary::CitiesCount() const { return rows.CitiesCount(); }

std::unique_ptr<CityController> CitiesDictionary::CreateCity(int number) const {
    std::shared_ptr<const CityStaticModel> row = rows.FindCityStaticModel(number);
    if (!row) {
        Platform::Engine::Log::Error("Unable to create controller for city " + std::to_string(number) +
                                     ". No static model found.");
        return nullptr;
    }
    return controllers.Create(models.Create(number, std::move(row)));
}

} // namespace Tamsel::City
