#pragma once

#include "Modules/Cases/Runtime/Primary/CaseController.h"
#include "Modules/Cases/Runtime/Primary/eERROR_CODES.h"

#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Cases {

class CaseControllerFactory;
class CaseCreatorsFactory;
class ICaseLogger;
class ICaseStaticModelsService;

// Makes cases from their rows.
class CaseSystem {
public:
    void Inject(Platform::DI::DiContainer& container);

    // The initialised controller of a new case of that row; null with LastError set when there is no row or
    // the creator refuses it.
    std::unique_ptr<CaseController> CreateCase(const std::string& caseId);

    eERROR_CODES LastError = eERROR_CODES::ALL_OK;

private:
    CaseCreatorsFactory* creators = nullptr;
    const ICaseStaticModelsService* rows = nullptr;
    ICaseLogger* logger = nullptr;
    CaseControllerFactory* controllers = nullptr;
};

} // namespace Tamsel::Brovan::Cases
