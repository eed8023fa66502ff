#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Season {

// One step of a season's prize track; a claim's reply names its prize in the same shape.
struct SeasonPrizeModel {
    // "clue", "skill", "energy", "gems" or "money".
    std::string type;
    // The season points the step needs.
    double goal = 0.0;
    // The clue's or the skill's id.
    std::string prizeId;
    std::int32_t amount = 0;
    bool isPremium = false;
    // The step's place in the track, from 0.
    std::int32_t listIndex = 0;
    // In a reply: skill tokens the server turned into gems, and gems given with a skill.
    std::int32_t extraAmount = 0;
    std::int32_t extraGems = 0;

    static void Describe(Json::Members<SeasonPrizeModel>& m) {
        using P = SeasonPrizeModel;
        m("type", &P::type, Json::IgnoreNull);
        m("goal", &P::goal);
        m("prizeId", &P::prizeId, Json::IgnoreNull);
        m("amount", &P::amount);
        m("isPremium", &P::isPremium);
        m("listIndex", &P::listIndex);
        m("extraAmount", &P::extraAmount);
        m("extraGems", &P::extraGems);
    }
};

} // namespace Tamsel::Brovan::Season
