#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Prestige {

// A prestige rank, a row of the game-data sheet "prestigeRanks": its id is a name, "_" and the rank's level
// (RANK_3); range holds the lowest and the highest prestige of the rank, both inclusive (a row without
// both holds no prestige).
struct PrestigeRankStaticModel {
    virtual ~PrestigeRankStaticModel() = default;

    std::string id;
    std::vector<std::int32_t> range;
    // Strength of the attributes of hired lawyers.
    float attributeMultiplier = 0.0f;
    float marketingMultiplier = 0.0f;
    // Base client arrival rate.
    float clientsPerMinute = 0.0f;
    // Base of generated lawyer attributes.
    float hireAttributeBase = 0.0f;
    // Base reward of a VIP visitor.
    float vipAmount = 0.0f;

    bool Contains(std::int32_t prestige) const {
        return range.size() >= 2 && range[0] <= prestige && prestige <= range[1];
    }

    static void Describe(Json::Members<PrestigeRankStaticModel>& m) {
        m("id", &PrestigeRankStaticModel::id);
        m("range", &PrestigeRankStaticModel::range);
        m("attributeMultiplier", &PrestigeRankStaticModel::attributeMultiplier);
        m("marketingMultiplier", &PrestigeRankStaticModel::marketingMultiplier);
        m("clientsPerMinute", &PrestigeRankStaticModel::clientsPerMinute);
        m("hireAttributeBase", &PrestigeRankStaticModel::hireAttributeBase);
        m("vipAmount", &PrestigeRankStaticModel::vipAmount);
    }
};

} // namespace Tamsel::Brovan::Prestige
