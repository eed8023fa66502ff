#pragma once

#include "Core/Game/Notifications/PendingNotification.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

#include <optional>
#include <vector>

namespace Tamsel::Notifications {

class LocalPushNotificationApi;

// A scene component that tells the local notifications what the game expects to happen while the player is
// away. When the container injects it, it registers itself with the local notifications (when the context has
// them); it unregisters when it is destroyed, so a scene's generator goes with its scene.
class LocalPushNotificationGenerator : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    // An absent entry is passed over.
    using Notifications = std::vector<std::optional<PendingNotification>>;

    void Inject(Platform::DI::DiContainer& container) override;

    // None ends the asking: the generators registered after this one are not asked.
    virtual std::optional<Notifications> GenerateNotifications() = 0;

    LocalPushNotificationApi* LocalPushSystem() const { return localPushSystem.Get(); }

protected:
    void OnDestroy() override;

private:
    Platform::Engine::Ref<LocalPushNotificationApi> localPushSystem;
};

} // namespace Tamsel::Notifications
