#pragma once

#include "Core/Game/Gachas/GachaPrizesModel.h"
#include "Core/Game/Json/JsonMembers.h"

#include <vector>

namespace Tamsel::Core {

// What a quest claim drew, under "questGachaReward" of its reply.
struct QuestClaimCallData {
    std::vector<Gachas::GachaPrizesModel> gacha;

    static void Describe(Json::Members<QuestClaimCallData>& m) { m("gacha", &QuestClaimCallData::gacha); }
};

} // namespace Tamsel::Core
