/*
 * Steps an index through the clue ids of the case's row and presents the prosecutor element stored
 * under the id. The start index is fixed when the object is made, so the case's phase must be set
 * before that.
 */
#include "Modules/Trial/Runtime/Primary/TrialTurnProsecutorSpecial.h"

#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Trial/Runtime/Primary/TrialModel.h"
#include "Platform/Engine/Log.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Trial {

using Platform::Routines::Routine;

TrialTurnProsecutorSpecial::TrialTurnProsecutorSpecial(TrialModel& model, ITrialTheatreService& theatre,
                                                       ITrialDialogService& dialog)
    : TrialTurnBase(model, theatre, dialog) {
    const Cases::CaseModel& trialCase = model.Case();
    // With ten clues and a FirstPhaseCluesCount of 6, the first trial starts at index 0 and the
    // last at index 6, which leaves it C6 to C9.
    currentTurn = trialCase.Phase == Cases::eTRIAL_PHASE::FIRST ? 0 : trialCase.StaticModel->FirstPhaseCluesCount;
    visualIndex = trialCase.StaticModel->prosecutorVisualId;
}

Routine TrialTurnProsecutorSpecial::OnTurn(int) {
    const Cases::CaseModel& trialCase = model.Case();
    const auto& clues = trialCase.StaticModel->Clues;
    std::shared_ptr<Cases::CaseElementModel> clue;
    if (currentTurn >= 0 && static_cast<std::size_t>(currentTurn) < clues.size()) {
        auto found = trialCase.AllProsecutorElement.find(clues[static_cast<std::size_t>(currentTurn)]);
        if (found != trialCase.AllProsecutorElement.end()) clue = found->second;
        // Moves on even when the id has no element, so one missing clue costs one pass and the
        // next turn tries the next id.
        ++currentTurn;
    }
    if (!clue) {
        Platform::Engine::Log::Error("#Trial# Prosecutor has no clue for this turn in case " + trialCase.Id() +
                                     ", passing");
        co_await ProsecutorPasses();
        co_return;
    }
    co_await ProsecutorPlays(std::move(clue), visualIndex);
}

} // namespace Tamsel::Brovan::Trial
