#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Game/Sales/IUISalesAdapter.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Testing {

// The sales shown when `visible`: `active`, of which those in `buyable` can be bought. Records nothing.
struct RecordingSales : Sales::IUISalesAdapter {
    bool ShouldSalesBeVisible() const override { return visible; }
    std::vector<std::shared_ptr<BrovanSaleDynamicModel>> GetActiveSales() const override { return active; }
    bool CanBuyActiveSale(const BrovanSaleDynamicModel& sale) const override { return buyable.contains(sale.id); }
    bool visible = false;
    std::vector<std::shared_ptr<BrovanSaleDynamicModel>> active;
    std::set<std::string> buyable;
};

} // namespace Tamsel::Brovan::Game::Testing
