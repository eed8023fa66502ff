/*
 * Adds the rules of a two-phase case to the base controller: clues open in order within the
 * current phase, and a count decides when the trial may start.
 */
#include "Modules/Cases/Runtime/Primary/CaseControllerSpecial.h"

#include "Modules/Cases/Runtime/Secondary/ICaseLogger.h"
#include <algorithm>
#include <string>

namespace Tamsel::Brovan::Cases {

void CaseControllerSpecial::Initialize(std::unique_ptr<CaseModel> value) {
    CaseController::Initialize(std::move(value));
}

std::shared_ptr<CaseElementModel> CaseControllerSpecial::Investigate() {
    if (!model) return nullptr;
    auto clue = model->FilterLawyer.FirstUnInvestigatedClue();
    if (!clue) return NothingToInvestigate();
    // The clue is left untouched, so it can be investigated once the case's phase changes to
    // match.
    if (clue->Phase != model->Phase) {
        if (logger)
            logger->LogMessage(std::string("#cases# ERROR: Case is in Phase ") + std::string(ToString(model->Phase)) +
                               " and the first clue to investigate is for phase " + std::string(ToString(clue->Phase)));
        return nullptr;
    }
    return InvestigateClue(std::move(clue));
}

bool CaseControllerSpecial::IsReadyForTrial() const {
    if (!model || model->Completed) return false;
    const std::size_t investigated = model->GetCasesInvestigated();
    if (model->Phase == eTRIAL_PHASE::FIRST)
        return investigated == static_cast<std::size_t>(std::max(0, model->StaticModel->FirstPhaseCluesCount));
    // The case's distinct clues: a row that repeats an id would otherwise never be ready.
    return investigated == model->AllLawyerElements.size();
}

} // namespace Tamsel::Brovan::Cases
