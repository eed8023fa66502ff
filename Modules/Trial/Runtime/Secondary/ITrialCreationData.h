#pragma once

#include <string>

namespace Tamsel::Brovan::Cases {
class CaseController;
}

namespace Tamsel::Brovan::Trial {

// The room that hosts the case on trial; it outlives the trial.
class ITrialCreationData {
public:
    virtual ~ITrialCreationData() = default;
    // Null when the host holds no case (no trial is then played).
    virtual Cases::CaseController* GetCaseController() = 0;
    // The verdict, once the player has left the court.
    virtual void EndTrial(bool guilty) = 0;
    virtual void SetUpTrialCharacters() = 0;
    // A sprite name.
    virtual std::string GetClientIcon() = 0;
};

} // namespace Tamsel::Brovan::Trial
