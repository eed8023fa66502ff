#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Core::Game::Base::Model {

// A quest of the "quests" sheet: its goals (four parallel lists, one entry per goal: the checker that measures
// it, where counting starts, the checker's parameter and the target) and its rewards (two parallel lists).
struct QuestStaticModel {
    virtual ~QuestStaticModel() = default;

    std::string id;
    // The server decides completion; nothing is measured on the device.
    bool resolved_at_server = false;
    // Localisation key of the quest text.
    std::string description;
    std::vector<std::string> reward_resource;
    std::vector<std::int32_t> reward_amount;
    std::vector<std::string> goal_check;
    std::vector<std::string> goal_context;
    std::vector<std::string> goal_parameter;
    std::vector<std::int32_t> goal_value;
    // Not read by the game.
    std::string reward_gacha;
    std::string reward_chest;
    std::int32_t xp = 0;

    // The number of goals: the length of goal_check.
    std::size_t GoalCount() const { return goal_check.size(); }

    static void Describe(Json::Members<QuestStaticModel>& m) {
        m("id", &QuestStaticModel::id);
        m("resolved_at_server", &QuestStaticModel::resolved_at_server);
        m("description", &QuestStaticModel::description);
        m("reward_resource", &QuestStaticModel::reward_resource);
        m("reward_amount", &QuestStaticModel::reward_amount, Json::NotNegative);
        m("goal_check", &QuestStaticModel::goal_check);
        m("goal_context", &QuestStaticModel::goal_context);
        m("goal_parameter", &QuestStaticModel::goal_parameter);
        m("goal_value", &QuestStaticModel::goal_value);
        m("reward_gacha", &QuestStaticModel::reward_gacha);
        m("reward_chest", &QuestStaticModel::reward_chest);
        m("xp", &QuestStaticModel::xp);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
