#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Zones {

// The bonuses a game zone reads for its storage and its waiting chairs.
class IZoneBonusProvider {
public:
    virtual ~IZoneBonusProvider() = default;
    virtual std::int32_t GetStorageBonusAmount(const std::string& zoneId, const std::string& zoneType) = 0;
    virtual std::int32_t GetUpgradeQueueAmount(const std::string& zoneId) = 0;
};

} // namespace Tamsel::Brovan::Zones
