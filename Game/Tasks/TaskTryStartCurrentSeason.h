#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Brovan::Season {
class ISeasonsSystem;
}

namespace Tamsel::Brovan::Game::Tasks {

// When there is a current season, tries to start it (unless its start conditions say no); completes.
class TaskTryStartCurrentSeason : public Core::Task {
public:
    Brovan::Season::ISeasonsSystem* _seasonsSystem = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
