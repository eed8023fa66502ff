#pragma once

#include <functional>

namespace Tamsel::Brovan::Season {

// Registers a bought season pass on the game server.
class ISeasonPremiumPurchaseService {
public:
    virtual ~ISeasonPremiumPurchaseService() = default;
    // onSuccess runs once the server holds the pass.
    virtual void RegisterPremiumPassPurchase(std::function<void()> onSuccess) = 0;
};

} // namespace Tamsel::Brovan::Season
