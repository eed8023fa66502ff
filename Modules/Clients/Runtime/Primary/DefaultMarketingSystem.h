#pragma once

#include "Modules/Clients/Runtime/Primary/IMarketingSystem.h"

namespace Tamsel::Brovan::Clients {

// Stand-in until marketing lands: no client is ever created.
class DefaultMarketingSystem : public IMarketingSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Clients
