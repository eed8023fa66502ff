#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Notifications {

// Registers "PushMessagingController", "PushMessagingInstaller", "LocalPushNotificationApi" and
// "LocalPushNotificationInstaller".
void RegisterNotificationsComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Notifications
