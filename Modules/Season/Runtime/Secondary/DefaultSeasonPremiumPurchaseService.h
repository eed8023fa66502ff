#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonPremiumPurchaseService.h"

namespace Tamsel::Brovan::Season {

// No pass is ever registered.
class DefaultSeasonPremiumPurchaseService : public ISeasonPremiumPurchaseService {
public:
    void RegisterPremiumPassPurchase(std::function<void()>) override {}
};

} // namespace Tamsel::Brovan::Season
