#pragma once

#include "Modules/Builders/Runtime/Secondary/IUserResourcesProvider.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Builders {

// The player's resources from the user controller of the project, looked up when asked (none: no resources).
class UserControllerResources : public Brovan::Builders::IUserResourcesProvider {
public:
    explicit UserControllerResources(Platform::DI::DiContainer& container) : container(container) {}

    int GetResourceAmount(const std::string& resourceName) const override;
    Subscription SubscribeLocal(const std::string& resourceName, std::function<void(int)> callback) override;
    void UnSubscribeLocal(const Subscription& subscription) override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Builders
