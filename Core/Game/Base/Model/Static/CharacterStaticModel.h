#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A character template of the "characters" sheet.
struct CharacterStaticModel {
    virtual ~CharacterStaticModel() = default;

    std::string id;
    // The id of the character it evolves into; empty for none.
    std::string evolution_target;

    static void Describe(Json::Members<CharacterStaticModel>& m) {
        m("id", &CharacterStaticModel::id);
        m("evolution_target", &CharacterStaticModel::evolution_target);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
