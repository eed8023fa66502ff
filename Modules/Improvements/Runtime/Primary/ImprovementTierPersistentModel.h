#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Core/Game/Json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tamsel::Brovan::Improvements {

// One improvement's level in a zone's save record.
struct ImprovementPersistentModel {
    std::string staticId;
    std::int32_t level = 0;

    static void Describe(Json::Members<ImprovementPersistentModel>& m) {
        m("staticId", &ImprovementPersistentModel::staticId);
        m("level", &ImprovementPersistentModel::level);
    }
};

// A zone's current improvement tier in its save record: the tier id, each improvement's level, the last
// prize given (-1 for none) and, written only while it holds, that a build of the zone ended while the complete
// tier still owed a prize (the tier moves on once that prize is claimed).
struct ImprovementTierPersistentModel {
    std::string staticId;
    Json::OrderedMap<std::string, ImprovementPersistentModel> improvements;
    std::int32_t lastGivenPrize = -1;
    std::optional<bool> nextTierDue;

    static void Describe(Json::Members<ImprovementTierPersistentModel>& m) {
        m("staticId", &ImprovementTierPersistentModel::staticId);
        m("improvements", &ImprovementTierPersistentModel::improvements);
        m("lastGivenPrize", &ImprovementTierPersistentModel::lastGivenPrize);
        m("nextTierDue", &ImprovementTierPersistentModel::nextTierDue, Json::OmitNull);
    }
};

} // namespace Tamsel::Brovan::Improvements
