#pragma once

#include "Modules/TurnsManager/Runtime/Primary/TurnsModel.h"
#include "Platform/Routines/Routine.h"

#include <cstdint>
#include <memory>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Kernel::Tasking {
class ITaskService;
}

namespace Tamsel::Brovan::TurnsManager {

class ITurnEntity;
class ITurnsEventListener;

// Plays a game of a fixed number of turns: each turn every entity in order, the listener told around each
// step. Pauses and stops are flags that the running routines read between entities and between turns.
class TurnsController {
public:
    // The routines run on the owner's own runner.
    explicit TurnsController(Kernel::Tasking::ITaskService& taskService) : taskService(taskService) {}
    explicit TurnsController(Platform::DI::DiContainer& container);

    // The listener outlives the game.
    void Initialize(std::int32_t totalTurns, ITurnsEventListener& listener);
    void AddTurnEntity(ITurnEntity& entity);
    void PlayGame();
    // Seen between entities and between turns: the entity under way ends its turn, the game then ends.
    void StopGame() { gameStopped = true; }
    // Holds the turn before the next entity begins.
    void PauseTurns() { gamePaused = true; }
    void ResumeTurns() { gamePaused = false; }
    // Waited at the start of the next turn.
    void AddPauseForNextTurn(float seconds);
    // Disposes the entities, then stops every routine of this controller's runner.
    void Dispose();

    std::int32_t MaxTurns() const { return model ? model->MaxTurns : 0; }
    std::int32_t LeftTurns() const { return model ? model->LeftTurns : 0; }
    std::int32_t CurrentTurn() const { return MaxTurns() - LeftTurns() + 1; }

private:
    Platform::Routines::Routine Game();
    Platform::Routines::Routine Turns();
    Platform::Routines::Routine Entities();

    Kernel::Tasking::ITaskService& taskService;
    std::unique_ptr<TurnsModel> model;
    bool gameStopped = false;
    bool gamePaused = false;
    bool disposed = false;
    ITurnsEventListener* eventListener = nullptr;
};

} // namespace Tamsel::Brovan::TurnsManager
