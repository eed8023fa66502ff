/*
 * Fills the trial's theatre port with an empty stage, where each staging reports a length of 0
 * seconds.
 */
#pragma once

#include "Modules/Trial/Runtime/Secondary/ITrialTheatreService.h"

namespace Tamsel::Brovan::Trial {

// Nobody on stage: every call does nothing and takes no time.
class DummyTrialTheatreService : public ITrialTheatreService {
public:
    void Initialize(ITrialCreationData&) override {}
    void SetCharactersReady() override {}
    void OnTrialStarted() override {}
    void MakeCharactersLeave() override {}
    float ProsecutorLaunchClue() override { return 0.0f; }
    float ProsecutorLaunchWitness() override { return 0.0f; }
    float ProsecutorPass() override { return 0.0f; }
    float LawyerLaunchClue() override { return 0.0f; }
    float LawyerLaunchWitnessClues() override { return 0.0f; }
    float LawyerPass() override { return 0.0f; }
    // TrialSolver::SolveTurn returns this as the turn's staging time, so OnEndTurn waits 0 seconds
    // before it shows the counter; LawyerFail works the same way.
    float LawyerOk() override { return 0.0f; }
    float LawyerFail() override { return 0.0f; }
    float JudgeSay() override { return 0.0f; }
};

} // namespace Tamsel::Brovan::Trial
