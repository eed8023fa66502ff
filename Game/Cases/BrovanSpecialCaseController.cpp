/*
 * Derives the trial marker, the client's portrait name and the locking of clues from the case's
 * row, phase and client.
 */
#include "Game/Cases/BrovanSpecialCaseController.h"

#include <algorithm>
#include <cstdio>

namespace Tamsel::Brovan::Game::Cases {

using Brovan::Cases::eTRIAL_PHASE;

// The base gets a null Case because the reference has to be taken while specialCase still owns the
// object. Moving the pointer afterwards leaves the object where it is, so the reference stays
// valid.
BrovanSpecialCaseController::BrovanSpecialCaseController(
    std::unique_ptr<Brovan::Cases::CaseControllerSpecial> specialCase, std::unique_ptr<ICaseClient> client)
    : BrovanCaseController(nullptr, std::move(client)), special(*specialCase) {
    Case = std::move(specialCase);
}

float BrovanSpecialCaseController::MinProgressToTrial() const {
    const auto& row = *Model().StaticModel;
    if (row.Clues.empty()) return 0.0f;
    // With 6 first-phase clues out of 10 this gives 0.6; the casts prevent an integer division,
    // which would give 0.
    return static_cast<float>(row.FirstPhaseCluesCount) / static_cast<float>(row.Clues.size());
}

std::string BrovanSpecialCaseController::ClientIconName() const {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", Client ? Client->VisualId() : 0);
    return std::string("portrait_special_case_") + digits;
}

bool BrovanSpecialCaseController::IsCaseElementLocked(const std::string& clueId) const {
    if (Model().Phase != eTRIAL_PHASE::FIRST) return false;
    const auto& clues = Model().StaticModel->Clues;
    auto at = std::find(clues.begin(), clues.end(), clueId);
    // The order of clues in the row decides: with a count of 6, indexes 0 to 5 are open and those
    // from 6 on are locked. An id the row does not list is not locked.
    return at != clues.end() && at - clues.begin() >= Model().StaticModel->FirstPhaseCluesCount;
}

} // namespace Tamsel::Brovan::Game::Cases
