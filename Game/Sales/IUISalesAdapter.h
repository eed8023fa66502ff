#pragma once

#include "Game/Model/Records/BrovanSaleDynamicModel.h"

#include <memory>
#include <vector>

namespace Tamsel::Brovan::Game::Sales {

// The facade through which menus and steps read the timed sales.
class IUISalesAdapter {
public:
    virtual ~IUISalesAdapter() = default;
    // False until the session count reaches the switch-controlled minimum, then whether any sale is active.
    virtual bool ShouldSalesBeVisible() const = 0;
    // The active sales, in the provider's order.
    virtual std::vector<std::shared_ptr<BrovanSaleDynamicModel>> GetActiveSales() const = 0;
    // False when the player already has every manager of the sale's in-app pack.
    virtual bool CanBuyActiveSale(const BrovanSaleDynamicModel& sale) const = 0;
};

} // namespace Tamsel::Brovan::Game::Sales
