#pragma once

#include "Platform/Reactive/Subscription.h"

#include <functional>
#include <memory>
#include <string>

namespace Tamsel::Brovan::Builders {

// The player's server-held resources as the builders read them (the game answers from the user controller).
class IUserResourcesProvider {
public:
    using Subscription = std::shared_ptr<Platform::Reactive::Subscription>;

    virtual ~IUserResourcesProvider() = default;
    // 0 when the profile has no such resource.
    virtual int GetResourceAmount(const std::string& resourceName) const = 0;
    // The callback hears the current amount at once and every change after; null when there is no such
    // resource.
    virtual Subscription SubscribeLocal(const std::string& resourceName, std::function<void(int)> callback) = 0;
    virtual void UnSubscribeLocal(const Subscription& subscription) = 0;
};

} // namespace Tamsel::Brovan::Builders
