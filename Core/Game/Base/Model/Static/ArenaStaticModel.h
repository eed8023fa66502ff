#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// An arena of the "arenas" sheet; its other fields come with the systems that read them.
struct ArenaStaticModel {
    virtual ~ArenaStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<ArenaStaticModel>& m) { m("id", &ArenaStaticModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
