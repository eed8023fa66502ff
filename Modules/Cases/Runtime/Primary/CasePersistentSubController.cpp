/*
 * Splits a case's persistence into a loader and a saver over the same model. Injection must come
 * first, then the model; until both are done, loading does nothing and generating gives a default
 * record.
 */
#include "Modules/Cases/Runtime/Primary/CasePersistentSubController.h"

#include "Modules/Cases/Runtime/Secondary/ICaseLogger.h"
#include "Modules/Cases/Runtime/Secondary/ICasesStaticDataService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Cases {

void CasePersistentSubController::Inject(Platform::DI::DiContainer& container) {
    rows = &container.Resolve<ICasesStaticDataService>();
    logger = &container.Resolve<ICaseLogger>();
}

void CasePersistentSubController::SetModel(CaseModel& model) {
    if (!rows || !logger) return; // never injected
    // Setting another model replaces both helpers, so neither stays bound to the earlier one.
    load = std::make_unique<CasePersistentLoadController>(model, *rows, *logger);
    save = std::make_unique<CasePersistentSaveController>(model);
}

void CasePersistentSubController::LoadPersistentData(const CasePersistentModel& record) {
    if (load) load->LoadPersistentData(record);
}

CasePersistentModel CasePersistentSubController::GeneratePersistentData() const {
    return save ? save->GeneratePersistentData() : CasePersistentModel{};
}

} // namespace Tamsel::Brovan::Cases
