#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Boot {

// The boot's platform services in their local forms, for a machine without them: the ad platform's consent
// service, the push service with its vendor's analytics, and the local-notification scheduler, each only where
// the front end has not bound its real one before.
class BrovanBootServicesInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Boot
