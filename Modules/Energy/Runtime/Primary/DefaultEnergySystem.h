#pragma once

#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"

namespace Tamsel::Brovan::Energy {

// Stand-in until energy lands: nothing regenerates.
class DefaultEnergySystem : public IEnergySystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Energy
