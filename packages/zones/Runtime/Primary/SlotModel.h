#pragma once

#include <cstdint>

namespace Tamsel::Zones {

// One slot of a zone: its index in the zone view's slot list, the type it was made with and who holds it.
struct SlotModel {
    static constexpr std::int32_t NO_PERSON_ID = -1;

    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t personId = NO_PERSON_ID;
    bool isPersonInSlot = false;
};

} // namespace Tamsel::Zones
