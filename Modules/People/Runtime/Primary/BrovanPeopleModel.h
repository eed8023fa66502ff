#pragma once

#include "Modules/People/Runtime/Primary/BrovanPeopleStaticModel.h"
#include "Modules/People/Runtime/Primary/eBrovanPeopleGender.h"
#include "packages/people/Runtime/Primary/PeopleModel.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::People {

// A character of the firm: its row, its look and name numbers, its gender and the zone it belongs to.
class BrovanPeopleModel : public Tamsel::People::PeopleModel {
public:
    // Chosen names are 1 to MAX_NAMES - 1.
    static constexpr std::int32_t MAX_NAMES = 20;

    BrovanPeopleModel(std::int32_t id, const BrovanPeopleStaticModel& row)
        : PeopleModel(id, row), brovanStaticModel(row) {}

    const BrovanPeopleStaticModel& brovanStaticModel;
    // 0: no visual chosen yet.
    std::int32_t visualId = 0;
    // 0: no name chosen yet.
    std::int32_t nameId = 0;
    eBrovanPeopleGender gender = eBrovanPeopleGender::UNDEFINED;
    // Empty while the person belongs to no zone.
    std::string associatedZoneId;
};

} // namespace Tamsel::Brovan::People
