#pragma once

#include <cstdint>

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Builders {

// One builder team: the zone it works on (none while idle) and the slot type its figures stand on.
struct BuilderModel {
    Tamsel::Zones::ZoneController* workingZone = nullptr;
    std::int32_t slotType = 0;

    bool IsBusy() const { return workingZone != nullptr; }
};

} // namespace Tamsel::Brovan::Builders
