/*
 * Reaches the case's model without a null check, which TrialController::Initialize makes
 * beforehand.
 */
#include "Modules/Trial/Runtime/Primary/TrialModel.h"

#include "Modules/Cases/Runtime/Primary/CaseController.h"

namespace Tamsel::Brovan::Trial {

const Cases::CaseModel& TrialModel::Case() const { return *TrialCase.Model(); }

} // namespace Tamsel::Brovan::Trial
