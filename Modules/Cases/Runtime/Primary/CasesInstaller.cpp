/*
 * Registers the module's factories, case system and persistence with the container. The special
 * controller's maker and the special creator share one id, the text a row gives in Controller.
 */
#include "Modules/Cases/Runtime/Primary/CasesInstaller.h"

#include "Modules/Cases/Runtime/Primary/CaseConstants.h"
#include "Modules/Cases/Runtime/Primary/CaseControllerFactory.h"
#include "Modules/Cases/Runtime/Primary/CaseControllerSpecial.h"
#include "Modules/Cases/Runtime/Primary/CaseCreatorSpecial.h"
#include "Modules/Cases/Runtime/Primary/CaseCreatorsFactory.h"
#include "Modules/Cases/Runtime/Primary/CasePersistentSubController.h"
#include "Modules/Cases/Runtime/Primary/CaseSystem.h"

#include <string>

namespace Tamsel::Brovan::Cases {

using Platform::DI::DiContainer;

void CasesInstaller::InstallBindings(DiContainer& c) {
    const std::string special(CaseConstants::CONTROLLER_SPECIAL);
    c.Bind<CaseControllerFactory>().AsSingle();
    c.Bind<CaseSystem>().AsSingle();
    // Transient because it holds the loader and saver of one model; a shared one would be rebound
    // by the next case.
    c.Bind<CasePersistentSubController>().AsTransient();
    // A new controller per case, owned by whoever asked for it.
    c.Bind<CaseControllerFactory::Maker>().WithId(special).AsSingle().FromMethod([](DiContainer&) {
        // The single instance is this function object, not a controller: calling it is what
        // instantiates one.
        return std::make_unique<CaseControllerFactory::Maker>(
            [](DiContainer& container) -> std::unique_ptr<CaseController> {
                return container.Instantiate<CaseControllerSpecial>();
            });
    });
    c.Bind<CaseCreatorsFactory>().AsSingle();
    c.Bind<ICaseCreator>().WithId(special).To<CaseCreatorSpecial>().AsSingle();
}

} // namespace Tamsel::Brovan::Cases
