/*
 * Forwards resource reads and subscriptions to the user controller, found anew at each call, with
 * a fallback for each when none is bound.
 */
#include "Game/Builders/UserControllerResources.h"

#include "Core/Game/User/Controller/UserController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Builders {

int UserControllerResources::GetResourceAmount(const std::string& resourceName) const {
    const auto* user = container.TryResolve<Core::User::UserController>();
    return user ? user->GetResourceAmount(resourceName) : 0;
}

UserControllerResources::Subscription UserControllerResources::SubscribeLocal(const std::string& resourceName,
                                                                              std::function<void(int)> callback) {
    auto* user = container.TryResolve<Core::User::UserController>();
    // With no controller the callback is dropped and the handle is null, so callers have to expect
    // a null subscription.
    return user ? user->SubscribeLocal(resourceName, std::move(callback)) : nullptr;
}

void UserControllerResources::UnSubscribeLocal(const Subscription& subscription) {
    // The controller may be gone by the time a subscriber leaves; the handle is then disposed
    // directly, and a null one is ignored.
    if (auto* user = container.TryResolve<Core::User::UserController>())
        user->UnSubscribeLocal(subscription);
    else if (subscription)
        subscription->Dispose();
}

} // namespace Tamsel::Brovan::Game::Builders
