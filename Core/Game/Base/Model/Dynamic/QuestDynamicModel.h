#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Platform/Reactive/Reactive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Core::Game::Base::Model {

// A quest record of the "quests" map: one quest the server gave the player, of the quest row template_id. The
// per-goal lists follow the row's goals; the device writes the progress, the start amounts and the completion,
// the game the claim.
struct QuestDynamicModel {
    virtual ~QuestDynamicModel() = default;

    std::string id;
    std::string template_id;
    std::int32_t start_time = 0;
    // Per goal: 1 or more is reached.
    std::vector<float> progress;
    // Per goal: "<achieved>/<target>".
    std::vector<std::string> visual_progress;
    std::vector<std::int32_t> goal_start_amount;
    std::vector<bool> goal_completed;
    Platform::Reactive::Reactive<bool> is_completed{false};
    Platform::Reactive::Reactive<bool> is_claimed{false};

    static void Describe(Json::Members<QuestDynamicModel>& m) {
        m("id", &QuestDynamicModel::id);
        m("template_id", &QuestDynamicModel::template_id);
        m("start_time", &QuestDynamicModel::start_time);
        m("progress", &QuestDynamicModel::progress);
        m("visual_progress", &QuestDynamicModel::visual_progress);
        m("goal_start_amount", &QuestDynamicModel::goal_start_amount);
        m("goal_completed", &QuestDynamicModel::goal_completed);
        // Read onto the observable flags, so that their subscribers hear a reply's change.
        m.Property(
            "is_completed", [](const QuestDynamicModel& q) { return q.is_completed.Value(); },
            [](QuestDynamicModel& q, bool value) { q.is_completed.SetValue(value); });
        m.Property(
            "is_claimed", [](const QuestDynamicModel& q) { return q.is_claimed.Value(); },
            [](QuestDynamicModel& q, bool value) { q.is_claimed.SetValue(value); });
    }
};

} // namespace Tamsel::Core::Game::Base::Model
