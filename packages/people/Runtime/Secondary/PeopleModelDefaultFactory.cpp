/*
 * Looks up the template's row and has the container build a model from the id and that row.
 */
#include "packages/people/Runtime/Secondary/PeopleModelDefaultFactory.h"

#include "packages/people/Runtime/Primary/PeopleModel.h"
#include "packages/people/Runtime/Secondary/IPeopleStaticModelsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::People {

// The rows service is resolved once, here, so it has to be bound before the factory is made.
// Without it CreateModel treats each template as having no row: it logs the error and returns
// nullptr.
PeopleModelDefaultFactory::PeopleModelDefaultFactory(Platform::DI::DiContainer& container)
    : container(container), staticModels(container.TryResolve<IPeopleStaticModelsService>()) {}

std::unique_ptr<PeopleModel> PeopleModelDefaultFactory::CreateModel(std::int32_t id, std::string_view templateId) {
    const PeopleStaticModel* row = staticModels ? staticModels->FindPeopleStaticModel(templateId) : nullptr;
    if (!row) {
        Platform::Engine::Log::Error("#People# no people row with id " + std::string(templateId));
        return nullptr;
    }
    return container.Instantiate<PeopleModel>(id, *row);
}

} // namespace Tamsel::People
