/*
 * Scores one turn by comparing the prosecutor's action with the player's, moves the shared model's
 * counter by the result's weight, and starts the lawyer's matching reaction. The seconds of that
 * reaction go back to the caller, which waits for them.
 */
#include "Modules/Trial/Runtime/Primary/TrialSolver.h"

#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Modules/Trial/Runtime/Primary/TrialModel.h"
#include "Modules/Trial/Runtime/Secondary/ITrialTheatreService.h"
#include "Platform/Engine/Log.h"

#include <algorithm>

namespace Tamsel::Brovan::Trial {

using Platform::Engine::Log;

namespace {

// Compares ids, not pointers, as the two sides may hold different objects for one clue. A missing
// clue on either side never matches.
bool SameClue(const TrialAction& a, const TrialAction& b) { return a.Clue && b.Clue && a.Clue->Id() == b.Clue->Id(); }

} // namespace

float TrialSolver::SolveTurn() {
    const TrialAction& prosecutor = model.currentProsecutorAction;
    const TrialAction& player = model.currentPlayerAction;
    switch (prosecutor.ActionType) {
    case EActionType::USE_CLUE: {
        const std::string id = prosecutor.Clue ? prosecutor.Clue->Id() : std::string();
        if (player.ActionType == EActionType::USE_CLUE) {
            if (SameClue(prosecutor, player)) {
                Log::Info("#Trial# Prosecutor used " + id + " and Lawyer has a defense for it!");
                Apply(eResultArray::DRAW);
                return theatre.LawyerOk();
            }
            // A clue other than the prosecutor's is no defence and costs as much as a pass.
            Apply(eResultArray::LOSE);
            return theatre.LawyerFail();
        }
        Log::Info("#Trial# Prosecutor used " + id + " and Lawyer has no defense!");
        Apply(eResultArray::LOSE);
        return theatre.LawyerFail();
    }
    case EActionType::PASS:
        if (player.ActionType == EActionType::PASS) {
            Log::Info("#Trial# Prosecutor has no clues and neither Lawyer has!");
            // Two passes still count in the player's favour: a draw adds 4 units, or 0.2.
            Apply(eResultArray::DRAW);
            return 0.0f;
        }
        Log::Info("#Trial# Prosecutor has no clues and Lawyer has a random clue to win!");
        Apply(eResultArray::WIN);
        return theatre.LawyerOk();
    // Without a move by the prosecutor the turn leaves the counter as it is.
    case EActionType::UNUSED: break;
    }
    return 0.0f;
}

void TrialSolver::Apply(eResultArray result) {
    const std::int32_t weight = resultWeigth[static_cast<std::size_t>(result)];
    // Clamped after each turn, so a surplus is lost: three wins give 8, 16, then 20 instead of 24,
    // and a loss after them leaves 15, or 0.75.
    model.currentResolutionUnits =
        std::clamp(model.currentResolutionUnits + weight, -TrialModel::UNITS, TrialModel::UNITS);
}

} // namespace Tamsel::Brovan::Trial
