#include "Core/Game/Notifications/NotificationsComponents.h"

#include "Core/Game/Notifications/PushMessagingController.h"
#include "Core/Game/Notifications/PushMessagingInstaller.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Notifications {

void RegisterNotificationsComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<PushMessagingController>("PushMessagingController");
    registry.Register<PushMessagingInstaller>("PushMessagingInstaller");
}

} // namespace Tamsel::Notifications
