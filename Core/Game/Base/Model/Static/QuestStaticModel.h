#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A quest of the "quests" sheet; its other fields come with the systems that read them.
struct QuestStaticModel {
    virtual ~QuestStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<QuestStaticModel>& m) { m("id", &QuestStaticModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
