/*
 * Moves an investigation from locked to running to unlocked; finishing sets the flags only and
 * leaves the remaining time as it stands.
 */
#include "Modules/Investigation/Runtime/Primary/InvestigationModel.h"

namespace Tamsel::Brovan::Investigation {

void InvestigationModel::StartInvestigation() {
    if (IsUnlocked) return;
    InProgress = true;
    UnlockTimeLeft = static_cast<float>(staticModel->unlockTime);
}

void InvestigationModel::FinishInvestigation() {
    IsUnlocked = true;
    InProgress = false;
}

} // namespace Tamsel::Brovan::Investigation
