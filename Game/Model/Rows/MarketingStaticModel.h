#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game {

// How a procedure type brings clients, a row of the game-data sheet "marketing" whose id is the type: its base
// weight in the draw of each client's type, and its campaigns' weight bonuses and costs by aggressiveness (LOW,
// MEDIUM, HIGH). An unlock investigation, when named, must be unlocked before the type weighs or its campaigns
// start.
struct MarketingStaticModel {
    virtual ~MarketingStaticModel() = default;

    std::string id;
    std::int32_t baseWeight = 0;
    std::vector<std::int32_t> aggressivenessModifiers;
    std::vector<float> baseCost;
    std::string weightUnlockInvestigation;
    std::string campaignUnlockInvestigation;
    std::string iconName;

    static void Describe(Json::Members<MarketingStaticModel>& m) {
        m("id", &MarketingStaticModel::id);
        m("base_weight", &MarketingStaticModel::baseWeight);
        m("aggressiveness_bonus", &MarketingStaticModel::aggressivenessModifiers);
        m("base_cost", &MarketingStaticModel::baseCost, Json::NotNegative);
        m("weight_unlock_investigation", &MarketingStaticModel::weightUnlockInvestigation);
        m("campaign_unlock_investigation", &MarketingStaticModel::campaignUnlockInvestigation);
        m("icon_name", &MarketingStaticModel::iconName);
    }
};

} // namespace Tamsel::Brovan::Game
