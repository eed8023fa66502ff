#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A tier of the gem price of waiting time, a row of the game-data sheet "progressTimeReductionTiers"; its other
// fields come with the feature that reads them.
struct ProgressTimeReductionTierStaticModel {
    virtual ~ProgressTimeReductionTierStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<ProgressTimeReductionTierStaticModel>& m) {
        m("id", &ProgressTimeReductionTierStaticModel::id);
    }
};

} // namespace Tamsel::Brovan::Game
