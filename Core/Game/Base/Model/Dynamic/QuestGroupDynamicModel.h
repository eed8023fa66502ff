#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A quest group record of the "questGroups" map; its other fields come with the systems that read them.
struct QuestGroupDynamicModel {
    virtual ~QuestGroupDynamicModel() = default;

    std::string id;

    static void Describe(Json::Members<QuestGroupDynamicModel>& m) { m("id", &QuestGroupDynamicModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
