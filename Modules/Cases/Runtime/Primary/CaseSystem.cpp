/*
 * Turns a case id into a filled controller: the row is looked up, a model is made over it, a
 * controller and a creator are chosen, and the creator fills the model. A failed step returns null
 * with its code in LastError. Success leaves LastError as it was, so the returned pointer tells
 * the outcome.
 */
#include "Modules/Cases/Runtime/Primary/CaseSystem.h"

#include "Modules/Cases/Runtime/Primary/CaseControllerFactory.h"
#include "Modules/Cases/Runtime/Primary/CaseCreatorsFactory.h"
#include "Modules/Cases/Runtime/Secondary/ICaseCreator.h"
#include "Modules/Cases/Runtime/Secondary/ICaseLogger.h"
#include "Modules/Cases/Runtime/Secondary/ICaseStaticModelsService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Cases {

void CaseSystem::Inject(Platform::DI::DiContainer& container) {
    creators = &container.Resolve<CaseCreatorsFactory>();
    rows = &container.Resolve<ICaseStaticModelsService>();
    logger = &container.Resolve<ICaseLogger>();
    controllers = &container.Resolve<CaseControllerFactory>();
}

std::unique_ptr<CaseController> CaseSystem::CreateCase(const std::string& caseId) {
    std::shared_ptr<const CaseStaticModel> row = rows->GetCaseStaticModel(caseId);
    if (!row) {
        // An unknown id is reported through LastError alone, without a log line.
        LastError = eERROR_CODES::CASE_NOT_FOUND;
        return nullptr;
    }
    auto model = std::make_unique<CaseModel>(row);
    std::unique_ptr<CaseController> controller = controllers->CreateCaseController(*model);
    ICaseCreator* creator = creators->GetCaseCreator(row->Controller);
    if (!controller || !creator) {
        logger->LogMessage("ERROR CREATING CASE: " + std::string(ToString(eERROR_CODES::INVALID_FIELDS)));
        LastError = eERROR_CODES::INVALID_FIELDS;
        return nullptr;
    }
    // The model now belongs to the controller, so the creator has to reach it through Model().
    controller->Initialize(std::move(model));
    const eERROR_CODES code = creator->CreateNewCase(*controller->Model());
    if (code != eERROR_CODES::ALL_OK) {
        logger->LogMessage("ERROR CREATING CASE: " + std::string(ToString(code)));
        LastError = code;
        return nullptr;
    }
    return controller;
}

} // namespace Tamsel::Brovan::Cases
