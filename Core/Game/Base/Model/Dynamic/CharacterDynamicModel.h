#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A character record of the "characters" map: the main character's id is "MAIN_PLAYER-" followed by the user id.
// Its other fields come with the systems that read them.
struct CharacterDynamicModel {
    virtual ~CharacterDynamicModel() = default;

    std::string id;
    std::string templateId;
    int level = 0;

    static void Describe(Json::Members<CharacterDynamicModel>& m) {
        m("id", &CharacterDynamicModel::id);
        m("templateId", &CharacterDynamicModel::templateId);
        m("level", &CharacterDynamicModel::level);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
