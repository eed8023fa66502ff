#pragma once

namespace Tamsel::Brovan::Trial {

class ITrialCreationData;

// The trial's characters in the court scene. The staging calls return the seconds the trial then waits.
class ITrialTheatreService {
public:
    virtual ~ITrialTheatreService() = default;
    virtual void Initialize(ITrialCreationData& creationData) = 0;
    // Sends "TRIAL_STARTED" to the state machines of the trial's client, partner and lawyer.
    virtual void SetCharactersReady() = 0;
    virtual void OnTrialStarted() = 0;
    // Sends "TRIAL_FINISHED" to the state machines of the trial's client, partner and lawyer.
    virtual void MakeCharactersLeave() = 0;
    virtual float ProsecutorLaunchClue() = 0;
    virtual float ProsecutorLaunchWitness() = 0;
    virtual float ProsecutorPass() = 0;
    virtual float LawyerLaunchClue() = 0;
    virtual float LawyerLaunchWitnessClues() = 0;
    virtual float LawyerPass() = 0;
    virtual float LawyerOk() = 0;
    virtual float LawyerFail() = 0;
    virtual float JudgeSay() = 0;
};

} // namespace Tamsel::Brovan::Trial
