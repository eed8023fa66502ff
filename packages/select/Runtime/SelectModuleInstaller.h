#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Select {

// Binds ISelectService to SelectService, a single instance. The game binds the listener.
class SelectModuleInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Select
