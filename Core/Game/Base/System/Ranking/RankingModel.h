#pragma once

#include "Core/Game/Base/System/Ranking/RankingItemModel.h"
#include "Core/Game/Json/JsonMembers.h"

#include <vector>

namespace Tamsel::Core::Game::Base::System {

// One ranking as the server computed it: its entries in the server's order, the player's place and score.
struct RankingModel {
    std::vector<RankingItemModel> ranking;
    int position = 0;
    int score = 0;

    static void Describe(Json::Members<RankingModel>& m) {
        m("ranking", &RankingModel::ranking);
        m("position", &RankingModel::position);
        m("score", &RankingModel::score);
    }
};

} // namespace Tamsel::Core::Game::Base::System
