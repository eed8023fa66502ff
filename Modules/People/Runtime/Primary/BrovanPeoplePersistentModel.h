#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::People {

// A person's save record; the client, employee and lawyer records extend it. The gender is not saved: it is
// found again from the visual on load.
struct BrovanPeoplePersistentModel {
    virtual ~BrovanPeoplePersistentModel() = default;

    std::string staticId;
    std::string associatedZoneId;
    std::int32_t visualId = 0;
    std::int32_t nameId = 0;

    static void Describe(Json::Members<BrovanPeoplePersistentModel>& m) {
        m("staticId", &BrovanPeoplePersistentModel::staticId);
        m("associatedZoneId", &BrovanPeoplePersistentModel::associatedZoneId);
        m("visualId", &BrovanPeoplePersistentModel::visualId);
        m("nameId", &BrovanPeoplePersistentModel::nameId);
    }
};

} // namespace Tamsel::Brovan::People
