#pragma once

#include "Core/Game/Base/System/Character.h"
#include "Core/Game/Base/System/ICharacterFactory.h"

#include <memory>
#include <utility>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the character system's factory: a character holding the row and the record.
class CharacterFactory
    : public ICharacterFactory<Character, Model::CharacterStaticModel, Model::CharacterDynamicModel> {
public:
    std::shared_ptr<Character> Create(std::shared_ptr<Model::CharacterStaticModel> row,
                                      std::shared_ptr<Model::CharacterDynamicModel> record) override {
        auto character = std::make_shared<Character>();
        character->Template = std::move(row);
        character->Data = std::move(record);
        return character;
    }
};

} // namespace Tamsel::Core::Game::Base::System
