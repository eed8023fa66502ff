#pragma once

namespace Tamsel::Brovan::Trial {

// The trial's characters in the court scene.
class ITrialTheatreService {
public:
    virtual ~ITrialTheatreService() = default;
    // Sends "TRIAL_FINISHED" to the state machines of the trial's client, partner and lawyer.
    virtual void MakeCharactersLeave() = 0;
};

} // namespace Tamsel::Brovan::Trial
