#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A named curve of the "leveling" sheet; its other fields come with the systems that read them.
struct LevelingStaticModel {
    virtual ~LevelingStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<LevelingStaticModel>& m) { m("id", &LevelingStaticModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
