/*
 * Plays the prosecutor's two moves, with the staging first and the record in the model after it.
 * The player's side reads that record in its own turn, so a move must leave
 * currentProsecutorAction set before it ends.
 */
#include "Modules/Trial/Runtime/Primary/TrialTurnBase.h"

#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Modules/Trial/Runtime/Primary/TrialModel.h"
#include "Modules/Trial/Runtime/Secondary/ITrialDialogService.h"
#include "Modules/Trial/Runtime/Secondary/ITrialTheatreService.h"
#include "Platform/Routines/WaitForSeconds.h"

#include <string>

namespace Tamsel::Brovan::Trial {

using Platform::Routines::Routine;
using Platform::Routines::WaitForSeconds;

Routine TrialTurnBase::ProsecutorPlays(std::shared_ptr<Cases::CaseElementModel> clue, std::int32_t visualIndex) {
    co_await WaitForSeconds{theatre.ProsecutorLaunchClue()};
    clue->SetUsedByProsecutor(true);
    model.currentProsecutorAction.UseClue(clue);
    // A visualIndex of 2 and the clue C6 give the speaker PROSECUTOR2 and the text C6_PROSEC.
    std::string speaker = "PROSECUTOR" + std::to_string(visualIndex);
    std::string text = clue->Id() + "_PROSEC";
    co_await dialog.SayProsecutor(std::move(speaker), std::move(text));
}

Routine TrialTurnBase::ProsecutorPasses() {
    co_await WaitForSeconds{theatre.ProsecutorPass()};
    model.currentProsecutorAction.Pass();
    co_await WaitForSeconds{0.1};
}

} // namespace Tamsel::Brovan::Trial
