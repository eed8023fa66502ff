/*
 * Narrows the general person and zone to a lawyer's types by dynamic casts, so a wrong type or a
 * missing object comes out as null and not as an error.
 */
#include "Game/Employees/Fsm/LawyerFsmBaseAction.h"

#include "Game/Lawyers/LawyerController.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOfficeZone.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::Employees {

Lawyers::LawyerController* LawyerFsmBaseAction::Lawyer() const {
    return dynamic_cast<Lawyers::LawyerController*>(Person);
}

Brovan::Zones::ILawyerOfficeZone* LawyerFsmBaseAction::GetAssociatedOffice() const {
    return dynamic_cast<Brovan::Zones::ILawyerOfficeZone*>(AssociatedZone());
}

Brovan::People::BrovanPeopleController* LawyerFsmBaseAction::GetAssociatedClient() const {
    // Goes through the office, so a null client can also mean no office.
    const Brovan::Zones::ILawyerOfficeZone* office = GetAssociatedOffice();
    return office ? office->CurrentClient() : nullptr;
}

} // namespace Tamsel::Brovan::Game::Employees
