/*
 * After the base injection, points `player` at the container's UserModel, which the call does not
 * own.
 */
#include "Core/Game/Server/Calls/CallChangeAvatar.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void CallChangeAvatar::Inject(Platform::DI::DiContainer& container) {
    CallSessionAtCreation::Inject(container);
    player = &container.Resolve<User::UserModel>();
}

} // namespace Tamsel::Core
