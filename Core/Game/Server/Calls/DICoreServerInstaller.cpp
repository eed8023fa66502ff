/*
 * Registers with the container what the server connection uses, from the settings up to the
 * creators of the framework's call classes. Control runs once down InstallBindings: it first
 * secures a settings object, since nothing may be bound without one, then binds services, the
 * components of the installer's object and the call creators. OnObject finds or adds a component
 * and BindSceneComponent binds it without handing over its ownership. Components are attached
 * while installing, but their injection waits until the container resolves them.
 */
#include "Core/Game/Server/Calls/DICoreServerInstaller.h"

#include "Core/Game/Server/CallEcho.h"
#include "Core/Game/Server/Calls/CallAddMessage.h"
#include "Core/Game/Server/Calls/CallChangeAvatar.h"
#include "Core/Game/Server/Calls/CallGameDataRefresh.h"
#include "Core/Game/Server/Calls/CallGetHistory.h"
#include "Core/Game/Server/Calls/CallInApp.h"
#include "Core/Game/Server/Calls/CallInBoxClaim.h"
#include "Core/Game/Server/Calls/CallInBoxDelete.h"
#include "Core/Game/Server/Calls/CallInBoxRefresh.h"
#include "Core/Game/Server/Calls/CallInGame.h"
#include "Core/Game/Server/Calls/CallProgressSet.h"
#include "Core/Game/Server/Calls/CallPurchaseIncrementalSale.h"
#include "Core/Game/Server/Calls/CallPurchaseSale.h"
#include "Core/Game/Server/Calls/CallQuestsClaim.h"
#include "Core/Game/Server/Calls/CallQuestsRefresh.h"
#include "Core/Game/Server/Calls/CallRefreshIncrementalSales.h"
#include "Core/Game/Server/Calls/CallRefreshRanking.h"
#include "Core/Game/Server/Calls/CallRefreshSales.h"
#include "Core/Game/Server/Calls/CallSpinLaunch.h"
#include "Core/Game/Server/Calls/CallUserConvertResource.h"
#include "Core/Game/Server/Calls/CallUserFillWarehouse.h"
#include "Core/Game/Server/Calls/Chests/CallFinishOpen.h"
#include "Core/Game/Server/Calls/Chests/CallFinishOpenFree.h"
#include "Core/Game/Server/Calls/Chests/CallFinishOpenInstantly.h"
#include "Core/Game/Server/Calls/Chests/CallOpenInstantly.h"
#include "Core/Game/Server/Calls/Chests/CallStartOpen.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/CallGeoIp.h"
#include "Core/Game/Server/CallSecuritySigner.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Server/GenericDownloader.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/Server/WebCallDefaultScheduler.h"
#include "Core/Game/Server/WebCallJsonEngine.h"
#include "Core/Game/Server/WebCallJsonEngineEventsHandler.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Core {

using Platform::DI::DiContainer;

namespace {

// The component of that type on the installer's object, added when there is none.
template <class C>
C& OnObject(Platform::Engine::SceneObject& object) {
    // Looking before adding keeps one component of the type on the object: one that is already
    // there, with its own field values, is used as it stands.
    C* found = object.GetComponent<C>();
    return found ? *found : object.AddComponent<C>();
}

// A component of the scene bound as its interface and its own type: injected once, when first resolved (at
// start-up when non-lazy); the scene owns it.
template <class Contract, class C>
void BindSceneComponent(DiContainer& container, C& component, bool nonLazy = false) {
    Platform::DI::ScopeBinder<C> binding = container.Bind<Contract, C>().template To<C>();
    // The lambda holds a reference, so the component has to outlive every resolution of this
    // binding. Inject runs before the pointer is returned, so whoever resolves it receives a
    // component that already has its dependencies.
    binding.FromMethodUnowned([&component](DiContainer& c) {
        c.Inject(component);
        return &component;
    });
    // The call engine is the one component here that asks for non-lazy; the downloader and the
    // country lookup wait for their first use.
    if (nonLazy)
        binding.NonLazy();
    else
        binding.AsSingle();
}

} // namespace

void DICoreServerInstaller::InstallBindings(DiContainer& container) {
    // An authored settings pointer wins and nothing is read from disk. The loaded copy is kept in
    // this object, so on a second installation settings is already set and the file is not read
    // again.
    if (!settings) {
        if (!loadedSettings) loadedSettings = CoreServerSettings::Load();
        // A refused file stops the installation here, before the first Bind, so the container
        // receives none of this installer's bindings.
        if (!loadedSettings)
            throw Platform::DI::ResolveError("DICoreServerInstaller on " + gameObject().name() +
                                             ": the server settings are refused (see the log)");
        // The pointer leads into this installer's own optional, so it is valid no longer than the
        // installer is, and resetting loadedSettings would leave it dangling.
        settings = &*loadedSettings;
    }
    // This runs for authored and loaded settings alike, and before they are bound, so what is
    // resolved later starts from the cleared state.
    settings->ClearDecryptedData();
    container.Bind<CoreServerSettings>().FromInstance(settings);
    container.BindInterfacesAndSelfTo<ServerTimeController>().AsSingle();
    container.Bind<IWebCallScheduler>().To<WebCallDefaultScheduler>().AsSingle();

    BindSceneComponent<IWebCallEngine>(container, OnObject<WebCallJsonEngine>(gameObject()), true);

    container.BindInterfacesTo<WebCallJsonEngineEventsHandler>().AsSingle().NonLazy();
    container.Bind<ISecuritySigner>().To<CallSecuritySigner>().AsSingle();
    BindSceneComponent<IGenericDownloader>(container, OnObject<GenericDownloader>(gameObject()));
    container.Bind<CallFactory>().AsSingle().NonLazy();
    // ICallUserController and the creators of the account calls: DIAccountInstaller, installed after this one
    // (they sit above the profile controller, which this module is below).

    // The creators of the framework's call classes, in this order.
    CallFactory::BindCreatorOf<CallGameDataRefresh>(container);
    // Each call class needs its own line: asking for a class without a creator yields null and an
    // error in the log. A new framework call is added here and in the table of bound calls in
    // CallCatalogueTests.cpp.
    CallFactory::BindCreatorOf<CallEcho>(container);
    CallFactory::BindCreatorOf<CallRefreshRanking>(container);
    CallFactory::BindCreatorOf<CallUserFillWarehouse>(container);
    CallFactory::BindCreatorOf<CallUserConvertResource>(container);
    CallFactory::BindCreatorOf<CallInApp>(container);
    CallFactory::BindCreatorOf<CallInGame>(container);
    CallFactory::BindCreatorOf<CallProgressSet>(container);
    CallFactory::BindCreatorOf<CallSpinLaunch>(container);
    CallFactory::BindCreatorOf<CallAddMessage>(container);
    CallFactory::BindCreatorOf<CallGetHistory>(container);
    CallFactory::BindCreatorOf<CallQuestsClaim>(container);
    CallFactory::BindCreatorOf<CallQuestsRefresh>(container);
    CallFactory::BindCreatorOf<CallInBoxRefresh>(container);
    CallFactory::BindCreatorOf<CallInBoxClaim>(container);
    CallFactory::BindCreatorOf<CallInBoxDelete>(container);
    CallFactory::BindCreatorOf<CallChangeAvatar>(container);
    CallFactory::BindCreatorOf<CallPurchaseSale>(container);
    CallFactory::BindCreatorOf<CallRefreshSales>(container);
    CallFactory::BindCreatorOf<CallPurchaseIncrementalSale>(container);
    CallFactory::BindCreatorOf<CallRefreshIncrementalSales>(container);
    CallFactory::BindCreatorOf<Chests::CallStartOpen>(container);
    CallFactory::BindCreatorOf<Chests::CallOpenInstantly>(container);
    CallFactory::BindCreatorOf<Chests::CallFinishOpen>(container);
    CallFactory::BindCreatorOf<Chests::CallFinishOpenFree>(container);
    CallFactory::BindCreatorOf<Chests::CallFinishOpenInstantly>(container);

    // OnObject is evaluated only when GeoIpEngine is null, so an authored lookup does not cause a
    // second one to be added to this object.
    BindSceneComponent<ICallGeoIp>(container, GeoIpEngine ? *GeoIpEngine : OnObject<CallGeoIp>(gameObject()));
    // With BindUserModel off, the profile has to be bound elsewhere, as calls such as the item
    // calls resolve it in their Inject.
    if (BindUserModel) container.Bind<User::UserModel>().AsSingle();
}

} // namespace Tamsel::Core
