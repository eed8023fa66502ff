#pragma once

#include "Game/Model/Records/BrovanSaleDynamicModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Sales {

// The game's sale records of the dynamic data.
class ISaleDynamicModelProvider {
public:
    virtual ~ISaleDynamicModelProvider() = default;
    // Null when missing or not of the game's kind.
    virtual std::shared_ptr<BrovanSaleDynamicModel> FindSale(const std::string& saleId) const = 0;
    // A new list, in the dynamic data's order, of the sales whose window holds the server clock's second.
    virtual std::vector<std::shared_ptr<BrovanSaleDynamicModel>> GetActiveSales() const = 0;
};

} // namespace Tamsel::Brovan::Game::Sales
