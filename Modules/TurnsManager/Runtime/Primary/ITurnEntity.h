#pragma once

#include "Platform/Routines/Routine.h"

namespace Tamsel::Brovan::TurnsManager {

class TurnsModel;

// One side of a game of turns.
class ITurnEntity {
public:
    virtual ~ITurnEntity() = default;
    virtual void Initialize(TurnsModel& turnsModel) = 0;
    // Its part of a turn, run to its end before the next entity's.
    virtual Platform::Routines::Routine OnTurn(int orderInTurn) = 0;
    virtual void ForceEndTurn() = 0;
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::TurnsManager
