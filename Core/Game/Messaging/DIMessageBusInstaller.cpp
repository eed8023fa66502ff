/*
 * Binds the message bus and a controller built around it. The controller's factory resolves
 * IMessageBus from the container when it runs, so the two bindings share one bus.
 */
#include "Core/Game/Messaging/DIMessageBusInstaller.h"

#include "Core/Game/Messaging/MessageBus.h"
#include "Core/Game/Messaging/MessageBusController.h"

namespace Tamsel::Messaging {

void DIMessageBusInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<MessageBus>().AsSingle().NonLazy();
    container.Bind<Kernel::IMessageBusGlobalSubscriber>()
        .To<Kernel::MessageBusController>()
        .FromMethod([](Platform::DI::DiContainer& c) {
            return std::make_unique<Kernel::MessageBusController>(c.Resolve<IMessageBus>());
        })
        .NonLazy();
}

} // namespace Tamsel::Messaging
