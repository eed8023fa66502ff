#pragma once

#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Brovan::Energy {

// Faster generation while its time runs (active while timeLeft is above 0).
struct TemporaryGenerationBonusModel {
    float bonus = 0.0f;
    float timeLeft = 0.0f;

    static void Describe(Json::Members<TemporaryGenerationBonusModel>& m) {
        m("bonus", &TemporaryGenerationBonusModel::bonus);
        m("timeLeft", &TemporaryGenerationBonusModel::timeLeft);
    }
};

} // namespace Tamsel::Brovan::Energy
