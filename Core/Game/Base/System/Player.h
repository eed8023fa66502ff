#pragma once

#include "Core/Game/Base/Model/Dynamic/PlayerDynamicModel.h"
#include "Core/Game/Base/System/Character.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the rule framework's player: its record and the characters it owns, which the player store
// links from the record's `ownedCharactersId`.
class Player {
public:
    virtual ~Player() = default;
    virtual void Init(std::shared_ptr<Model::PlayerDynamicModel> data) { Data = std::move(data); }

    std::shared_ptr<Model::PlayerDynamicModel> Data;
    std::vector<std::shared_ptr<Character>> OwnedCharacters;
};

} // namespace Tamsel::Core::Game::Base::System
