/*
 * Runs UserController against a local game server, with the controller wired by its real
 * installer. SetUp builds the scene objects and bindings, injects and initialises the controller,
 * and fills a profile that is not shown yet. A test calls ShowProfile when it needs the controller
 * to see that profile, so the state before login can be tested as well. The tests read amounts
 * through the controller and compare them with what subscribers, the message bus and the server's
 * log received.
 */
#include "Core/Game/Base/Warehouses/DataWarehouse.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/Events/SyncErrorEvent.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Core/Game/User/Controller/DIUserControllerInstaller.h"
#include "Core/Game/User/Controller/UserComponents.h"
#include "Core/Game/User/Controller/UserController.h"
#include "Platform/SceneData/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core;
using namespace Tamsel::Core::User;
using Tamsel::Core::Game::Base::System::Character;
using Tamsel::Core::Tests::LocalGameServer;
using Tamsel::Core::Tests::ServerCallsContext;
using nlohmann::json;

// The server and the calls context are both built with this one value.
constexpr const char* Secret = "user-controller-secret";

// The building rules' premium price, as a test sets it.
class PriceList : public Game::Base::System::BuildingSystem {
public:
    // The price ignores which resource is bought: 4 units at 2 each cost 8, whatever the name.
    int GetPremiumForResource(const std::string&, int amount) const override { return pricePerUnit * amount; }
    int pricePerUnit = 2;
};

// One server serves the whole suite, and SetUp resets it, so no test sees the log or the faults of
// the one before. Everything else is built anew for each test.
class UserControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<LocalGameServer>(Secret); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->started());
        server->Reset();
        Platform::Engine::SceneObject* object = nullptr;
        // The bindings are made in this callback, so the controller, its view and the test's own
        // price list and store are in the container before anything is resolved from it.
        context = std::make_unique<ServerCallsContext>(server->baseUrl(), Secret, [&](Platform::DI::DiContainer& c) {
            object = &world.CreateObject("User");
            auto& controller = object->AddComponent<UserController>();
            controller.InitialView =
                Platform::Engine::Ref<UserView>(&world.CreateObject("UserView").AddComponent<UserView>());
            installer = &object->AddComponent<DIUserControllerInstaller>();
            installer->userController = Platform::Engine::Ref<UserController>(&controller);
            installer->InstallBindings(c);
            c.Bind<Game::Base::System::BuildingSystem>().FromInstance(prices);
            c.Bind<Game::Base::Warehouses::IWarehouse<Character>>().FromInstance(characters);
        });
        controller = &context->container.Resolve<UserController>();
        // Inject must come before Initialize, which shows the model of the view that Inject
        // resolved.
        context->container.Inject(*controller);
        controller->Initialize();
        // The profile is filled here but not given to the view; until ShowProfile the controller
        // acts as if there were none.
        profile = &context->container.Resolve<UserModel>();
        profile->id_user = "index10001";
        profile->resources().insert_or_assign("gems", Platform::Reactive::Reactive<int>(10));
        profile->resources().insert_or_assign("gold", Platform::Reactive::Reactive<int>(3));
    }

    // What the login does after each reply.
    void ShowProfile() { controller->Show(profile); }

    static std::unique_ptr<LocalGameServer> server;
    Platform::Engine::World world;
    // The container works with these two objects themselves, so a price or a character that a test
    // sets later is seen by the next call. They are declared before the context and so outlive it,
    // as members are destroyed in reverse order.
    PriceList prices;
    Game::Base::Warehouses::DataWarehouse<Character> characters;
    std::unique_ptr<ServerCallsContext> context;
    DIUserControllerInstaller* installer = nullptr;
    UserController* controller = nullptr;
    UserModel* profile = nullptr;
};

std::unique_ptr<LocalGameServer> UserControllerTest::server;

// The profile already holds 10 gems here, but the view does not show it, so each call must take
// its path for no profile.
TEST_F(UserControllerTest, BeforeAProfileIsShownAmountsAreZeroAndNothingChanges) {
    EXPECT_EQ(controller->GetResourceAmount("gems"), 0);
    EXPECT_EQ(controller->AddResourceAmount("gems", 5), 0);
    EXPECT_EQ(controller->SubscribeLocal("gems", [](int) {}), nullptr);
    EXPECT_EQ(controller->GetUserCurrentLevel(), -1);
    // The balance reads as 0 and the price is 2, so the conversion is refused for lack of funds.
    EXPECT_FALSE(controller->ConvertResourcesFromPremium("gems", "gold", 1));
    // Read from the model itself, since the controller would answer 0 whether or not the add had
    // leaked through.
    EXPECT_EQ(profile->resources().at("gems").Value(), 10);
}

TEST_F(UserControllerTest, ResourcesAreReadAddedSpentAndSubscribedByName) {
    ShowProfile();
    std::vector<int> heard;
    auto subscription = controller->SubscribeLocal("gems", [&heard](int amount) { heard.push_back(amount); });
    ASSERT_NE(subscription, nullptr);
    EXPECT_EQ(controller->AddResourceAmount("gems", 5), 15);
    EXPECT_EQ(controller->SpendResource("gems", 20), -5); // no floor at 0
    EXPECT_EQ(controller->GetResourceAmount("gems"), -5);

    struct Unknown {
        std::string name;
    };
    // Names match exactly, so another letter case is as unknown as an empty name.
    for (const Unknown& row : {Unknown{"tokens"}, Unknown{""}, Unknown{"GEMS"}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(controller->GetResourceAmount(row.name), 0);
        EXPECT_EQ(controller->AddResourceAmount(row.name, 1), 0);
        EXPECT_EQ(controller->SpendResource(row.name, 1), 0);
        EXPECT_EQ(controller->SubscribeLocal(row.name, [](int) {}), nullptr);
    }
    // Still only gems and gold: looking up an unknown name must not create an entry for it.
    EXPECT_EQ(profile->resources().size(), 2u);

    // A subscription taken back hears nothing more; the others do until all are taken back.
    std::vector<int> gold;
    auto goldSubscription = controller->SubscribeLocal("gold", [&gold](int amount) { gold.push_back(amount); });
    controller->UnSubscribeLocal(subscription);
    controller->AddResourceAmount("gems", 1);
    controller->AddResourceAmount("gold", 1);
    controller->UnSubscribeLocalAll();
    controller->AddResourceAmount("gold", 1);
    // 10 is heard on subscribing, 15 after adding 5, and -5 after spending 20. The later add of 1
    // comes after the subscription was taken back.
    EXPECT_EQ(heard, (std::vector<int>{10, 15, -5}));
    // 3 is heard on subscribing and 4 after the first add; the second add makes it 5, but by then
    // all subscriptions are taken back.
    EXPECT_EQ(gold, (std::vector<int>{3, 4}));
    // The test still holds this handle, so it shows that taking all back ends the subscription
    // itself and does not merely drop the controller's share.
    EXPECT_FALSE(*goldSubscription);

    std::vector<int> elo;
    // Subscribing still works after all earlier subscriptions were taken back; the first value
    // heard is the current 0.
    auto eloSubscription = controller->SubscribeElo([&elo](int value) { elo.push_back(value); });
    profile->elo.SetValue(1200);
    EXPECT_EQ(elo, (std::vector<int>{0, 1200}));
    EXPECT_EQ(controller->GetElo(), 1200);
}

TEST_F(UserControllerTest, TheLevelIsThatOfTheProfilesMainCharacterInTheStore) {
    ShowProfile();
    // The store is still empty, so the level is -1 even though a profile is shown.
    EXPECT_EQ(controller->GetUserCurrentLevel(), -1);
    auto main = std::make_shared<Character>();
    main->Data = std::make_shared<Game::Base::Model::CharacterDynamicModel>();
    main->Data->level = 4;
    // The key is the controller's prefix followed by the id set in SetUp. The store is asked at
    // each call, so the character counts at once, without showing the profile again.
    characters.Register("MAIN_PLAYER-index10001", main);
    EXPECT_EQ(controller->GetUserCurrentLevel(), 4);

    // Added to the model after it was shown; the controller finds it because it reads the shown
    // profile and keeps no copy.
    profile->social_network_data.insert_or_assign("GooglePlay",
                                                  UserModel::SocialNetworkData{"g-1", "GooglePlay", "", "", ""});
    ASSERT_NE(controller->GetSocialNetworkDataByName("GooglePlay"), nullptr);
    EXPECT_EQ(controller->GetSocialNetworkDataByName("GooglePlay")->id, "g-1");
    EXPECT_EQ(controller->GetSocialNetworkDataByName("Other"), nullptr);
}

TEST_F(UserControllerTest, APremiumConversionChangesTheAmountsAtOnceAndAFailedOneAsksForARestart) {
    ShowProfile();
    std::vector<int> syncErrors;
    context->container.Resolve<Tamsel::Kernel::IMessageBusGlobalSubscriber>().SubscribeToGlobalBus<SyncErrorEvent>(
        [&syncErrors](const SyncErrorEvent& e) { syncErrors.push_back(e.ErrorCode); });

    // A balance equal to the price is not enough: nothing is sent, nothing changes.
    EXPECT_FALSE(controller->ConvertResourcesFromPremium("gems", "gold", 5));
    // Gives a call sent by mistake time to reach the server before the log is read.
    context->RunFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(server->TakeLog().empty());
    EXPECT_EQ((std::pair{controller->GetResourceAmount("gems"), controller->GetResourceAmount("gold")}),
              (std::pair{10, 3}));

    // The server's reply then sets its own amounts.
    ASSERT_TRUE(server->Fault({{"route", "User/ConvertResource"},
                               {"mode", "json"},
                               {"result", 1},
                               {"errorCode", 99},
                               {"members", {{"player", {{"resources", {{"gems", 2}, {"gold", 7}}}}}}}}));
    ASSERT_TRUE(controller->ConvertResourcesFromPremium("gems", "gold", 4));
    // Checked before the context runs again, so these are the local changes: 10 - 4 * 2 = 2 gems
    // and 3 + 4 = 7 gold.
    EXPECT_EQ((std::pair{controller->GetResourceAmount("gems"), controller->GetResourceAmount("gold")}),
              (std::pair{2, 7}));
    ASSERT_TRUE(context->RunUntil([&] { return context->Count("ok User/ConvertResource") == 1; }));
    EXPECT_EQ((std::pair{controller->GetResourceAmount("gems"), controller->GetResourceAmount("gold")}),
              (std::pair{2, 7}));
    auto log = server->TakeLog();
    ASSERT_EQ(log.size(), 1u);
    // The names are compared as an array, so their order counts as well: the call's own two first,
    // then the shared ones.
    EXPECT_EQ(log[0]["param_names"],
              json({"amount", "resource", "session", "version", "protocol_version", "os", "time_zone_diff"}));
    EXPECT_EQ((std::pair{log[0]["params"]["amount"], log[0]["params"]["resource"]}),
              (std::pair{json(4), json("gold")}));
    EXPECT_TRUE(syncErrors.empty());

    // Refused (this test has no session): the local change stays and a restart is asked for.
    prices.pricePerUnit = 0;
    ASSERT_TRUE(controller->ConvertResourcesFromPremium("gems", "gold", 1));
    ASSERT_TRUE(context->RunUntil([&] { return !syncErrors.empty(); }));
    // The code is the fixed 0 that the controller publishes.
    EXPECT_EQ(syncErrors, std::vector<int>{0});
    // 7 + 1 = 8: the failed call does not take back the gold added when it was sent.
    EXPECT_EQ(controller->GetResourceAmount("gold"), 8);
}

TEST_F(UserControllerTest, TheInstallerBindsTheScenesControllerAndItsInitialView) {
    EXPECT_EQ(&context->container.Resolve<UserView>(), controller->InitialView.Get());
    EXPECT_EQ(controller->View.Get(), controller->InitialView.Get());
    // The controller must also be found under its interface, as code that resolves by role does
    // not know its type.
    const auto roles = context->container.ResolveAll<Platform::DI::IInitializable>();
    EXPECT_NE(std::find(roles.begin(), roles.end(), controller), roles.end());

    // Without a controller, or one without its initial view, the scene is wired wrong.
    Platform::DI::DiContainer other;
    // The first throw is for the missing controller; the second, once one is set, is for its
    // missing initial view.
    auto& unset = world.CreateObject("Unset").AddComponent<DIUserControllerInstaller>();
    EXPECT_THROW(unset.InstallBindings(other), Platform::DI::ResolveError);
    unset.userController =
        Platform::Engine::Ref<UserController>(&world.CreateObject("Bare").AddComponent<UserController>());
    EXPECT_THROW(unset.InstallBindings(other), Platform::DI::ResolveError);

    Platform::SceneData::ComponentRegistry registry;
    RegisterUserComponents(registry);
    for (const char* name : {"UserController", "UserView", "DIUserControllerInstaller"})
        EXPECT_NE(registry.Find(name), nullptr) << name;
}

} // namespace
