/*
 * Hires the prosecutor on request, with a look taken from the case. The refresh leaves out the
 * base class's version on purpose of timing: calling it would fill the seat before a case could
 * choose the look.
 */
#include "Game/Zones/Court/ProsecutorTableController.h"

#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"
#include "Modules/Cases/Runtime/Primary/CaseController.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::Zones {

void ProsecutorTableController::RefreshZoneLogicInternal() { RefreshBuildIndicator(); }

Brovan::Employees::EmployeeController* ProsecutorTableController::HireEmployee(const Cases::CaseController& trialCase) {
    if (Brovan::Employees::EmployeeController* current = AssociatedEmployee()) return current;
    if (!Employee()) return nullptr;
    const Cases::CaseModel* model = trialCase.Model();
    // A case without a model or without a static row still gets a prosecutor, with visual id 0.
    const std::int32_t look = model && model->StaticModel ? model->StaticModel->prosecutorVisualId : 0;
    return Employee()->HireEmployeeWithVisualId(look);
}

} // namespace Tamsel::Brovan::Game::Zones
