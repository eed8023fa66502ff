/*
 * Makes the registry and the sub-controller factories available as single instances;
 * PeopleController::Inject looks the factories up.
 */
#include "packages/people/Runtime/Primary/PeopleModuleInstaller.h"

#include "packages/people/Runtime/Fsm/PeopleFsmActions.h"
#include "packages/people/Runtime/Primary/PeopleSubControllerFactories.h"
#include "packages/people/Runtime/Primary/PeopleSystem.h"

namespace Tamsel::People {

void PeopleModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // The registry's container constructor resolves the model factory, the controller factory and
    // the views pool, which are not bound here.
    container.Bind<IPeopleSystem>().To<PeopleSystem>().AsSingle();
    container.Bind<PeopleNavigationFactory>().AsSingle();
    container.Bind<PeopleAnimationFactory>().AsSingle();
    container.Bind<PeopleTimedJobFactory>().AsSingle();
    RegisterPeopleFsmActions();
}

} // namespace Tamsel::People
