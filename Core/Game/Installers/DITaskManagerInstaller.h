#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

// The step managers' settings (Data/Settings/TaskManagerSettings.json), one instance. A refused file raises
// ResolveError with its message.
class DITaskManagerInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core
