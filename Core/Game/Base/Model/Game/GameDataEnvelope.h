#pragma once

#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Core::Game::Base::Model {

// The top level of a game-data bundle as it is read: only its "gameData" object, onto the model; every other
// member of the text is skipped. Notes whether the text named "gameData" at all.
template <class Model>
struct GameDataEnvelope {
    Model* model = nullptr;
    bool found = false;

    static void Describe(Json::Members<GameDataEnvelope>& m) {
        m.Property(
            "gameData", [](const GameDataEnvelope& e) -> const Model& { return *e.model; },
            [](GameDataEnvelope& e) -> Model& {
                e.found = true;
                return *e.model;
            });
    }
};

} // namespace Tamsel::Core::Game::Base::Model
