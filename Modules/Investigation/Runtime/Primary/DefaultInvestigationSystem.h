#pragma once

#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"

namespace Tamsel::Brovan::Investigation {

// Stand-in until the investigations land: there are none.
class DefaultInvestigationSystem : public IInvestigationSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Investigation
