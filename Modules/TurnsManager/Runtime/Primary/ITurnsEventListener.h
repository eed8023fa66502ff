#pragma once

#include "Platform/Routines/Routine.h"

namespace Tamsel::Brovan::TurnsManager {

class ITurnEntity;

// Follows a game of turns; the game waits for each routine to end before it goes on.
class ITurnsEventListener {
public:
    virtual ~ITurnsEventListener() = default;
    virtual Platform::Routines::Routine OnStartGame() = 0;
    virtual Platform::Routines::Routine OnNewTurn(int turnNumber) = 0;
    virtual Platform::Routines::Routine OnBeforeEntityTurn(ITurnEntity& entity) = 0;
    virtual Platform::Routines::Routine OnAfterEntityTurn(ITurnEntity& entity) = 0;
    virtual Platform::Routines::Routine OnEndTurn() = 0;
    virtual Platform::Routines::Routine OnEndGame() = 0;
};

} // namespace Tamsel::Brovan::TurnsManager
