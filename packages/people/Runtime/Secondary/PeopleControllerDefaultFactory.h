#pragma once

#include "packages/people/Runtime/Secondary/IPeopleControllerFactory.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::People {

// A plain PeopleController, injected by the container, holding the model.
class PeopleControllerDefaultFactory : public IPeopleControllerFactory {
public:
    explicit PeopleControllerDefaultFactory(Platform::DI::DiContainer& container) : container(container) {}

    std::unique_ptr<PeopleController> CreateController(std::unique_ptr<PeopleModel> model) override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::People
