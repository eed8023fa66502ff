#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Core::Game::Base::Model {

// A quest group of the "questGroups" sheet: when it runs, whether a new player gets it, how many of its quests
// the server hands out at a time, and its quests in order. The server reads it; the game's quests read the
// server's records.
struct QuestGroupStaticModel {
    virtual ~QuestGroupStaticModel() = default;

    std::string id;
    std::int32_t start_date = 0;
    std::int32_t end_date = 0;
    bool active_on_register = false;
    std::int32_t active_quests = 0;
    std::string manager;
    std::vector<std::string> quests;
    std::string manager_parameter;

    static void Describe(Json::Members<QuestGroupStaticModel>& m) {
        m("id", &QuestGroupStaticModel::id);
        m("start_date", &QuestGroupStaticModel::start_date);
        m("end_date", &QuestGroupStaticModel::end_date);
        m("active_on_register", &QuestGroupStaticModel::active_on_register);
        m("active_quests", &QuestGroupStaticModel::active_quests);
        m("manager", &QuestGroupStaticModel::manager);
        m("quests", &QuestGroupStaticModel::quests);
        m("manager_parameter", &QuestGroupStaticModel::manager_parameter);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
