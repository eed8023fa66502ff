/*
 * Carries one ranking entry as plain data and maps each field to the JSON key of the same name;
 * RankingModel holds these entries in a vector.
 */
#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::System {

// One entry of a ranking.
struct RankingItemModel {
    std::string id_user;
    std::string nick;
    int ranking_score = 0;

    static void Describe(Json::Members<RankingItemModel>& m) {
        m("id_user", &RankingItemModel::id_user);
        m("nick", &RankingItemModel::nick);
        m("ranking_score", &RankingItemModel::ranking_score);
    }
};

} // namespace Tamsel::Core::Game::Base::System
