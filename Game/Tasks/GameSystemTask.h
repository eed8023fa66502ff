#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Brovan::Game {
class GameSystem;
}

namespace Tamsel::Brovan::Game::Tasks {

// A step that drives the game root, which it is injected with.
class GameSystemTask : public Core::Task {
public:
    GameSystem* gameSystem = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Tasks
