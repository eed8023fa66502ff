/*
 * Passes the container to the call factory, which binds a creator for CallLawyerExchange, so the
 * call can be made like the other server calls.
 */
#include "Modules/LawyerToken/Runtime/Primary/LawyerTokenModuleInstaller.h"

#include "Core/Game/Server/CallFactory.h"
#include "Platform/DI/DiContainer.h"
#include "Modules/LawyerToken/Runtime/Primary/CallLawyerExchange.h"

namespace Tamsel::Brovan::LawyerToken {

void LawyerTokenModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Core::CallFactory::BindCreatorOf<CallLawyerExchange>(container);
}

} // namespace Tamsel::Brovan::LawyerToken
