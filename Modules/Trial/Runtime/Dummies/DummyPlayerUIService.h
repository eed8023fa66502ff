#pragma once

#include "Modules/Trial/Runtime/Secondary/ITrialPlayerUIService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
}

namespace Tamsel::Brovan::Trial {

class TrialSystem;

// Answers at once: a prosecutor's clue with the same clue of the lawyer's, unless a draw of 0 to 99 comes
// out at 70 or more or the lawyer has used it (a pass then); a pass with a pass. The verdict ends the trial.
class DummyPlayerUIService : public ITrialPlayerUIService {
public:
    void Inject(Platform::DI::DiContainer& container);

    void SelectDefenseForPass(Cases::CaseController& trialCase, ITrialPlayerSelection& playerSelection) override;
    void SelectDefenseForClue(Cases::CaseController& trialCase, std::shared_ptr<Cases::CaseElementModel> prosecutorClue,
                              ITrialPlayerSelection& playerSelection) override;
    void ShowVeredict(ITrialCreationData& creationData, float finalVeredict) override;

private:
    TrialSystem* trialSystem = nullptr;
    Platform::Engine::Random* random = nullptr;
};

} // namespace Tamsel::Brovan::Trial
