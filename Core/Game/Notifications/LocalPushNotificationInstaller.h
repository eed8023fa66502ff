#pragma once

#include "Core/Game/Notifications/LocalPushNotificationApi.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Notifications {

// Binds the scene's local notifications from their instance, for the generators of later scenes to find.
class LocalPushNotificationInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<LocalPushNotificationApi> notifications;

    static void DescribeFields(Platform::Fields::Fields<LocalPushNotificationInstaller>& f) {
        f("notifications", &LocalPushNotificationInstaller::notifications);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Notifications
