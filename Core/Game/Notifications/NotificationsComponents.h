#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Notifications {

// Registers "PushMessagingController" and "PushMessagingInstaller".
void RegisterNotificationsComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Notifications
