#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Messaging {

// The plain bus as a single instance under all its interfaces and its own type, made when the container is
// built and disposed with it; the bus controller as a single instance under IMessageBusGlobalSubscriber only,
// also made at once, which the container therefore never disposes.
class DIMessageBusInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Messaging
