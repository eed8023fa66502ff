#pragma once

#include "Modules/Trial/Runtime/Primary/TrialTurnBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Engine {
class Random;
}

namespace Tamsel::Brovan::Trial {

// A prosecutor that presents every clue of the case once, in an order drawn when it is made, and then
// passes. Offered; the game's trials use the special prosecutor.
class TrialTurnProsecutor : public TrialTurnBase {
public:
    TrialTurnProsecutor(TrialModel& model, ITrialTheatreService& theatre, ITrialDialogService& dialog,
                        Platform::Engine::Random& random);

    Platform::Routines::Routine OnTurn(int orderInTurn) override;

    std::vector<std::shared_ptr<Cases::CaseElementModel>> validClues;
    std::int32_t visualIndex = 0;
    std::vector<std::shared_ptr<Cases::CaseElementModel>> usedClues;
};

} // namespace Tamsel::Brovan::Trial
