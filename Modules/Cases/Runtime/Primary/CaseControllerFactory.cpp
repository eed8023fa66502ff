/*
 * Turns a case row's controller id into a new controller by running the maker the container binds
 * under that id.
 */
#include "Modules/Cases/Runtime/Primary/CaseControllerFactory.h"

#include "Modules/Cases/Runtime/Primary/CaseConstants.h"
#include "Modules/Cases/Runtime/Secondary/ICaseLogger.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Cases {

void CaseControllerFactory::Inject(Platform::DI::DiContainer& c) {
    container = &c;
    logger = &c.Resolve<ICaseLogger>();
}

std::unique_ptr<CaseController> CaseControllerFactory::CreateCaseController(const CaseModel& model) {
    const std::string& id = model.StaticModel->Controller;
    // An unbound id gives null rather than failing, which lets the special maker step in.
    Maker* maker = container->TryResolve<Maker>(id);
    if (!maker) {
        logger->LogMessage("#cases# unable to find a valid controller (" + id + ") creating a SpecialCaseController");
        maker = container->TryResolve<Maker>(std::string(CaseConstants::CONTROLLER_SPECIAL));
    }
    // The maker gets the container to build with; the caller owns the result.
    return maker ? (*maker)(*container) : nullptr;
}

} // namespace Tamsel::Brovan::Cases
