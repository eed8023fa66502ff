#pragma once

#include "Core/Game/Notifications/PushMessagingController.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Notifications {

// Binds the scene's push-messaging controller from its instance, also as the game's push controller.
class PushMessagingInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<PushMessagingController> controller;

    static void DescribeFields(Platform::Fields::Fields<PushMessagingInstaller>& f) {
        f("controller", &PushMessagingInstaller::controller);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Notifications
