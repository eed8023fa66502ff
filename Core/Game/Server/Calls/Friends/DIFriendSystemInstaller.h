#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

// The friends system's installer: the creators of the friend calls. The friends system itself is bound here
// too when it lands.
class DIFriendSystemInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core
