#pragma once

#include "Core/Game/Base/Model/Dynamic/CharacterDynamicModel.h"
#include "Core/Game/Base/Model/Static/CharacterStaticModel.h"

#include <memory>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the rule framework's character: its template row, its record, its level and the character it
// evolves into (stats and equipment come with the character system).
class Character {
public:
    virtual ~Character() = default;

    std::shared_ptr<Model::CharacterStaticModel> Template;
    std::shared_ptr<Model::CharacterDynamicModel> Data;
    // Set by the character store when the row names an evolution target; another character of that store,
    // not owned (evolutions may go round in a circle).
    std::weak_ptr<Character> EvolutionTarget;

    // The record's level; 0 without a record.
    int Level() const { return Data ? Data->level : 0; }
};

} // namespace Tamsel::Core::Game::Base::System
