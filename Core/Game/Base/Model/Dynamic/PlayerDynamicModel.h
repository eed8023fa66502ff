#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>
#include <vector>

namespace Tamsel::Core::Game::Base::Model {

// A player record of the "players" map; its other fields come with the systems that read them.
struct PlayerDynamicModel {
    virtual ~PlayerDynamicModel() = default;

    std::vector<std::string> ownedCharactersId;

    static void Describe(Json::Members<PlayerDynamicModel>& m) {
        m("ownedCharactersId", &PlayerDynamicModel::ownedCharactersId);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
