/*
 * Fills the trial's dialog port without setup or state of its own.
 */
#pragma once

#include "Modules/Trial/Runtime/Secondary/ITrialDialogService.h"

namespace Tamsel::Brovan::Trial {

// Logs the lines; every line and dialog takes one frame.
class DummyTrialDialogService : public ITrialDialogService {
public:
    void Initialize() override {}
    // Nothing to release, so it bears the two calls a trial can make at its end: one from
    // TrialController::Dispose, one from the last line of OnEndGame.
    void Dispose() override {}
    Platform::Routines::Routine SayProsecutor(std::string prosecutor, std::string text) override;
    Platform::Routines::Routine SayLawyer(std::string expression, std::string text, bool sayObjection, bool isValid,
                                          bool isWitness) override;
    Platform::Routines::Routine ShowDialogFromFile(std::string filename) override;
    Platform::Routines::Routine PlayRandomIntroDialog(
        std::shared_ptr<const Cases::CaseStaticModel> caseStaticModel) override;
};

} // namespace Tamsel::Brovan::Trial
