/*
 * Answers the action that the prosecutor left in the model. OnTurn hands this object to the player
 * UI, whose call to SelectClue or SelectPass stores the answer in the model and raises
 * playerSelectionEnded, which ends the wait.
 */
#include "Modules/Trial/Runtime/Primary/TrialTurnPlayer.h"

#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Modules/Trial/Runtime/Primary/TrialModel.h"
#include "Modules/Trial/Runtime/Secondary/ITrialDialogService.h"
#include "Modules/Trial/Runtime/Secondary/ITrialPlayerUIService.h"
#include "Modules/Trial/Runtime/Secondary/ITrialTheatreService.h"
#include "Platform/Routines/WaitForSeconds.h"

#include <string>

namespace Tamsel::Brovan::Trial {

using Platform::Routines::Routine;
using Platform::Routines::WaitForSeconds;

Routine TrialTurnPlayer::OnTurn(int) {
    // Cleared before the UI is asked, because the UI may answer inside that call. Clearing it
    // later would drop the answer and leave the loop waiting.
    playerSelectionEnded = false;
    const TrialAction& prosecutor = model.currentProsecutorAction;
    // Anything but a presented clue is answered as a pass, so that the choice is always asked for.
    if (prosecutor.ActionType == EActionType::USE_CLUE && prosecutor.Clue)
        playerUI.SelectDefenseForClue(model.TrialCase, prosecutor.Clue, *this);
    else
        playerUI.SelectDefenseForPass(model.TrialCase, *this);
    while (!playerSelectionEnded) co_await WaitForSeconds{0.1};

    const TrialAction& player = model.currentPlayerAction;
    if (player.ActionType == EActionType::USE_CLUE) {
        co_await WaitForSeconds{theatre.LawyerLaunchClue()};
        // Ids decide, not pointers: C6 against C6 is valid, C0 against C8 is not, and without a
        // prosecutor clue the answer is invalid.
        const bool isValid = prosecutor.Clue && prosecutor.Clue->Id() == player.Clue->Id();
        std::string text = player.Clue->Id() + "_LAWYER";
        co_await dialog.SayLawyer("TALK_01", std::move(text), true, isValid, false);
    } else {
        co_await WaitForSeconds{theatre.LawyerPass()};
    }
}

void TrialTurnPlayer::SelectClue(std::shared_ptr<Cases::CaseElementModel> clue) {
    // A null clue becomes a pass, so OnTurn can read the id of a played clue without a check.
    if (!clue) {
        SelectPass();
        return;
    }
    model.currentPlayerAction.UseClue(std::move(clue));
    playerSelectionEnded = true;
}

void TrialTurnPlayer::SelectPass() {
    model.currentPlayerAction.Pass();
    playerSelectionEnded = true;
}

} // namespace Tamsel::Brovan::Trial
