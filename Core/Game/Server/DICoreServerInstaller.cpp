#include "Core/Game/Server/DICoreServerInstaller.h"

#include "Core/Game/Server/CallEcho.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/CallSecuritySigner.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/Server/WebCallDefaultScheduler.h"
#include "Core/Game/Server/WebCallJsonEngine.h"
#include "Core/Game/Server/WebCallJsonEngineEventsHandler.h"
#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Core {

using Platform::DI::DiContainer;

void DICoreServerInstaller::InstallBindings(DiContainer& container) {
    if (!settings) throw Platform::DI::ResolveError("DICoreServerInstaller on " + gameObject().name() + " has no settings");
    settings->ClearDecryptedData();
    container.Bind<CoreServerSettings>().FromInstance(settings);
    container.BindInterfacesAndSelfTo<ServerTimeController>().AsSingle();
    container.Bind<IWebCallScheduler>().To<WebCallDefaultScheduler>().AsSingle();

    WebCallJsonEngine* engine = gameObject().GetComponent<WebCallJsonEngine>();
    if (!engine) engine = &gameObject().AddComponent<WebCallJsonEngine>();
    container.Bind<IWebCallEngine, WebCallJsonEngine>()
        .To<WebCallJsonEngine>()
        .FromMethodUnowned([engine](DiContainer& c) {
            c.Inject(*engine);
            return engine;
        })
        .NonLazy();

    container.BindInterfacesTo<WebCallJsonEngineEventsHandler>().AsSingle().NonLazy();
    container.Bind<ISecuritySigner>().To<CallSecuritySigner>().AsSingle();
    // The generic downloader (login) goes here.
    container.Bind<CallFactory>().AsSingle().NonLazy();
    // ICallUserController (login) goes here.

    // The creators of the framework's call classes, in the catalogue's order; each class's line goes here.
    CallFactory::BindCreatorOf<CallEcho>(container);

    // ICallGeoIp (login) and, when BindUserModel is set, UserModel (the player profile) go here.
}

} // namespace Tamsel::Core
