/*
 * Keeps a court place staffed with one employee. A logic refresh and HireEmployee both end in
 * HireWhenEmpty, which returns whoever already sits there before it tries to hire, so repeated
 * calls do not hire twice.
 */
#include "Game/Zones/Court/CourtZoneController.h"

#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"

namespace Tamsel::Brovan::Game::Zones {

void CourtZoneController::Dispose() {
    // Goes before the base Dispose, because firing still needs the zone's employee controller.
    if (Employee() && AssociatedEmployee()) Employee()->FireEmployee();
    BrovanEmployeeZoneController::Dispose();
}

void CourtZoneController::RefreshZoneLogicInternal() {
    BrovanEmployeeZoneController::RefreshZoneLogicInternal();
    HireWhenEmpty();
}

Brovan::Employees::EmployeeController* CourtZoneController::HireEmployee(const Cases::CaseController&) {
    return HireWhenEmpty();
}

Brovan::Employees::EmployeeController* CourtZoneController::HireWhenEmpty() {
    if (Brovan::Employees::EmployeeController* current = AssociatedEmployee()) return current;
    return Employee() ? Employee()->HireEmployee() : nullptr;
}

} // namespace Tamsel::Brovan::Game::Zones
