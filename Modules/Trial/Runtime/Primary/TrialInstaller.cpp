/*
 * Sets up what is needed to start trials: the system, the factory, and a maker under the special
 * controller's id, which the factory also uses when a case's own id has no maker.
 */
#include "Modules/Trial/Runtime/Primary/TrialInstaller.h"

#include "Modules/Cases/Runtime/Primary/CaseConstants.h"
#include "Modules/Trial/Runtime/Primary/TrialControllerFactory.h"
#include "Modules/Trial/Runtime/Primary/TrialControllerSpecial.h"
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"

#include <string>

namespace Tamsel::Brovan::Trial {

using Platform::DI::DiContainer;

void TrialInstaller::InstallBindings(DiContainer& c) {
    c.Bind<TrialControllerFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<TrialSystem>().AsSingle();
    // A new controller per trial, owned by the trial system.
    c.Bind<TrialControllerFactory::Maker>()
        .WithId(std::string(Cases::CaseConstants::CONTROLLER_SPECIAL))
        .AsSingle()
        .FromMethod([](DiContainer&) {
            // The single instance is this function object, not a controller. The inner function
            // runs each time the factory calls the maker and instantiates from the container
            // passed to it.
            return std::make_unique<TrialControllerFactory::Maker>(
                [](DiContainer& container) -> std::unique_ptr<TrialController> {
                    return container.Instantiate<TrialControllerSpecial>();
                });
        });
}

} // namespace Tamsel::Brovan::Trial
