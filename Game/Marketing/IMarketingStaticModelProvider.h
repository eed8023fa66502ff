#pragma once

#include <memory>
#include <string>

namespace Tamsel::Brovan::Game {
struct MarketingStaticModel;
}

namespace Tamsel::Brovan::Game::Marketing {

// The marketing rows by procedure type.
class IMarketingStaticModelProvider {
public:
    virtual ~IMarketingStaticModelProvider() = default;
    // Null when the type has no row.
    virtual std::shared_ptr<const MarketingStaticModel> GetMarketingStaticModel(
        const std::string& marketingId) const = 0;
};

} // namespace Tamsel::Brovan::Game::Marketing
