#pragma once

#include <string>

namespace Tamsel::Brovan::Shop {

// The game's rules of which packs the player may still buy.
class IShopItemAvailabilityService {
public:
    virtual ~IShopItemAvailabilityService() = default;
    // Whether the pack of that in-app row id is on offer.
    virtual bool IsAvailable(const std::string& staticId) const = 0;
};

} // namespace Tamsel::Brovan::Shop
