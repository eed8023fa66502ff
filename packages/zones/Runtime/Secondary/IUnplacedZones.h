#pragma once

#include <string>

namespace Tamsel::Zones {

// The zones a loaded save names that the game could not place (their row is gone from the game data): their
// records wait in the save for the row to come back, and so do the people tied to them. Without a binding, no
// zone is.
class IUnplacedZones {
public:
    virtual ~IUnplacedZones() = default;
    virtual bool IsUnplaced(const std::string& zoneId) const = 0;
};

} // namespace Tamsel::Zones
