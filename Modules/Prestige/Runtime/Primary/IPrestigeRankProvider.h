#pragma once

#include "Modules/Prestige/Runtime/Primary/PrestigeRankStaticModel.h"

#include <memory>

namespace Tamsel::Brovan::Prestige {

// The rank of the current prestige and the one above it.
class IPrestigeRankProvider {
public:
    virtual ~IPrestigeRankProvider() = default;
    // The first row, in the sheet's order, whose range holds the current prestige; null when none does.
    virtual std::shared_ptr<PrestigeRankStaticModel> GetCurrentPrestigeRankStaticModel() const = 0;
    // The row of the current rank's name with the level above; null at the top or without a current rank.
    virtual std::shared_ptr<PrestigeRankStaticModel> GetNextPrestigeRankStaticModel() const = 0;
};

} // namespace Tamsel::Brovan::Prestige
