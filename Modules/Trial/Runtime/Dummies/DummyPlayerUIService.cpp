/*
 * Answers for the player as soon as the trial asks, with no screen involved. A pass gets a pass; a
 * clue is looked up by id among the lawyer's elements and played when a random draw allows it. The
 * answer goes straight into the selection object, and showing the verdict ends the trial.
 */
#include "Modules/Trial/Runtime/Dummies/DummyPlayerUIService.h"

#include "Modules/Cases/Runtime/Primary/CaseController.h"
#include "Modules/Trial/Runtime/Primary/ITrialPlayerSelection.h"
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"

namespace Tamsel::Brovan::Trial {

void DummyPlayerUIService::Inject(Platform::DI::DiContainer& container) {
    trialSystem = &container.Resolve<TrialSystem>();
    random = container.TryResolve<Platform::Engine::Random>();
}

void DummyPlayerUIService::SelectDefenseForPass(Cases::CaseController&, ITrialPlayerSelection& playerSelection) {
    playerSelection.SelectPass();
}

void DummyPlayerUIService::SelectDefenseForClue(Cases::CaseController& trialCase,
                                                std::shared_ptr<Cases::CaseElementModel> prosecutorClue,
                                                ITrialPlayerSelection& playerSelection) {
    Platform::Engine::Random& draws = random ? *random : Platform::Engine::Random::Shared();
    // The draw comes first, so one is spent even for a null clue. A draw of 69 goes on to the
    // lookup, 70 passes.
    if (draws.Next(100) >= 70 || !prosecutorClue || !trialCase.Model()) {
        playerSelection.SelectPass();
        return;
    }
    for (const auto& [id, clue] : trialCase.Model()->AllLawyerElements)
        if (id == prosecutorClue->Id() && !clue->UsedByLawyer) {
            // Marked before SelectClue, which ends the player's choice, so a later lookup skips
            // this clue.
            clue->SetUsedByLawyer(true);
            playerSelection.SelectClue(clue);
            return;
        }
    playerSelection.SelectPass();
}

void DummyPlayerUIService::ShowVeredict(ITrialCreationData&, float) { trialSystem->EndTrial(); }

} // namespace Tamsel::Brovan::Trial
