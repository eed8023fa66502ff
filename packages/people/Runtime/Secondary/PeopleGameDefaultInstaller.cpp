#include "packages/people/Runtime/Secondary/PeopleGameDefaultInstaller.h"

#include "packages/people/Runtime/Secondary/PeopleControllerDefaultFactory.h"
#include "packages/people/Runtime/Secondary/PeopleModelDefaultFactory.h"
#include "packages/people/Runtime/Secondary/PeopleViewsPoolDefaultService.h"

namespace Tamsel::People {

namespace {

template <class I, class C>
void Default(Platform::DI::DiContainer& container) {
    if (!container.HasBinding<I>()) container.Bind<I>().template To<C>().AsSingle();
}

} // namespace

void PeopleGameDefaultInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Default<IPeopleModelFactory, PeopleModelDefaultFactory>(container);
    Default<IPeopleControllerFactory, PeopleControllerDefaultFactory>(container);
    Default<IPeopleViewsPoolService, PeopleViewsPoolDefaultService>(container);
}

} // namespace Tamsel::People
