#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::ProgressTimeReducer {

// A tier of waits, a row of the game-data sheet "progressTimeReductionTiers". A time is in the tier when
// minTime <= time <= maxTime.
struct ProgressTimeReductionTierStaticModel {
    virtual ~ProgressTimeReductionTierStaticModel() = default;

    std::string id;
    std::int32_t minTime = 0;
    std::int32_t maxTime = 0;
    // Seconds one video takes off a wait whose time left is in the tier.
    std::int32_t timeReduction = 0;
    // Seconds a wait whose full duration is in the tier is locked after a video.
    std::int32_t cooldown = 0;
    // Videos allowed for a wait whose full duration is in the tier.
    std::int32_t adsPerProgressLimit = 0;

    bool Contains(std::int32_t time) const { return minTime <= time && time <= maxTime; }

    static void Describe(Json::Members<ProgressTimeReductionTierStaticModel>& m) {
        using M = ProgressTimeReductionTierStaticModel;
        m("id", &M::id);
        m("minTime", &M::minTime);
        m("maxTime", &M::maxTime);
        m("timeReduction", &M::timeReduction);
        m("cooldown", &M::cooldown);
        m("adsPerProgressLimit", &M::adsPerProgressLimit);
    }
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
