#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

// The chests: the chest factory, one instance. The chest system joins with the rule framework.
class DIChestInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core
