#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Core/Game/Json/OrderedMap.h"

#include <cstdint>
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

// A zone's current improvement tier in its save record: the tier id, each improvement's level and the last
// prize given (-1 for none).
struct ImprovementTierPersistentModel {
    std::string staticId;
    Json::OrderedMap<std::string, ImprovementPersistentModel> improvements;
    std::int32_t lastGivenPrize = -1;

    static void Describe(Json::Members<ImprovementTierPersistentModel>& m) {
        m("staticId", &ImprovementTierPersistentModel::staticId);
        m("improvements", &ImprovementTierPersistentModel::improvements);
        m("lastGivenPrize", &ImprovementTierPersistentModel::lastGivenPrize);
    }
};

} // namespace Tamsel::Brovan::Improvements
