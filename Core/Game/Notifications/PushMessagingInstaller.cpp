/*
 * Binds one existing controller object under both its own type and its interface, and adds no
 * binding when the reference is empty.
 */
#include "Core/Game/Notifications/PushMessagingInstaller.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Notifications {

void PushMessagingInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (PushMessagingController* instance = controller.Get())
        container.Bind<PushMessagingController, Core::IPushMessagingController>().FromInstance(instance);
}

} // namespace Tamsel::Notifications
