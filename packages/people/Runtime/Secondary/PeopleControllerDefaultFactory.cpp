/*
 * Has the container build the controller with its dependencies and only then hands it the model; a
 * null model gives nullptr before anything is built.
 */
#include "packages/people/Runtime/Secondary/PeopleControllerDefaultFactory.h"

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::People {

std::unique_ptr<PeopleController> PeopleControllerDefaultFactory::CreateController(std::unique_ptr<PeopleModel> model) {
    if (!model) return nullptr;
    std::unique_ptr<PeopleController> controller = container.Instantiate<PeopleController>();
    controller->SetModel(std::move(model));
    return controller;
}

} // namespace Tamsel::People
