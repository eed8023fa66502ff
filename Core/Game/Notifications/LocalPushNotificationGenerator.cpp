/*
 * Ties a generator's registration to its lifetime: injection subscribes it to the container's
 * notifications and destruction unsubscribes it.
 */
#include "Core/Game/Notifications/LocalPushNotificationGenerator.h"

#include "Core/Game/Notifications/LocalPushNotificationApi.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Notifications {

void LocalPushNotificationGenerator::Inject(Platform::DI::DiContainer& container) {
    LocalPushNotificationApi* api = container.TryResolve<LocalPushNotificationApi>();
    // Injection with a different instance leaves the old one first, so one generator isn't asked
    // by both.
    if (LocalPushNotificationApi* previous = localPushSystem.Get(); previous && previous != api)
        previous->UnsubscribeNotificationGenerator(*this);
    localPushSystem = api;
    if (api) api->SubscribeNotificationGenerator(*this);
}

void LocalPushNotificationGenerator::OnDestroy() {
    if (LocalPushNotificationApi* api = localPushSystem.Get()) api->UnsubscribeNotificationGenerator(*this);
    localPushSystem = {};
}

} // namespace Tamsel::Notifications
