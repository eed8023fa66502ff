/*
 * Builds a controller for a model it is handed and takes over ownership of that model. The row's
 * controllerType picks an entry in the class table; the entry first confirms that the model is of
 * its class, then creates the controller, which receives the model. On failure the result is null
 * and the model is destroyed with the parameter.
 */
#include "Game/People/BrovanPeopleControllerFactory.h"

#include "Game/People/BrovanPeopleClasses.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Game::People {

BrovanPeopleControllerFactory::BrovanPeopleControllerFactory(Platform::DI::DiContainer& container)
    : BrovanPeopleControllerFactory(container, container.Resolve<BrovanPeopleClasses>()) {}

std::unique_ptr<Tamsel::People::PeopleController> BrovanPeopleControllerFactory::CreateController(
    std::unique_ptr<Tamsel::People::PeopleModel> model) {
    // Casting a null pointer yields null, so a missing model takes the same failure branch as one
    // of another class.
    const auto* brovanModel = dynamic_cast<const Brovan::People::BrovanPeopleModel*>(model.get());
    if (!brovanModel) {
        // The row is looked up here only to name the type in the log; the name stays empty without
        // a model or a game row.
        const auto* row =
            model ? dynamic_cast<const Brovan::People::BrovanPeopleStaticModel*>(&model->Template()) : nullptr;
        OnControllerCreateFailed(row ? row->controllerType : std::string());
        return nullptr;
    }
    const std::string& controllerType = brovanModel->brovanStaticModel.controllerType;
    const BrovanPeopleClasses::Entry& entry = classes.Find(controllerType);
    // Checked before anything is created, so a controller is not given a model of another class
    // than its entry expects.
    if (!entry.isModel(*brovanModel)) {
        OnControllerCreateFailed(controllerType);
        return nullptr;
    }
    std::unique_ptr<Brovan::People::BrovanPeopleController> controller = entry.createController(container);
    if (!controller) return nullptr;
    // Ownership passes here, so whatever is needed from the model has to be read before this line.
    controller->SetModel(std::move(model));
    return controller;
}

void BrovanPeopleControllerFactory::OnControllerCreateFailed(std::string_view controllerType) const {
    Platform::Engine::Log::Error("Failed to create controller for people with controllerType = " +
                                 std::string(controllerType) + ". Model provided could not be casted correctly.");
}

} // namespace Tamsel::Brovan::Game::People
