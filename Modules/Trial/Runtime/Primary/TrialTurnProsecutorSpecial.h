#pragma once

#include "Modules/Trial/Runtime/Primary/TrialTurnBase.h"

#include <cstdint>

namespace Tamsel::Brovan::Trial {

// The game's prosecutor: presents the case's clues in row order, from the first in the first trial and from
// the first of the last phase in the last trial.
class TrialTurnProsecutorSpecial : public TrialTurnBase {
public:
    TrialTurnProsecutorSpecial(TrialModel& model, ITrialTheatreService& theatre, ITrialDialogService& dialog);

    // Passes, logged, when the row holds no clue for the turn (a case the creator would refuse).
    Platform::Routines::Routine OnTurn(int orderInTurn) override;

    std::int32_t currentTurn = 0;
    std::int32_t visualIndex = 0;
};

} // namespace Tamsel::Brovan::Trial
