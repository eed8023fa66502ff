#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Improvements {

// An improvement tier, a row of the game-data sheet "improvementTiers": its improvements in display order, and
// its prizes, each given once the tier's progress reaches its threshold.
struct ImprovementTierStaticModel {
    virtual ~ImprovementTierStaticModel() = default;

    std::string id;
    std::vector<std::string> improvements;
    // Rising thresholds in [0, 1], one per prize.
    std::vector<float> progressPrizes;
    std::vector<std::int32_t> prize;
    // "money", "gems", or any other text for a prize that is the star alone.
    std::vector<std::string> prizeResource;

    static void Describe(Json::Members<ImprovementTierStaticModel>& m) {
        using M = ImprovementTierStaticModel;
        m("id", &M::id);
        m("improvements", &M::improvements);
        m("progress_prizes", &M::progressPrizes);
        m("prize", &M::prize);
        m("prize_resource", &M::prizeResource);
    }
};

} // namespace Tamsel::Brovan::Improvements
