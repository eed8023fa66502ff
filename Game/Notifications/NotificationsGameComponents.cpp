/*
 * Ties the generator class to its component name, which is a string of its own: renaming the class
 * doesn't rename the component.
 */
#include "Game/Notifications/NotificationsGameComponents.h"

#include "Game/Notifications/BrovanLocalNotificationGenerator.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::Notifications {

void RegisterNotificationsGameComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<BrovanLocalNotificationGenerator>("BrovanLocalNotificationGenerator");
}

} // namespace Tamsel::Brovan::Game::Notifications
