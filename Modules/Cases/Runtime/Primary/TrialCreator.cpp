/*
 * Rebuilds the prosecutor's clue map from the lawyer's, dropping its earlier entries and sharing
 * the clue objects.
 */
#include "Modules/Cases/Runtime/Primary/TrialCreator.h"

#include "Modules/Cases/Runtime/Primary/CaseModel.h"

namespace Tamsel::Brovan::Cases {

void TrialCreator::CreateTrialData() {
    model.AllProsecutorElement.clear();
    for (const auto& [id, clue] : model.AllLawyerElements) model.AllProsecutorElement.insert_or_assign(id, clue);
}

} // namespace Tamsel::Brovan::Cases
