#pragma once

#include "Game/Sales/IUISalesAdapter.h"

namespace Tamsel::Brovan::Game::Sales {

// Stand-in until the sales land: no sale is ever shown.
class DefaultUISalesAdapter : public IUISalesAdapter {
public:
    bool ShouldSalesBeVisible() const override { return false; }
    std::vector<std::shared_ptr<BrovanSaleDynamicModel>> GetActiveSales() const override { return {}; }
    bool CanBuyActiveSale(const BrovanSaleDynamicModel&) const override { return false; }
};

} // namespace Tamsel::Brovan::Game::Sales
