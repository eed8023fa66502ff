#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Session {

// ISessionService to SessionService, one instance.
class SessionModuleInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Session
