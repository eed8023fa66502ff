#pragma once

#include <memory>

namespace Tamsel::Brovan::Cases {
class CaseController;
class CaseElementModel;
} // namespace Tamsel::Brovan::Cases

namespace Tamsel::Brovan::Trial {

class ITrialCreationData;
class ITrialPlayerSelection;

// The player's side of the trial: the choice of an answer and the verdict. The selection lives until the
// trial is disposed.
class ITrialPlayerUIService {
public:
    virtual ~ITrialPlayerUIService() = default;
    virtual void SelectDefenseForPass(Cases::CaseController& trialCase, ITrialPlayerSelection& playerSelection) = 0;
    virtual void SelectDefenseForClue(Cases::CaseController& trialCase,
                                      std::shared_ptr<Cases::CaseElementModel> prosecutorClue,
                                      ITrialPlayerSelection& playerSelection) = 0;
    // Guilty when the final counter is below 0.
    virtual void ShowVeredict(ITrialCreationData& creationData, float finalVeredict) = 0;
};

} // namespace Tamsel::Brovan::Trial
