/*
 * Asks the lawyer's office whether it can start the procedure and sends yes or no; a lawyer
 * without an office gets no.
 */
#include "Game/Employees/Fsm/LawyerCanStartJob.h"

#include "Modules/Zones/Runtime/Secondary/ILawyerOfficeZone.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void LawyerCanStartJob::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("yes", yes);
    parameters.Bind("no", no);
}

void LawyerCanStartJob::OnEnter() {
    const Brovan::Zones::ILawyerOfficeZone* office = GetAssociatedOffice();
    SendEvent(office && office->CanStartProcedure() ? yes : no);
}

} // namespace Tamsel::Brovan::Game::Employees
