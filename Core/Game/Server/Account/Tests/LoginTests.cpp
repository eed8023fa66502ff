/*
 * Runs the start-up sign-in and login steps against a local game server and checks what the
 * player's device and the server each see. A Launch stands for one start of the game; its
 * container, world and models go with it, while the fixture's preferences and sign-in service
 * stay, so two launches in one test act as two runs on one device. Tests set faults on the server
 * or an answer on the sign-in service first, then call Run, then compare the recorded outcomes
 * with the server's request log. Reading that log empties it, so the order of the reads matters.
 * Two tests at the end need no server.
 */
#include "Core/Game/Analytics/CompleteRegistrationEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Base/Model/Game/GameDataBundleCache.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/AuthenticationPreferences.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/DIAuthenticationSystemInstaller.h"
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Core/Game/Base/System/Ranking/RankingController.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/Account/AccountComponents.h"
#include "Core/Game/Server/Account/CallUserController.h"
#include "Core/Game/Server/Account/DIAccountInstaller.h"
#include "Core/Game/Server/Account/TaskAuthenticate.h"
#include "Core/Game/Server/Account/TaskLoginOrRegister.h"
#include "Core/Game/Server/CallGeoIp.h"
#include "Core/Game/Server/Events/EventUserLoaded.h"
#include "Core/Game/Server/Events/LoginErrorEvent.h"
#include "Core/Game/Server/Events/LoginOkEvent.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/Server/Testing/FrameworkGameModels.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SignIn/FakeGameSignInService.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core;
using namespace Tamsel::Core::Tests;
using Platform::Engine::LogCapture;
using Platform::SignIn::SignInResult;
using Platform::SignIn::SignInStatus;
using tamsel::authentication::AuthenticationPreferences;
namespace Model = Tamsel::Core::Game::Base::Model;

// Given both to the local server and to the calls of each Launch, so that the two ends agree.
constexpr const char* Secret = "login-test-secret";
// The key of the sign-in's proofs, shared by the desktop sign-in and the server.
constexpr const char* SignInKey = "login-test-sign-in-key";

// One launch of the game on a device: the server connection, the models, the sign-in over a platform service
// the test answers, and the two start-up steps on objects of a world. The device's preferences outlive it.
struct Launch {
    // Builds the whole object graph but starts nothing; Run does that. The event handlers capture
    // this, so a Launch has to stay at the address where it was constructed, which NewLaunch
    // ensures by making it on the heap.
    Launch(LocalGameServer& server, Platform::Engine::Preferences& preferences,
           Platform::SignIn::FakeGameSignInService& signIn) {
        calls = std::make_unique<ServerCallsContext>(server.baseUrl(), Secret, [&](Platform::DI::DiContainer& c) {
            c.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
            c.BindInterfacesAndSelfTo<CatalogueDynamicModel>().AsSingle();
            c.BindInterfacesAndSelfTo<CatalogueStaticModel>().AsSingle();
            c.Bind<Tamsel::Core::Game::Base::System::IRankingController>().FromInstance(rankings);
            c.Bind<Platform::SignIn::IGameSignInService>().FromInstance(signIn);
            tamsel::authentication::DIAuthenticationSystemInstaller().InstallBindings(c);
            DIAccountInstaller().InstallBindings(c);
        });
        calls->engine->requestTimeoutSeconds = 5.0f;
        Platform::DI::DiContainer& c = calls->container;
        // Kept short so that a hanging lookup delays the login only briefly; the geo-IP test
        // relies on it.
        c.Resolve<CallGeoIp>().timeoutSeconds = 1.0f;
        auto& bus = c.Resolve<Tamsel::Kernel::IMessageBusGlobalSubscriber>();
        // The handlers turn events into text in order of arrival: a good login gives "ok" and then
        // "loaded", and a refusal with result 2 and code 7 would give "error 2 7".
        bus.SubscribeToGlobalBus<LoginOkEvent>([this](const LoginOkEvent&) { outcomes.push_back("ok"); });
        bus.SubscribeToGlobalBus<LoginErrorEvent>([this](const LoginErrorEvent& e) {
            outcomes.push_back("error " + std::to_string(e.result) + " " + std::to_string(e.errorCode));
        });
        bus.SubscribeToGlobalBus<EventUserLoaded>([this](const EventUserLoaded&) { outcomes.push_back("loaded"); });
        signInStep = &calls->world.CreateObject("TaskAuthenticate").AddComponent<TaskAuthenticate>();
        loginStep = &calls->world.CreateObject("TaskLoginOrRegister").AddComponent<TaskLoginOrRegister>();
        // Makes the login wait for the sign-in step, as in the game. Without it a registration
        // could leave before the platform account is known.
        loginStep->dependencies.push_back(Platform::Engine::Ref<Task>(signInStep));
        // Components made by hand get their collaborators here; both steps use them as soon as
        // they start, so this has to come before Run.
        c.Inject(*signInStep);
        c.Inject(*loginStep);
        player = &c.Resolve<User::UserModel>();
        gameData = &c.Resolve<CatalogueStaticModel>();
    }

    // Starts both steps and steps frames until the login has an outcome: "ok" then "loaded", or "error ...".
    bool Run() {
        signInStep->WaitDependencies();
        loginStep->WaitDependencies();
        // An "ok" alone is not the end, because "loaded" still has to follow; any other last entry
        // stops the frames. The result is false when the condition is never met, so callers assert
        // it.
        return calls->RunUntil([this] { return !outcomes.empty() && outcomes.back() != "ok"; });
    }
    bool Succeeded() const { return outcomes == std::vector<std::string>{"ok", "loaded"}; }

    // Declared before calls, whose container is bound to this object: members are destroyed in
    // reverse order, so the container goes first.
    Tamsel::Core::Game::Base::System::RankingController rankings;
    std::unique_ptr<ServerCallsContext> calls;
    TaskAuthenticate* signInStep = nullptr;
    TaskLoginOrRegister* loginStep = nullptr;
    User::UserModel* player = nullptr;
    CatalogueStaticModel* gameData = nullptr;
    std::vector<std::string> outcomes;
};

class Login : public ::testing::Test {
protected:
    // One server serves all the tests of the suite, which is why SetUp resets it before each of
    // them.
    static void SetUpTestSuite() {
        server = std::make_unique<LocalGameServer>(Secret, LocalGameServer::DemoBundleText(),
                                                   std::vector<std::string>{"--sign-in-key", SignInKey});
    }
    static void TearDownTestSuite() { server.reset(); }
    // The fake sign-in gets the same key that the server was started with, so that the server can
    // check its proofs.
    Login() { signIn.proofKey = SignInKey; }

    void SetUp() override {
        ASSERT_TRUE(server->started()) << "the local game server did not start";
        server->Reset();
        // Tried once before and never signed in: the sign-in step completes at once.
        preferences.SetInt(AuthenticationPreferences::HasTriedAuthentication, 1);
    }

    std::unique_ptr<Launch> NewLaunch() { return std::make_unique<Launch>(*server, preferences, signIn); }
    // The routes of the requests since the last look ("bucket" and "geoip" for the reads).
    std::vector<std::string> Routes() {
        // Geo-IP lookups are left out, so that the expected lists name only the login's own
        // requests. TakeLog hands over the log and clears it, so a second call sees only what came
        // after the first.
        std::vector<std::string> routes;
        for (const auto& entry : server->TakeLog())
            if (entry.value("route", "") != "geoip") routes.push_back(entry.value("route", "?"));
        return routes;
    }
    // Takes the whole log, not just the matching entries: requests on other routes are gone
    // afterwards, so a test that needs two routes has to read the log itself.
    std::vector<nlohmann::json> Requests(const std::string& route) {
        std::vector<nlohmann::json> found;
        for (const auto& entry : server->TakeLog())
            if (entry.value("route", "") == route) found.push_back(entry);
        return found;
    }

    static std::unique_ptr<LocalGameServer> server;
    Platform::Testing::TemporaryFolder folder{"brovan-login"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Platform::SignIn::FakeGameSignInService signIn;
};

std::unique_ptr<LocalGameServer> Login::server;

// The first launch is destroyed before the second is made, so what the second knows of the player
// and the bundle can only come from the preferences or the server.
TEST_F(Login, AFirstRunRegistersAndCachesTheBundleAndASecondRunLogsInFromTheCache) {
    std::string idUser;
    {
        auto first = NewLaunch();
        ASSERT_TRUE(first->Run());
        EXPECT_EQ(first->outcomes, (std::vector<std::string>{"ok", "loaded"}));
        EXPECT_TRUE(first->loginStep->IsCompleted());
        // The full list in order: the registration's reply names the bundle, and a single download
        // from the bucket follows, with no refresh from the game server.
        EXPECT_EQ(Routes(), (std::vector<std::string>{"User/Register", "bucket"}));

        idUser = preferences.GetString(Model::GameDataBundleCache::LocalUserIdKey, "");
        EXPECT_TRUE(std::regex_match(idUser, std::regex("index[0-9]{4,}"))) << idUser;
        EXPECT_EQ(first->player->id_user, idUser);
        EXPECT_TRUE(first->player->isfirstSessionOfDay);
        EXPECT_FALSE(first->calls->settings.session().empty());
        EXPECT_NE(first->calls->container.Resolve<ServerTimeController>().ServerReferenceTime(), 0);
        EXPECT_EQ(first->gameData->Resources(),
                  (std::vector<std::string>{"money", "gems", "teachertoken", "investigators", "builder"}));
        // The cached copy has to equal the server's text exactly, because a later login compares
        // it by checksum.
        EXPECT_EQ(preferences.GetString(Model::GameDataBundleCache::BundleContentKey, ""),
                  LocalGameServer::DemoBundleText());

        // The starting resources above 0, then the registration.
        const auto resources = first->calls->analytics.EventsOf<Tamsel::Analytics::ResourceEvent>();
        // Five resources exist but only three events are expected: gems 50, investigators 1 and
        // builder 2. Money and teachertoken start at 0 and send none.
        ASSERT_EQ(resources.size(), 3u);
        EXPECT_EQ(resources[0]->ResourceType, "gems");
        EXPECT_EQ(resources[0]->ResourceAmount, 50);
        EXPECT_EQ(resources[0]->ItemType, "START");
        EXPECT_EQ(resources[0]->ItemId, "START");
        EXPECT_EQ(resources[1]->ResourceType, "investigators");
        EXPECT_EQ(resources[1]->ResourceAmount, 1);
        EXPECT_EQ(resources[2]->ResourceType, "builder");
        EXPECT_EQ(resources[2]->ResourceAmount, 2);
        EXPECT_EQ(first->calls->analytics.EventsOf<Tamsel::Analytics::CompleteRegistrationEvent>().size(), 1u);
    }
    auto second = NewLaunch();
    ASSERT_TRUE(second->Run());
    EXPECT_EQ(second->outcomes, (std::vector<std::string>{"ok", "loaded"}));
    // Requests reads the log only once, so this checks that there was one login; the five
    // resources checked below show that the game data arrived as well.
    const auto logins = Requests("User/Login");
    ASSERT_EQ(logins.size(), 1u) << "and nothing downloaded";
    EXPECT_EQ(logins[0]["params"].value("id_user", ""), idUser);
    EXPECT_EQ(second->player->id_user, idUser);
    EXPECT_EQ(second->gameData->Resources().size(), 5u) << "from the cached copy";
    // The registration event belongs to the first run alone; a login must not send it again.
    EXPECT_TRUE(second->calls->analytics.EventsOf<Tamsel::Analytics::CompleteRegistrationEvent>().empty());
}

// Goes through 2 routes with 5 faults each, so 10 launches, and then one login with an id that the
// server itself refuses.
TEST_F(Login, TheServersRefusalsAndFaultsBecomeTheLoginErrorEvent) {
    // Each row pairs a fault with the text that Launch records. A well-formed refusal passes on
    // its own result 2 and error code; a page, garbage or dropped connections carry no usable
    // reply, so they end with result 0 and a code for the kind of failure.
    const struct {
        nlohmann::json fault;
        std::string outcome;
    } cases[] = {
        {{{"mode", "json"}, {"result", 2}, {"errorCode", tamsel::ErrorCodes::UnableToLoadUser}},
         "error 2 " + std::to_string(tamsel::ErrorCodes::UnableToLoadUser)},
        {{{"mode", "json"}, {"result", 2}, {"errorCode", tamsel::ErrorCodes::ClientVersionRequireUpdate}},
         "error 2 " + std::to_string(tamsel::ErrorCodes::ClientVersionRequireUpdate)},
        {{{"mode", "html"}}, "error 0 " + std::to_string(tamsel::ErrorCodes::ProxyError)},
        {{{"mode", "garbage"}}, "error 0 " + std::to_string(tamsel::ErrorCodes::ConnectionError)},
        {{{"mode", "drop"}, {"count", 3}}, "error 0 " + std::to_string(tamsel::ErrorCodes::ConnectionError)},
    };
    for (const char* route : {"User/Register", "User/Login"}) {
        for (const auto& c : cases) {
            // The stored user id chooses the route: with "lpid" set the step logs in, without it
            // the step registers. The fault would otherwise sit on a route that is never called.
            if (std::string(route) == "User/Login")
                preferences.SetString("lpid", "index10001");
            else
                preferences.DeleteKey("lpid");
            nlohmann::json fault = c.fault;
            fault["route"] = route;
            ASSERT_TRUE(server->Fault(fault));
            auto launch = NewLaunch();
            ASSERT_TRUE(launch->Run()) << route << " " << fault.dump();
            // The list must hold the error and nothing else, so an "ok" published before the
            // failure would also fail the test.
            EXPECT_EQ(launch->outcomes, std::vector<std::string>{c.outcome}) << route << " " << fault.dump();
            // A failed login leaves the step incomplete, which keeps steps that depend on it from
            // starting.
            EXPECT_FALSE(launch->loginStep->IsCompleted());
            // Clears the server between cases, so that a fault not used up does not reach the next
            // launch.
            server->Reset();
        }
    }
    // The server's own answer to an id it does not know.
    preferences.SetString("lpid", "index99999");
    auto unknown = NewLaunch();
    ASSERT_TRUE(unknown->Run());
    EXPECT_EQ(unknown->outcomes,
              std::vector<std::string>{"error 2 " + std::to_string(tamsel::ErrorCodes::UnableToLoadUser)});
}

// Follows the fallbacks for the game data: the bucket fails in each case, the server's refresh
// then helps in the first two, and in the third it fails as well and the login with it.
TEST_F(Login, ABundleThatCannotBeDownloadedComesFromTheServerAndWithoutThatTheLoginFails) {
    const struct {
        const char* bucketFault; // for all three tries
        bool refreshFails;
        std::vector<std::string> outcomes;
        // The call engine's end of the registration, which its analytics follow: only once the data is in.
        std::string end;
    } cases[] = {
        {"http500", false, {"ok", "loaded"}, "success User/Register"},
        {"html",
         false,
         {"ok", "loaded"},
         "success User/Register"}, // an error page with status 200 does not match the checksum
        {"drop", true, {"error 0 5"}, "server-error User/Register 5"},
    };
    for (const auto& c : cases) {
        // Removes the user id and the cached bundle of the case before, so that each case
        // registers and has to download. The tried flag goes too and is set again, or the sign-in
        // step would wait for its timeout.
        preferences.DeleteAll();
        preferences.SetInt(AuthenticationPreferences::HasTriedAuthentication, 1);
        // Three faults cover the three tries that BundleTries allows; with fewer, a later try
        // would succeed and the refresh would never be asked for.
        ASSERT_TRUE(server->Fault({{"route", "bucket"}, {"mode", c.bucketFault}, {"count", 3}}));
        if (c.refreshFails) {
            ASSERT_TRUE(server->Fault({{"route", "GameData/Refresh"}, {"mode", "json"}, {"errorCode", 5}}));
        }
        // Has to exist before the launch runs, since it is searched afterwards for the fatal
        // message.
        LogCapture capture;
        auto launch = NewLaunch();
        ASSERT_TRUE(launch->Run()) << c.bucketFault;
        EXPECT_EQ(launch->outcomes, c.outcomes) << c.bucketFault;
        // Keeps only how the registration ended. The "started" and "ok " entries are dropped
        // because they do not mark the end: a reply can be good while its game data is still
        // missing. One entry must remain, so a call that ended twice would fail here.
        std::vector<std::string> ends;
        for (const std::string& event : launch->calls->events)
            if (event.find("User/Register") != std::string::npos && !event.starts_with("started") &&
                !event.starts_with("ok "))
                ends.push_back(event);
        EXPECT_EQ(ends, std::vector<std::string>{c.end}) << c.bucketFault;
        const std::vector<std::string> routes = Routes();
        // An error page arrives as a completed download, so it is rejected after 1 request. A
        // status 500 or a dropped connection uses up all 3 tries.
        EXPECT_EQ(std::count(routes.begin(), routes.end(), "bucket"), c.bucketFault == std::string("html") ? 1 : 3);
        // The refresh comes last, after the bucket has been given up.
        EXPECT_EQ(routes.back(), "GameData/Refresh") << c.bucketFault;
        EXPECT_EQ(launch->loginStep->IsCompleted(), !c.refreshFails);
        EXPECT_EQ(capture.Contains("FATAL ERROR: Unable to download gameData bundle"), c.refreshFails);
        if (!c.refreshFails) {
            EXPECT_EQ(launch->gameData->Resources().size(), 5u) << "from the server";
            // The default "-" shows that the key is absent; an empty default could not tell a
            // missing key from a stored empty text.
            EXPECT_EQ(preferences.GetString(Model::GameDataBundleCache::BundleContentKey, "-"), "-")
                << "what the server sends is not cached";
        }
        server->Reset();
    }
}

TEST_F(Login, AGeoIpLookupThatHangsEndsAndTheLoginGoesOnWithNoCountry) {
    // The delay of 8 is well beyond the timeout of 1 that Launch gives the lookup, so the lookup
    // ends by its timeout and not by a late answer.
    ASSERT_TRUE(server->Fault({{"route", "geoip"}, {"mode", "hang"}, {"delay", 8}}));
    auto launch = NewLaunch();
    ASSERT_TRUE(launch->Run());
    EXPECT_TRUE(launch->Succeeded());
    const auto registrations = Requests("User/Register");
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0]["params"].value("country", ""), "ND");
}

TEST_F(Login, ASignInThatNeverAnswersLetsTheLoginGoOnAfterFiveSecondsOfGameTime) {
    // Without the flag the step does attempt a sign-in, and as no answer was set on the fake
    // service, only the timer can complete it.
    preferences.DeleteKey(AuthenticationPreferences::HasTriedAuthentication);
    auto launch = NewLaunch();
    ASSERT_TRUE(launch->Run());
    EXPECT_TRUE(launch->signInStep->_timeout);
    // Measured on the world's clock, which the timer waits on, so the check does not depend on how
    // fast the test machine steps its frames.
    EXPECT_GE(launch->calls->world.time().time(), TaskAuthenticate::SOCIAL_AUTH_TIMEOUT_SECONDS);
    EXPECT_TRUE(launch->Succeeded());
    const auto registrations = Requests("User/Register");
    ASSERT_EQ(registrations.size(), 1u);
    // The parameters must be absent altogether, not sent empty, when nobody is signed in.
    EXPECT_FALSE(registrations[0]["params"].contains("socialNetwork"));
    EXPECT_FALSE(registrations[0]["params"].contains("socialNetworkId"));
}

TEST_F(Login, ARegistrationWhileSignedInSendsThePlatformAccount) {
    preferences.DeleteKey(AuthenticationPreferences::HasTriedAuthentication);
    // Set before the launch, so that the sign-in succeeds without any prompt and the login step,
    // which waits for it, finds the account in place.
    signIn.silentAnswer = SignInResult{SignInStatus::Success, "gp-first"};
    auto launch = NewLaunch();
    ASSERT_TRUE(launch->Run());
    EXPECT_TRUE(launch->Succeeded());
    const auto registrations = Requests("User/Register");
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0]["params"].value("socialNetwork", ""), "GooglePlay");
    EXPECT_EQ(registrations[0]["params"].value("socialNetworkId", ""), "gp-first");
}

TEST_F(Login, ASignInBeforeTheLoginLinksAPlayerWhoIsNotLinked) {
    // The temporary Launch is gone at the end of this statement, but the new player's id stays in
    // the preferences, so the next launch logs in as that player.
    ASSERT_TRUE(NewLaunch()->Run()); // registered signed out
    // Throws away the first launch's requests, so that the log read below starts with the second
    // launch.
    server->TakeLog();
    preferences.DeleteKey(AuthenticationPreferences::HasTriedAuthentication);
    signIn.silentAnswer = SignInResult{SignInStatus::Success, "gp-1"};
    auto launch = NewLaunch();
    ASSERT_TRUE(launch->Run());
    // Run stops at "loaded", while the link check only begins with LoginOkEvent and its calls are
    // still under way, so more frames are needed until the update has been answered.
    ASSERT_TRUE(launch->calls->RunUntil([&] { return launch->calls->Count("ok User/UpdateLink") == 1; }));
    std::vector<std::string> links;
    for (const auto& entry : server->TakeLog()) {
        const std::string route = entry.value("route", "");
        if (route != "User/CheckLink" && route != "User/UpdateLink") continue;
        const nlohmann::json& p = entry["params"];
        // Missing parameters become empty text but keep their separating spaces. The check sends
        // only an id here, so its line is "User/CheckLink gp-1" followed by two spaces.
        links.push_back(route + " " + p.value("id", "") + " " + p.value("socialNetwork", "") + " " +
                        p.value("idUser", ""));
    }
    // The order matters: the update is sent only after the check has failed because no link
    // exists.
    EXPECT_EQ(links, (std::vector<std::string>{"User/CheckLink gp-1  ",
                                               "User/UpdateLink gp-1 GooglePlay " + launch->player->id_user}));
}

TEST(LoginLanguage, IsTheLanguageCodeCutBeforeItsFirstUnderscore) {
    // "ZH_HANS_CN" has two underscores and is cut at the first, giving "ZH"; "EN" has none and
    // stays whole, and an empty code stays empty.
    const std::pair<const char*, const char*> cases[] = {{"PT_BR", "PT"}, {"EN", "EN"}, {"ZH_HANS_CN", "ZH"}, {"", ""}};
    for (const auto& [code, lang] : cases) EXPECT_EQ(CallUserController::LanguageParameter(code), lang) << code;
}

// Checks that both steps can be named in scene data once the account components are registered.
// The scene is only read; no step is started.
TEST(LoginSteps, AreStepsOfABootGraphInSceneData) {
    Platform::SceneData::ComponentRegistry registry;
    RegisterAccountComponents(registry);
    // The two steps are siblings under "Boot", so the login names its dependency by a relative
    // path, one level up and down to "SignIn".
    const char* text = R"({"objects": [{"name": "Boot", "children": [
        {"name": "SignIn", "components": [{"type": "TaskAuthenticate", "isBoot": true}]},
        {"name": "Login", "components": [{"type": "TaskLoginOrRegister", "isBoot": true,
                                          "dependencies": ["../SignIn"]}]}]}]})";
    const auto read = Platform::SceneData::SceneDataReader::Read(text, "Boot.json", registry);
    EXPECT_TRUE(read.scene) << read.error;
}

} // namespace
