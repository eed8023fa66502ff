/*
 * Binds the default model factory, controller factory and views pool as fallbacks. Order matters:
 * a context that wants its own version of one of them has to bind it before this runs, and the
 * other two still get their defaults.
 */
#include "packages/people/Runtime/Secondary/PeopleGameDefaultInstaller.h"

#include "packages/people/Runtime/Secondary/PeopleControllerDefaultFactory.h"
#include "packages/people/Runtime/Secondary/PeopleModelDefaultFactory.h"
#include "packages/people/Runtime/Secondary/PeopleViewsPoolDefaultService.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::People {

void PeopleGameDefaultInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Each gives way to a binding made before.
    Platform::DI::StandIn<IPeopleModelFactory, PeopleModelDefaultFactory>(container);
    Platform::DI::StandIn<IPeopleControllerFactory, PeopleControllerDefaultFactory>(container);
    Platform::DI::StandIn<IPeopleViewsPoolService, PeopleViewsPoolDefaultService>(container);
}

} // namespace Tamsel::People
