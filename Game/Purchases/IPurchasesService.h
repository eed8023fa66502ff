#pragma once

#include <functional>

namespace Tamsel::Brovan::Game::Purchases {

// The purchase facade as far as the game spends gems: every callback is optional and runs later, on the main
// thread, once the loading popup is gone.
class IPurchasesService {
public:
    virtual ~IPurchasesService() = default;
    // Spends `amount` gems on the server; the server's reply carries the gems left.
    virtual void SpendGems(int amount, std::function<void()> successResponse,
                           std::function<void()> failResponse = {}) = 0;
};

} // namespace Tamsel::Brovan::Game::Purchases
