#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

// The items: the item factory (static row, dynamic row) and the inventory factory, one instance each. The
// item system joins with the rule framework.
class DIItemInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core
