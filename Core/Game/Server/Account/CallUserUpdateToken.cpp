/*
 * Adds what a push-token call takes from the container at its creation; the user id is read then,
 * so the profile must already be filled.
 */
#include "Core/Game/Server/Account/CallUserUpdateToken.h"

#include "Core/Game/Server/Calls/CallInjection.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void CallUserUpdateToken::Inject(Platform::DI::DiContainer& container) {
    CallBase::Inject(container);
    AddParameter("id_user", container.Resolve<User::UserModel>().id_user);
    Calls::AddSessionAtCreation(*this, container);
    AddParameter("platform", "ANDROID");
}

} // namespace Tamsel::Core
