/*
 * Points player at the one profile; the session is not added here, unlike in CallProfileBase.
 */
#include "Core/Game/Server/Calls/CallUserResourceBase.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void CallUserResourceBase::Inject(Platform::DI::DiContainer& container) {
    CallSessionBinded::Inject(container);
    player = &container.Resolve<User::UserModel>();
}

} // namespace Tamsel::Core
