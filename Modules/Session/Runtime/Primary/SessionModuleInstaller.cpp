/*
 * Hands out the session counter through its interface, as one shared instance that resolves its
 * dependencies from the container.
 */
#include "Modules/Session/Runtime/Primary/SessionModuleInstaller.h"

#include "Modules/Session/Runtime/Primary/SessionService.h"

namespace Tamsel::Brovan::Session {

void SessionModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ISessionService>().To<SessionService>().AsSingle();
}

} // namespace Tamsel::Brovan::Session
