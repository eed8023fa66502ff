/*
 * Ties each of the four notification components, two that do the work and two that install them,
 * to a string name equal to its class name. The names are plain literals, so renaming a class
 * leaves its registered name as it was.
 */
#include "Core/Game/Notifications/NotificationsComponents.h"

#include "Core/Game/Notifications/LocalPushNotificationApi.h"
#include "Core/Game/Notifications/LocalPushNotificationInstaller.h"
#include "Core/Game/Notifications/PushMessagingController.h"
#include "Core/Game/Notifications/PushMessagingInstaller.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Notifications {

void RegisterNotificationsComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<PushMessagingController>("PushMessagingController");
    registry.Register<PushMessagingInstaller>("PushMessagingInstaller");
    registry.Register<LocalPushNotificationApi>("LocalPushNotificationApi");
    registry.Register<LocalPushNotificationInstaller>("LocalPushNotificationInstaller");
}

} // namespace Tamsel::Notifications
