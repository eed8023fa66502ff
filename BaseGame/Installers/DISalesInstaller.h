#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

// The sales: the sales system, the sales store and the incremental-sales store, one instance each under
// their interfaces and own type, and the factories of sales and incremental sales.
class DISalesInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core
