#pragma once

#include "packages/people/Runtime/Secondary/IPeopleControllerFactory.h"

#include <string_view>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::People {

class BrovanPeopleClasses;

// Makes a person's controller of the class its row's `controllerType` names, for a model of that type's class.
class BrovanPeopleControllerFactory : public Tamsel::People::IPeopleControllerFactory {
public:
    BrovanPeopleControllerFactory(Platform::DI::DiContainer& container, const BrovanPeopleClasses& classes)
        : container(container), classes(classes) {}
    explicit BrovanPeopleControllerFactory(Platform::DI::DiContainer& container);

    // Null (logged) for a model that is not a game person's or not of its row's class.
    std::unique_ptr<Tamsel::People::PeopleController> CreateController(
        std::unique_ptr<Tamsel::People::PeopleModel> model) override;
    void OnControllerCreateFailed(std::string_view controllerType) const;

private:
    Platform::DI::DiContainer& container;
    const BrovanPeopleClasses& classes;
};

} // namespace Tamsel::Brovan::Game::People
