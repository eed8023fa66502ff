#pragma once

#include <cstdint>
#include <vector>

namespace Tamsel::Brovan::TurnsManager {

class ITurnEntity;

// The entities of a game of turns, the turns left and the pause before the next turn.
class TurnsModel {
public:
    explicit TurnsModel(std::int32_t maxTurns) : MaxTurns(maxTurns), LeftTurns(maxTurns) {}

    // The entities outlive the model (their owner disposes the game first).
    void AddTurnEntity(ITurnEntity& entity) { TurnEntities.push_back(&entity); }
    void AddPauseForNextTurn(float seconds) { PauseNextTurnTime += seconds; }
    void ResetPause() { PauseNextTurnTime = 0.0f; }
    void NextTurn() { --LeftTurns; }

    std::vector<ITurnEntity*> TurnEntities;
    std::int32_t MaxTurns;
    std::int32_t LeftTurns;
    float PauseNextTurnTime = 0.0f;
};

} // namespace Tamsel::Brovan::TurnsManager
