/*
 * Tells the lawyer's office to process its client, does nothing without an office, and finishes
 * either way.
 */
#include "Game/Employees/Fsm/LawyerProcessClient.h"

#include "Modules/Zones/Runtime/Secondary/ILawyerOfficeZone.h"

namespace Tamsel::Brovan::Game::Employees {

void LawyerProcessClient::OnEnter() {
    if (Brovan::Zones::ILawyerOfficeZone* office = GetAssociatedOffice()) office->ProcessClient();
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
