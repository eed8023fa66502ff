/*
 * Runs one case from set-up to completion on the model it owns. Inject comes first, as it replaces
 * the persistence sub-controller that Initialize then hands the model to. Both forms of
 * Investigate pick a clue and end in the same two helpers, one for success and one for a logged
 * null.
 */
#include "Modules/Cases/Runtime/Primary/CaseController.h"

#include "Modules/Cases/Runtime/Secondary/ICaseEventListener.h"
#include "Modules/Cases/Runtime/Secondary/ICaseLogger.h"
#include "Modules/Cases/Runtime/Secondary/ICasesStaticDataService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Cases {

void CaseController::Inject(Platform::DI::DiContainer& container) {
    staticData = &container.Resolve<ICasesStaticDataService>();
    logger = &container.Resolve<ICaseLogger>();
    persistent = container.Instantiate<CasePersistentSubController>();
}

void CaseController::Initialize(std::unique_ptr<CaseModel> value) {
    // Takes ownership; the sub-controller gets only a reference.
    model = std::move(value);
    if (model) persistent->SetModel(*model);
}

std::shared_ptr<CaseElementModel> CaseController::Investigate() {
    if (!model) return nullptr;
    auto clue = model->FilterLawyer.FirstUnInvestigatedClue();
    if (!clue) return NothingToInvestigate();
    return InvestigateClue(std::move(clue));
}

std::shared_ptr<CaseElementModel> CaseController::Investigate(const std::string& clueId) {
    if (!model) return nullptr;
    // The list is a temporary copy, so moving a pointer out leaves the model's map intact.
    for (auto& clue : model->UnInvestigatedElements())
        if (clue->Id() == clueId) return InvestigateClue(std::move(clue));
    return NothingToInvestigate();
}

void CaseController::CompleteCase() {
    if (model) model->Completed = true;
}

void CaseController::SetPhase(eTRIAL_PHASE phase) {
    if (model) model->Phase = phase;
}

void CaseController::ResetUsedClues() {
    if (!model) return;
    // Both maps are walked because a loaded case can hold prosecutor clues the lawyer lacks;
    // shared clues are just cleared twice.
    for (CaseElements* elements : {&model->AllLawyerElements, &model->AllProsecutorElement})
        for (auto& [id, clue] : *elements) {
            clue->UsedByLawyer = false;
            clue->UsedByProsecutor = false;
        }
}

std::shared_ptr<CaseElementModel> CaseController::InvestigateClue(std::shared_ptr<CaseElementModel> clue) {
    // Marked first, so the listener already sees the clue as investigated.
    clue->Investigate();
    if (listener) listener->OnClueInvestigated(*this, *clue);
    LastError = eERROR_CODES::ALL_OK;
    return clue;
}

std::shared_ptr<CaseElementModel> CaseController::NothingToInvestigate() {
    if (logger) logger->LogMessage("#cases# ERROR: Can't find any uninvestigated clue.");
    return nullptr;
}

} // namespace Tamsel::Brovan::Cases
