#pragma once

#include "Core/Game/Base/System/IIncrementalSale.h"
#include "Core/Game/Base/System/Ranking/RankingController.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Testing/FrameworkGameModels.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <memory>
#include <string>

namespace Tamsel::Core::Tests {

// A registration as the login flow will send it: the session it opens, and the profile and dynamic data it
// fills in place.
class CallTestRegistration : public CallBase {
public:
    class Factory : public CallCreator<CallTestRegistration> {};

    CallTestRegistration() {
        _command = "User/Register";
        for (const char* name : {"device", "lang", "country", "IDFA", "IDFV"}) AddParameter(name, "test");
    }
    void Inject(Platform::DI::DiContainer& container) override {
        CallBase::Inject(container);
        player = &container.Resolve<User::UserModel>();
        dynamicData = &container.Resolve<BaseModel::IGameDynamicModel>();
    }

    std::string session;
    User::UserModel* player = nullptr;
    BaseModel::IGameDynamicModel* dynamicData = nullptr;

    static void Describe(Json::Members<CallTestRegistration>& m) {
        m.Base<CallBase>();
        m("session", &CallTestRegistration::session);
        m("player", &CallTestRegistration::player);
        m("dynamicData", &CallTestRegistration::dynamicData);
    }
};

// A container with the call engine over the local server, the models the catalogue's replies fill, the
// stores and controllers they touch, and every creator the installers bind (plus `extraBindings`).
struct CatalogueTestContext {
    CatalogueTestContext(LocalGameServer& server, const std::string& secret,
                         const std::function<void(Platform::DI::DiContainer&)>& extraBindings = {});
    // The same over a server at that address (none, for tools that feed replies to the engine by hand).
    CatalogueTestContext(const std::string& serverUrl, const std::string& secret,
                         const std::function<void(Platform::DI::DiContainer&)>& extraBindings = {});

    // Registers a new player and keeps its session for the calls that follow.
    bool RegisterPlayer();

    template <class K>
    std::shared_ptr<K> Make() {
        return calls->Make<K>();
    }

    Platform::Testing::TemporaryFolder folder{"catalogue"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Game::Base::Warehouses::DataWarehouse<Game::Base::System::IIncrementalSale> incrementalSales;
    Game::Base::System::RankingController rankings;
    std::unique_ptr<ServerCallsContext> calls;
    User::UserModel* player = nullptr;
    CatalogueDynamicModel* dynamicData = nullptr;
    CatalogueStaticModel* gameData = nullptr;
};

} // namespace Tamsel::Core::Tests
