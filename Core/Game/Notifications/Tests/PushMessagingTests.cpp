// The push controller and the token registration it shares with the local notifications: the dependency check's
// answer on the main thread, and the token sent to the local game server as the preferences say.

#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Notifications/PushMessagingController.h"
#include "Core/Game/Server/Account/CallUserUpdateToken.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Events/EventRequestToken.h"
#include "Core/Game/Server/Events/LoginOkEvent.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/Server/WebCallJsonEngine.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/Async/MainThreadDispatcher.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Engine/World.h"
#include "Platform/Notifications/RecordingPushMessagingService.h"
#include "Platform/Notifications/RecordingPushVendorAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Tamsel::Notifications;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Notifications::PushDependencyStatus;
using Platform::Notifications::RecordingPushMessagingService;
using Platform::Notifications::RecordingPushVendorAnalytics;

// Handed both to the local server and to the test context, so the two ends of each call agree on
// it.
constexpr const char* Secret = "push-test-secret";

// --- The dependency check ---

class PushControllerTest : public ::testing::Test {
protected:
    // All bindings are made before Build, and the component, which the world creates, then gets
    // its dependencies by an explicit Inject. The two services are bound as the fixture's own
    // instances, so the tests can read in push and vendor what the controller did.
    PushControllerTest() {
        Tamsel::Messaging::DIMessageBusInstaller().InstallBindings(container);
        container.Bind<Platform::Notifications::IPushMessagingService>().FromInstance(push);
        container.Bind<Platform::Notifications::IPushVendorAnalytics>().FromInstance(vendor);
        container.Build();
        controller = &world.CreateObject("Push").AddComponent<PushMessagingController>();
        container.Inject(*controller);
    }
    // The dispatcher is static and outlives the fixture: work still queued when a test ends would
    // otherwise run in a later one.
    ~PushControllerTest() override { Platform::Async::MainThreadDispatcher::DiscardPending(); }

    // The services outlive the world, whose controller uses them as it goes.
    RecordingPushMessagingService push;
    RecordingPushVendorAnalytics vendor;
    Platform::DI::DiContainer container;
    Platform::Engine::World world;
    // The world owns the component, so no test uses this pointer after destroying its object and
    // stepping.
    PushMessagingController* controller = nullptr;
};

// The service answers on a thread of its own: nothing of the answer runs there.
TEST_F(PushControllerTest, AnAnswerOnAnotherThreadIsHandledOnTheMainThreadNextFirst) {
    std::vector<std::string> order;
    // Stays empty until the next step runs, which keeps "did not run" apart from "ran on the wrong
    // thread".
    std::optional<bool> nextOnMainThread;
    controller->Initialize([&] {
        nextOnMainThread = Platform::Async::MainThreadDispatcher::IsMainThread();
        // Writes down how many vendor calls exist at this moment, so the text proves that the next
        // step ran before the analytics began.
        order.push_back("next (" + std::to_string(vendor.Calls().size()) + " vendor calls before)");
    });
    std::thread service([this] { push.Answer(PushDependencyStatus::Available); });
    // Joining first means the answer has been fully delivered, so the checks below cannot pass
    // merely because the thread was slow.
    service.join();
    // This tests the optional for being empty, not the bool inside it: the next step has not run
    // at all.
    EXPECT_FALSE(nextOnMainThread);
    EXPECT_TRUE(vendor.Calls().empty());
    // Runs the queued answer here on the test's thread, which the dispatcher counts as the main
    // one.
    Platform::Async::MainThreadDispatcher::RunPending();
    EXPECT_EQ(nextOnMainThread, true);
    EXPECT_EQ(order, std::vector<std::string>{"next (0 vendor calls before)"});
    std::vector<std::string> calls;
    // Joining name and arguments into one string lets a single comparison check the order, the
    // number and the contents of the calls.
    for (const auto& call : vendor.Calls()) calls.push_back(call.call + " " + call.args);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         R"(setAnalyticsCollectionEnabled {"enabled":true})",
                         R"(setUserProperty {"name":"sign_up_method","value":"Google"})",
                         R"(setUserId {"id":")" + Platform::Engine::SystemInfo::deviceUniqueIdentifier() + R"("})",
                         R"(logEvent {"name":"login"})"}));
}

TEST_F(PushControllerTest, AServiceThatIsNotAvailableStillCompletesTheStepAndStartsNoAnalytics) {
    int nexts = 0;
    controller->Initialize([&] { ++nexts; });
    LogCapture log;
    // Answered on the test's own thread and checked without RunPending: an answer that is already
    // on the main thread is handled at once.
    push.Answer(PushDependencyStatus::UnavailableMissingPermission);
    EXPECT_EQ(nexts, 1);
    EXPECT_TRUE(vendor.Calls().empty());
    EXPECT_TRUE(
        log.Contains("Could not resolve all push dependencies: UnavailableMissingPermission", LogType::Warning));

    // An answer that comes after the controller has gone still completes the step, and touches nothing else.
    controller->Initialize([&] { ++nexts; });
    world.Destroy(controller->gameObject());
    // The step carries out the destruction, so the answer below finds no controller.
    world.Step();
    std::thread late([this] { push.Answer(PushDependencyStatus::Available); });
    late.join();
    Platform::Async::MainThreadDispatcher::RunPending();
    // One from each Initialize: the first was answered as unavailable, the second after its
    // controller had gone.
    EXPECT_EQ(nexts, 2);
    EXPECT_TRUE(vendor.Calls().empty());
}

// Both events install the handlers, once; a refusal of the service is tried again at the next event.
TEST_F(PushControllerTest, LoginAndTokenRequestsInstallTheHandlersOnceAndDisposeStopsListening) {
    auto& bus = container.Resolve<Tamsel::Kernel::IMessageBusGlobalSubscriber>();
    // No next step is given and the check is never answered in this test, so the handlers below
    // are installed without waiting for it.
    controller->Initialize(nullptr);
    push.refuseHandlers = true;
    LogCapture log;
    bus.Notify(Tamsel::Core::LoginOkEvent());
    // A refused attempt must not count as installed, or the next login would skip it.
    EXPECT_EQ(push.TokenHandlerCount(), 0u);
    EXPECT_TRUE(log.Contains("could not add its push handlers", LogType::Error));
    push.refuseHandlers = false;
    // Two logins and one token request follow the refusal; together they leave one handler of each
    // kind.
    bus.Notify(Tamsel::Core::LoginOkEvent());
    bus.Notify(Tamsel::Core::LoginOkEvent());
    bus.Notify(Tamsel::Core::EventRequestToken());
    EXPECT_EQ(push.TokenHandlerCount(), 1u) << "a second login adds no handlers";
    EXPECT_EQ(push.MessageHandlerCount(), 1u);

    push.RaiseMessage({"m1", "sender", {{"origin", "elsewhere"}, {"text", "private words"}}});
    EXPECT_TRUE(log.Contains("received a push message with 2 data pairs", LogType::Log));
    // The number of pairs may be logged, but not the text that a message carries.
    EXPECT_FALSE(log.Contains("private words"));

    // Dispose ends the listening to the bus, while the push handlers are removed only with the
    // object; the two are checked apart.
    controller->Dispose();
    EXPECT_EQ(push.TokenHandlerCount(), 1u) << "the handlers stay until the controller goes";
    world.Destroy(controller->gameObject());
    world.Step();
    EXPECT_EQ(push.TokenHandlerCount(), 0u);
    EXPECT_EQ(push.MessageHandlerCount(), 0u);
    // A subscription left behind would answer this login by adding handlers again.
    bus.Notify(Tamsel::Core::LoginOkEvent());
    EXPECT_EQ(push.TokenHandlerCount(), 0u);
}

// --- The token against the local game server ---

class PushTokenTest : public ::testing::Test {
protected:
    // One server serves the whole suite; SetUp resets it, so that no test sees the state of the
    // one before.
    static void SetUpTestSuite() { server = std::make_unique<Tamsel::Core::Tests::LocalGameServer>(Secret); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests need not check
        // the server or the player again.
        ASSERT_TRUE(server->started());
        server->Reset();
        context = std::make_unique<Tamsel::Core::Tests::CatalogueTestContext>(
            *server, Secret, [this](Platform::DI::DiContainer& c) {
                // The context's container gets what these tests need besides its own bindings:
                // without this creator the factory could not make the token call.
                Tamsel::Core::CallFactory::BindCreatorOf<Tamsel::Core::CallUserUpdateToken>(c);
                c.Bind<Platform::Notifications::IPushMessagingService>().FromInstance(push);
            });
        // The token request carries the player's id, so there must be a registered player before a
        // token is raised.
        ASSERT_TRUE(context->RegisterPlayer());
        registration = std::make_unique<PushTokenRegistration>(
            PushTokenRegistration::Collaborators{&push, &preferences(), &settings(), context->calls->factory}, "test");
        registration->Hook();
        // Throws away what the set-up itself sent, so that Requests finds only the calls of the
        // test.
        server->TakeLog();
    }

    Platform::Engine::Preferences& preferences() { return context->preferences; }
    Tamsel::Core::GameSettings& settings() { return context->calls->gameSettings; }
    // Raises the token and steps until the server has answered the registration it sent, if any; the requests
    // the server got.
    std::vector<nlohmann::json> Raise(const std::string& token) {
        push.RaiseToken(token);
        Tamsel::Core::WebCallJsonEngine& engine = *context->calls->engine;
        // A token that is not sent leaves the engine idle, and there is no reply to step for.
        if (engine.HasCallsInProgress()) {
            EXPECT_TRUE(context->calls->RunUntil([&] { return !engine.HasCallsInProgress(); }));
        }
        return Requests();
    }
    // Taking the log also empties it: each call returns only the token requests since the last
    // one, and drops the entries of other routes.
    std::vector<nlohmann::json> Requests() {
        std::vector<nlohmann::json> found;
        for (const auto& entry : server->TakeLog())
            if (entry.value("route", "") == "User/UpdateToken") found.push_back(entry);
        return found;
    }

    static std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> server;
    std::unique_ptr<Tamsel::Core::Tests::CatalogueTestContext> context;
    RecordingPushMessagingService push;
    // Declared last, so destroyed first: it holds pointers to push and to the preferences and
    // settings inside the context.
    std::unique_ptr<PushTokenRegistration> registration;
};

std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> PushTokenTest::server;

TEST_F(PushTokenTest, ATokenIsSentWhenNoneIsRegisteredItChangedOrTheAppWasUpdated) {
    struct Case {
        const char* name;
        std::optional<std::string> storedToken;
        // Written only together with a stored token, so the -1 of the first row is never used.
        float storedVersion;
        float appVersion;
        const char* token;
        bool sent;
    } cases[] = {
        {"first run", std::nullopt, -1.0f, 1.2f, "TOKEN-A", true},
        {"the same token and version", "TOKEN-A", 1.2f, 1.2f, "TOKEN-A", false},
        {"an update from 1.2 to 1.3", "TOKEN-A", 1.2f, 1.3f, "TOKEN-A", true},
        {"a new token of the same version", "TOKEN-A", 1.3f, 1.3f, "TOKEN-B", true},
    };
    for (const Case& c : cases) {
        // Each row starts from empty preferences; otherwise it would inherit the token and version
        // that the row before had stored.
        preferences().DeleteAll();
        if (c.storedToken) {
            preferences().SetString(PushTokenRegistration::LastTokenKey, *c.storedToken);
            preferences().SetFloat(PushTokenRegistration::LastTokenVersionKey, c.storedVersion);
        }
        settings().APP_VERSION = c.appVersion;
        const std::vector<nlohmann::json> requests = Raise(c.token);
        // Fatal on purpose: requests[0] below must exist whenever the row expects a request.
        ASSERT_EQ(requests.size(), c.sent ? 1u : 0u) << c.name;
        // Token and version must match the row whether or not a request went out. In the third row
        // the token stays TOKEN-A while the stored version moves from 1.2 to 1.3.
        EXPECT_EQ(preferences().GetString(PushTokenRegistration::LastTokenKey), c.token) << c.name;
        EXPECT_EQ(preferences().GetFloat(PushTokenRegistration::LastTokenVersionKey, -1.0f), c.appVersion) << c.name;
        if (!c.sent) continue;
        const nlohmann::json& params = requests[0]["params"];
        EXPECT_EQ(params["id_user"], context->player->id_user) << c.name;
        EXPECT_EQ(params["platform"], "ANDROID") << c.name;
        EXPECT_EQ(params["language"], "English") << c.name;
        EXPECT_TRUE(params.contains("token") && params.contains("session")) << c.name;
    }
}

TEST_F(PushTokenTest, ARefusedRegistrationForgetsTheTokenSoThatTheNextIsSentAgain) {
    // Starts as registered with the current version, so that the new token alone is the reason to
    // send.
    preferences().SetString(PushTokenRegistration::LastTokenKey, "TOKEN-A");
    preferences().SetFloat(PushTokenRegistration::LastTokenVersionKey, settings().APP_VERSION);
    // The fault hits one request only: the second Raise below gets a normal answer.
    ASSERT_TRUE(server->Fault({{"route", "User/UpdateToken"}, {"mode", "json"}, {"result", 0}, {"errorCode", 12}}));
    LogCapture log;
    EXPECT_EQ(Raise("TOKEN-B").size(), 1u);
    // The key is gone rather than set back to TOKEN-A, which makes the next token count as the
    // first one.
    EXPECT_FALSE(preferences().HasKey(PushTokenRegistration::LastTokenKey));
    EXPECT_TRUE(log.Contains("the server did not take the push token (error code 12)", LogType::Warning));

    // The same token with the same version would be skipped as unchanged if the refused one had
    // been kept.
    EXPECT_EQ(Raise("TOKEN-B").size(), 1u) << "sent again";
    EXPECT_EQ(preferences().GetString(PushTokenRegistration::LastTokenKey), "TOKEN-B");

    // What is not a token is never sent.
    preferences().DeleteAll();
    // An empty text, one with a space and one of 5000 characters; after each of them the server
    // must have received nothing.
    for (const std::string& bad : {std::string(), std::string("two words"), std::string(5000, 'x')})
        EXPECT_TRUE(Raise(bad).empty());
    EXPECT_FALSE(preferences().HasKey(PushTokenRegistration::LastTokenKey));
}

// A reply after the registration has gone writes nothing.
TEST_F(PushTokenTest, AReplyAfterTheRegistrationHasGoneIsDropped) {
    // Raised directly, because Raise would wait for the reply, and here the registration has to go
    // while the call is still in progress.
    push.RaiseToken("TOKEN-A");
    ASSERT_TRUE(context->calls->engine->HasCallsInProgress());
    registration.reset();
    EXPECT_EQ(push.TokenHandlerCount(), 0u);
    ASSERT_TRUE(context->calls->RunUntil([&] { return !context->calls->engine->HasCallsInProgress(); }));
    // The request did reach the server and was answered; only the handling of the reply is
    // dropped.
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_FALSE(preferences().HasKey(PushTokenRegistration::LastTokenKey));
}

} // namespace
