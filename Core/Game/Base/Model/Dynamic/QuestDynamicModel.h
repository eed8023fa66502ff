#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A quest record of the "quests" map; its other fields come with the systems that read them.
struct QuestDynamicModel {
    virtual ~QuestDynamicModel() = default;

    std::string id;

    static void Describe(Json::Members<QuestDynamicModel>& m) { m("id", &QuestDynamicModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
