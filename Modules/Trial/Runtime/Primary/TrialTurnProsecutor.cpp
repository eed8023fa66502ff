/*
 * Takes the prosecutor's clues from the case when it is made and shuffles them once, so clues
 * added to the case later are not presented. A turn plays the first clue in that order that is not
 * yet in usedClues.
 */
#include "Modules/Trial/Runtime/Primary/TrialTurnProsecutor.h"

#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Trial/Runtime/Primary/TrialModel.h"
#include "Platform/Engine/Random.h"

#include <algorithm>
#include <span>

namespace Tamsel::Brovan::Trial {

using Platform::Routines::Routine;

TrialTurnProsecutor::TrialTurnProsecutor(TrialModel& model, ITrialTheatreService& theatre, ITrialDialogService& dialog,
                                         Platform::Engine::Random& random)
    : TrialTurnBase(model, theatre, dialog) {
    const Cases::CaseModel& trialCase = model.Case();
    for (const auto& [id, clue] : trialCase.AllProsecutorElement) validClues.push_back(clue);
    random.Shuffle(std::span(validClues));
    visualIndex = trialCase.StaticModel->prosecutorVisualId;
}

Routine TrialTurnProsecutor::OnTurn(int) {
    // Compares pointers and searches from the front, which keeps the drawn order. With two clues,
    // turns one and two present them and turn three passes.
    auto next = std::find_if(validClues.begin(), validClues.end(), [this](const auto& clue) {
        return std::find(usedClues.begin(), usedClues.end(), clue) == usedClues.end();
    });
    if (next == validClues.end()) {
        co_await ProsecutorPasses();
        co_return;
    }
    std::shared_ptr<Cases::CaseElementModel> clue = *next;
    usedClues.push_back(clue);
    co_await ProsecutorPlays(std::move(clue), visualIndex);
}

} // namespace Tamsel::Brovan::Trial
