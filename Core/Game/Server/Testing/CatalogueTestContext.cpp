/*
 * Builds a container ready for catalogue calls and can register a player in it. The bindings go as
 * a callback to ServerCallsContext, which runs them before it builds the container, and the model
 * pointers are resolved from it afterwards. RegisterPlayer then sends one call and stores its
 * session in the settings.
 */
#include "Core/Game/Server/Testing/CatalogueTestContext.h"

#include "Core/Game/Server/Calls/DICharacterServiceInstaller.h"
#include "Core/Game/Server/Calls/Friends/DIFriendSystemInstaller.h"

namespace Tamsel::Core::Tests {

CatalogueTestContext::CatalogueTestContext(LocalGameServer& server, const std::string& secret,
                                           const std::function<void(Platform::DI::DiContainer&)>& extraBindings)
    : CatalogueTestContext(server.baseUrl(), secret, extraBindings) {}

CatalogueTestContext::CatalogueTestContext(const std::string& serverUrl, const std::string& secret,
                                           const std::function<void(Platform::DI::DiContainer&)>& extraBindings) {
    // The callback binds members of this object, so they must exist before calls is made and
    // outlive it. Their declaration ahead of calls in the class gives both, as members are
    // destroyed in reverse order.
    calls = std::make_unique<ServerCallsContext>(serverUrl, secret, [&](Platform::DI::DiContainer& c) {
        c.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
        c.BindInterfacesAndSelfTo<CatalogueDynamicModel>().AsSingle();
        c.BindInterfacesAndSelfTo<CatalogueStaticModel>().AsSingle();
        c.Bind<Game::Base::Warehouses::IWarehouse<Game::Base::System::IIncrementalSale>>().FromInstance(
            incrementalSales);
        c.Bind<Game::Base::System::IRankingController>().FromInstance(rankings);
        DIFriendSystemInstaller().InstallBindings(c);
        DICharacterServiceInstaller().InstallBindings(c);
        CallFactory::BindCreatorOf<CallTestRegistration>(c);
        if (extraBindings) extraBindings(c);
    });
    calls->engine->requestTimeoutSeconds = 5.0f;
    player = &calls->container.Resolve<User::UserModel>();
    dynamicData = &calls->container.Resolve<CatalogueDynamicModel>();
    gameData = &calls->container.Resolve<CatalogueStaticModel>();
}

bool CatalogueTestContext::RegisterPlayer() {
    auto registration = Make<CallTestRegistration>();
    bool done = false;
    registration->Call([&done](CallBase&) { done = true; }, nullptr);
    // The flag is set by the one callback given above. If that does not run, the wait goes to its
    // limit and the result is false.
    if (!calls->RunUntil([&] { return done; })) return false;
    calls->settings.SetSession(registration->session);
    return !registration->session.empty();
}

} // namespace Tamsel::Core::Tests
