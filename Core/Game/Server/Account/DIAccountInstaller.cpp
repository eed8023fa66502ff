/*
 * Binds the account controller as a single instance and registers a creator for each of six
 * account calls, so that code holding a CallFactory can make them by type.
 */
#include "Core/Game/Server/Account/DIAccountInstaller.h"

#include "Core/Game/Server/Account/CallCheckLink.h"
#include "Core/Game/Server/Account/CallUpdateLink.h"
#include "Core/Game/Server/Account/CallUpdateNick.h"
#include "Core/Game/Server/Account/CallUserController.h"
#include "Core/Game/Server/Account/CallUserLogin.h"
#include "Core/Game/Server/Account/CallUserRegister.h"
#include "Core/Game/Server/Account/CallUserUpdateToken.h"
#include "Core/Game/Server/CallFactory.h"

namespace Tamsel::Core {

void DIAccountInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ICallUserController>().To<CallUserController>().AsSingle();
    CallFactory::BindCreatorOf<CallUserRegister>(container);
    CallFactory::BindCreatorOf<CallUserUpdateToken>(container);
    CallFactory::BindCreatorOf<CallUserLogin>(container);
    CallFactory::BindCreatorOf<CallUpdateNick>(container);
    // TaskAuthenticate makes this call and CallCheckLink through the factory and gives up without
    // a message when Create returns null.
    CallFactory::BindCreatorOf<CallUpdateLink>(container);
    CallFactory::BindCreatorOf<CallCheckLink>(container);
}

} // namespace Tamsel::Core
