/*
 * Publishes the scene's notifications component in the container, where generators resolve it; an
 * unset reference simply leaves it unbound.
 */
#include "Core/Game/Notifications/LocalPushNotificationInstaller.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Notifications {

void LocalPushNotificationInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (LocalPushNotificationApi* instance = notifications.Get())
        container.Bind<LocalPushNotificationApi>().FromInstance(instance);
}

} // namespace Tamsel::Notifications
