#pragma once

#include "Modules/Shop/Runtime/Secondary/IShopItemAvailabilityService.h"

namespace Tamsel::Brovan::Shop {

// Without the game's rules every pack is on offer.
class DefaultShopItemAvailabilityService : public IShopItemAvailabilityService {
public:
    bool IsAvailable(const std::string&) const override { return true; }
};

} // namespace Tamsel::Brovan::Shop
