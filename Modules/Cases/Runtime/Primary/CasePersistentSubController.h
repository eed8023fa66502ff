#pragma once

#include "Modules/Cases/Runtime/Primary/CasePersistentLoadController.h"
#include "Modules/Cases/Runtime/Primary/CasePersistentModel.h"
#include "Modules/Cases/Runtime/Primary/CasePersistentSaveController.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Cases {

class CaseModel;

// A case controller's save and load, over the model it is given.
class CasePersistentSubController {
public:
    void Inject(Platform::DI::DiContainer& container);

    void SetModel(CaseModel& model);
    // Nothing before a model is set.
    void LoadPersistentData(const CasePersistentModel& record);
    CasePersistentModel GeneratePersistentData() const;

private:
    const ICasesStaticDataService* rows = nullptr;
    ICaseLogger* logger = nullptr;
    std::unique_ptr<CasePersistentLoadController> load;
    std::unique_ptr<CasePersistentSaveController> save;
};

} // namespace Tamsel::Brovan::Cases
