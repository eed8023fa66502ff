#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

// The buildings: the building factory (static row, dynamic row) and the building system, one instance each.
// The buildings controller joins with the rule framework.
class DIBuildingInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core
