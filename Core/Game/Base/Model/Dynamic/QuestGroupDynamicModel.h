#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Core::Game::Base::Model {

// A quest group record of the "questGroups" map: the group the server gave the player, and its quests (ids of
// the "quests" map) in order.
struct QuestGroupDynamicModel {
    virtual ~QuestGroupDynamicModel() = default;

    std::string id;
    std::string template_id;
    std::int32_t start_date = 0;
    std::int32_t end_date = 0;
    std::vector<std::string> quests;

    static void Describe(Json::Members<QuestGroupDynamicModel>& m) {
        m("id", &QuestGroupDynamicModel::id);
        m("template_id", &QuestGroupDynamicModel::template_id);
        m("start_date", &QuestGroupDynamicModel::start_date);
        m("end_date", &QuestGroupDynamicModel::end_date);
        m("quests", &QuestGroupDynamicModel::quests);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
