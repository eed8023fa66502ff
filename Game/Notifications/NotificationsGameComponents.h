/*
 * Declares the registration call; the registry is passed by reference, so a forward declaration is
 * enough.
 */
#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::Notifications {

// Registers "BrovanLocalNotificationGenerator".
void RegisterNotificationsGameComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::Notifications
