#pragma once

#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Brovan::Game {

// The rewarded-video profit boost. Stand-in until the store and ads issue gives the record its own fields: only what
// the save's rules read is here, and members a stored root holds beyond these are skipped when it is read.
struct VideoProfitsSaveModel {
    // Seconds of boost left.
    float remainingTime = 0.0f;

    static void Describe(Json::Members<VideoProfitsSaveModel>& m) {
        m("remainingTime", &VideoProfitsSaveModel::remainingTime);
    }
};

} // namespace Tamsel::Brovan::Game
