#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <optional>

namespace Tamsel::Brovan::Game {

// The running marketing campaign, null when none runs. Stand-in until the people issue gives the record its own
// fields: only what the save's rules read is here, and members a stored root holds beyond these are skipped when it
// is read.
struct MarketingSystemPersistentModel {
    struct Campaign {
        static void Describe(Json::Members<Campaign>&) {}
    };

    std::optional<Campaign> persistentCampaign;

    static void Describe(Json::Members<MarketingSystemPersistentModel>& m) {
        m("persistentCampaign", &MarketingSystemPersistentModel::persistentCampaign);
    }
};

} // namespace Tamsel::Brovan::Game
