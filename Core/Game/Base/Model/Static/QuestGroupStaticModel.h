#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A quest group of the "questGroups" sheet; its other fields come with the systems that read them.
struct QuestGroupStaticModel {
    virtual ~QuestGroupStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<QuestGroupStaticModel>& m) { m("id", &QuestGroupStaticModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
