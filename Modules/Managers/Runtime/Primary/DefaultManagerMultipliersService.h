#pragma once

#include "Modules/Managers/Runtime/Primary/IManagerMultipliersService.h"

namespace Tamsel::Brovan::Managers {

// Stand-in until the managers land: none is hired, so every sum is 0.
class DefaultManagerMultipliersService : public IManagerMultipliersService {
public:
    float GetTotalProfitsMultiplier() const override { return 0; }
    float GetTotalCapacityMultiplier() const override { return 0; }
};

} // namespace Tamsel::Brovan::Managers
