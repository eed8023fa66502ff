#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game {

// A marketing campaign, running and as saved: its procedure type, its aggressiveness (LOW 0, MEDIUM 1, HIGH 2),
// and its duration and the time it has left, in seconds.
struct MarketingCampaignModel {
    std::string procedureType;
    std::int32_t aggressivenes = 0;
    float duration = 0.0f;
    float timeLeft = 0.0f;

    static void Describe(Json::Members<MarketingCampaignModel>& m) {
        m("procedureType", &MarketingCampaignModel::procedureType);
        m("aggressivenes", &MarketingCampaignModel::aggressivenes);
        m("duration", &MarketingCampaignModel::duration);
        m("timeLeft", &MarketingCampaignModel::timeLeft);
    }
};

} // namespace Tamsel::Brovan::Game
