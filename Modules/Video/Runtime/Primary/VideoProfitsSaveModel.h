#pragma once

#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Brovan::Video {

// The profit boost's time left (the save root's "videoProfits"); 0 for a new game.
struct VideoProfitsSaveModel {
    float remainingTime = 0.0f;

    static void Describe(Json::Members<VideoProfitsSaveModel>& m) {
        m("remainingTime", &VideoProfitsSaveModel::remainingTime);
    }
};

} // namespace Tamsel::Brovan::Video
