#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Game/Save/Records/MarketingCampaignModel.h"

#include <optional>

namespace Tamsel::Brovan::Game {

// The save root's "marketing": the running campaign, null when none runs.
struct MarketingSystemPersistentModel {
    std::optional<MarketingCampaignModel> persistentCampaign;

    static void Describe(Json::Members<MarketingSystemPersistentModel>& m) {
        m("persistentCampaign", &MarketingSystemPersistentModel::persistentCampaign);
    }
};

} // namespace Tamsel::Brovan::Game
