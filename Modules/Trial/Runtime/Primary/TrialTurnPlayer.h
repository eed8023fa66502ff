#pragma once

#include "Modules/Trial/Runtime/Primary/ITrialPlayerSelection.h"
#include "Modules/Trial/Runtime/Primary/TrialTurnBase.h"

namespace Tamsel::Brovan::Trial {

class ITrialPlayerUIService;

// The player's side: asks the player UI for an answer to the prosecutor's action, polls for it every 0.1 s,
// then plays it.
class TrialTurnPlayer : public TrialTurnBase, public ITrialPlayerSelection {
public:
    TrialTurnPlayer(TrialModel& model, ITrialTheatreService& theatre, ITrialDialogService& dialog,
                    ITrialPlayerUIService& playerUI)
        : TrialTurnBase(model, theatre, dialog), playerUI(playerUI) {}

    Platform::Routines::Routine OnTurn(int orderInTurn) override;
    void SelectClue(std::shared_ptr<Cases::CaseElementModel> clue) override;
    void SelectPass() override;

    bool playerSelectionEnded = false;

private:
    ITrialPlayerUIService& playerUI;
};

} // namespace Tamsel::Brovan::Trial
