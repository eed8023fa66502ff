/*
 * Binds the creators of five friend calls, so that CallFactory can make them once this installer
 * has run. The gift call, CallSendGift, is not among them: code that wants it has to bind its
 * creator separately.
 */
#include "Core/Game/Server/Calls/Friends/DIFriendSystemInstaller.h"

#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/Friends/CallAccept.h"
#include "Core/Game/Server/Calls/Friends/CallCancel.h"
#include "Core/Game/Server/Calls/Friends/CallInvite.h"
#include "Core/Game/Server/Calls/Friends/CallRefresh.h"
#include "Core/Game/Server/Calls/Friends/CallRemove.h"

namespace Tamsel::Core {

void DIFriendSystemInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    CallFactory::BindCreatorOf<Friends::CallInvite>(container);
    CallFactory::BindCreatorOf<Friends::CallAccept>(container);
    CallFactory::BindCreatorOf<Friends::CallRemove>(container);
    CallFactory::BindCreatorOf<Friends::CallCancel>(container);
    CallFactory::BindCreatorOf<Friends::CallRefresh>(container);
}

} // namespace Tamsel::Core
