/*
 * Tests the analytics steps of the boot at two levels. The first fixture puts single steps on
 * objects of a bare world, hands them their collaborators and compares the calls recorded by the
 * rig's services. The second runs a whole launch against a local game server: an account call
 * fills the profile and the dynamic model, the boot step reads the session count there, and the
 * poll's calls are noted with their game time. In those tests Account has to succeed before Start,
 * and Play then moves the time on.
 */
#include "BaseGame/Analytics/InstallAttributionSystem.h"
#include "BaseGame/Analytics/Tests/AnalyticsRig.h"
#include "BaseGame/Tasks/TaskInitAnalytics.h"
#include "BaseGame/Tasks/TaskInitializeAttribution.h"
#include "BaseGame/Tasks/TaskInstallAttribution.h"
#include "BaseGame/Tasks/TaskStartAttribution.h"
#include "BaseGame/Tasks/TaskTrackAppLaunch.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"
#include "Core/Game/Server/Calls/CallResolveAttribution.h"
#include "Core/Game/Server/Events/CallStartedEvent.h"
#include "Core/Game/Server/Testing/FrameworkGameModels.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Platform/Analytics/LocalAttributionService.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Analytics;
using namespace Tamsel::Analytics::Testing;
using Tamsel::Game::Tasks::TaskInitAnalytics;
using Tamsel::Game::Tasks::TaskInitializeAttribution;
using Tamsel::Game::Tasks::TaskInstallAttribution;
using Tamsel::Game::Tasks::TaskStartAttribution;
using Tamsel::Game::Tasks::TaskTrackAppLaunch;
using Calls = std::vector<std::string>;

// Steps over a world, their collaborators set by hand.
class AnalyticsSteps : public ::testing::Test {
protected:
    // Each call makes a new object, so steps of one type do not share their completion state.
    template <class T>
    T& Step(const char* name) {
        return world.CreateObject(name).AddComponent<T>();
    }

    // The steps keep plain pointers into the rig, so the world that owns them is declared after it
    // and destroyed before it. The folder likewise precedes the preferences whose file lies in it.
    AnalyticsRig rig;
    Platform::Engine::World world;
    Platform::Testing::TemporaryFolder folder{"analytics_steps"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
};

TEST_F(AnalyticsSteps, TheAnalyticsAreInitialisedOnceAndResumedOnEveryReturnToTheApp) {
    auto& step = Step<TaskInitAnalytics>("InitAnalytics");
    step._analytics = &rig.controller;
    // No container injects this step, so the test makes the call itself after setting the
    // controller.
    step.OnInjected();
    step.TryStart();
    EXPECT_TRUE(step.IsCompleted() && step.dontRunAgain);
    EXPECT_TRUE(rig.controller.IsInitialized());
    rig.appEventsService.CompleteInit();
    // The calls made by the initialisation are dropped here, so the comparison after the pause
    // sees only what the return to the app causes.
    rig.ClearCalls();
    auto& events = Platform::Engine::ApplicationEvents::Of(world);
    events.SetPaused(true);
    events.SetPaused(false);
    EXPECT_EQ(Described(rig.appEventsService.Calls()), Calls{"activateApp {}"});
    world.Destroy(step.gameObject());
    // The world is stepped once so that the destruction has taken effect before the app is paused
    // and resumed again.
    world.Step();
    events.SetPaused(true);
    events.SetPaused(false);
    EXPECT_EQ(rig.appEventsService.Calls().size(), 1u) << "not once the step has gone";
}

TEST_F(AnalyticsSteps, AttributionIsInitialisedAndStartedOnceByItsSteps) {
    auto& initialize = Step<TaskInitializeAttribution>("InitializeAttribution");
    auto& start = Step<TaskStartAttribution>("StartAttribution");
    initialize._attribution = &rig.attribution;
    start._analytics = &rig.controller;
    // Both steps are stopped and started twice, yet the list expected below holds each service
    // call once: the second pass must complete without reaching the service again.
    for (int run = 0; run < 2; ++run) {
        initialize.StopTask();
        start.StopTask();
        initialize.TryStart();
        start.TryStart();
        EXPECT_TRUE(initialize.IsCompleted() && start.IsCompleted());
    }
    EXPECT_EQ(Described(rig.attributionService.Calls()),
              (Calls{R"(init {"appId":"com.example.brovan","appKeySet":true})",
                     R"(enableTcfDataCollection {"enabled":true})", "start {}"}));
}

TEST_F(AnalyticsSteps, TheLaunchReportGoesOnceALocalDay) {
    rig.services.preferences->SetString("lpid", "ID-77");
    rig.controller.Initialize();
    rig.ClearCalls();
    // 2026-01-01 23:30 UTC.
    constexpr double lateEvening = 1767225600.0 + 23.5 * 3600.0;
    // Plays one launch at the given UTC time and local offset and returns what was reported. Each
    // launch gets a fresh step, as a new process would, and the step is destroyed before the clock
    // it points to goes out of scope.
    auto launch = [&](double utc, int offset) {
        Platform::Engine::DeviceClock clock(world.time(), utc);
        clock.SetLocalOffsetSeconds(offset);
        auto& step = Step<TaskTrackAppLaunch>("TrackAppLaunch");
        step._analytics = &rig.controller;
        step._gameData = &rig.gameData;
        step._preferences = &preferences;
        step._clock = &clock;
        step.TryStart();
        EXPECT_TRUE(step.IsCompleted());
        world.Destroy(step.gameObject());
        world.Step();
        Calls reported;
        // Product calls are collected before attribution calls, so the result is grouped by
        // service and is not in the order of sending. That is why the expected daily list has the
        // CPU event ahead of the user id, which the step sets first.
        for (const auto& call : rig.productService.Calls()) reported.push_back("product " + call.args);
        for (const auto& call : rig.attributionService.Calls())
            if (call.call != "setAdditionalData") reported.push_back("attribution " + call.args);
        rig.ClearCalls();
        return reported;
    };
    const std::string cpu = std::string(R"(product {"name":"CPU:)") + (sizeof(void*) == 8 ? "64" : "32") + R"(Bits"})";
    // The user id is set at every launch; the reports once a day.
    const std::string userId = R"(attribution {"id":"ID-77"})";
    // The session event carries the application's version as its parameter, read at run time so
    // that the expectation follows the build.
    const Calls daily = {cpu, userId,
                         R"(attribution {"name":"SESSION","values":{"af_param_1":")" +
                             Platform::Engine::Application::version() + R"("}})"};
    EXPECT_EQ(launch(lateEvening, 0), daily);
    EXPECT_EQ(preferences.GetString(TaskTrackAppLaunch::LastReportKey), "2026-01-01");
    // Ten minutes later it is 23:40 on the same date, so only the user id goes out.
    EXPECT_EQ(launch(lateEvening + 600.0, 0), Calls{userId}) << "the same day";
    // An hour east it is the next day already.
    EXPECT_EQ(launch(lateEvening + 600.0, 3600), daily);
    EXPECT_EQ(preferences.GetString(TaskTrackAppLaunch::LastReportKey), "2026-01-02");
    // The game's progress collector is the attribution's from the launch on.
    rig.attribution.SetProgressCollector(nullptr);
    // At 00:45 local time on 2 January the daily report has already gone, so this launch shows
    // that the collector is set even when no report is due.
    launch(lateEvening + 900.0, 3600);
    // The launch helper has just cleared the recorded calls, so call 0 is the first one this event
    // causes, and it must carry the collector's goal.
    rig.attribution.SendEvent(Tamsel::Analytics::DesignEvent("X"));
    EXPECT_NE(rig.attributionService.Calls()[0].args.find(R"("current_goal":"OFFICE_001")"), std::string::npos);
}

// "User/Register" or "User/Login" filling the profile and the dynamic model in place, with the new session.
class CallTestAccount : public Tamsel::Core::CallProfileBase {
public:
    class Factory : public Tamsel::Core::CallCreator<CallTestAccount> {};

    // A new account is a registration until AsLogin turns it into a login, which has to happen
    // before the call is sent.
    CallTestAccount() {
        _command = "User/Register";
        for (const char* name : {"device", "lang", "country", "IDFA", "IDFV"}) AddParameter(name, "test");
    }
    void AsLogin(const std::string& idUser) {
        _command = "User/Login";
        AddParameter("id_user", idUser);
    }

    std::string session;

    // The base's members are described first, so one reply fills the profile as well as the
    // session that Account passes on to the settings.
    static void Describe(Tamsel::Json::Members<CallTestAccount>& m) {
        m.Base<Tamsel::Core::CallProfileBase>();
        m("session", &CallTestAccount::session);
    }
};

// A launch of the game against the local server: the call engine, the profile and the dynamic model, the
// attribution service's local form, and the poll's component. Game time stands still while a call is under way,
// so that the poll's steps fall at whole game seconds whatever the server's pace.
struct Launch {
    explicit Launch(Tamsel::Core::Tests::LocalGameServer& server, const std::filesystem::path& files,
                    double idDelaySeconds = 0.0)
        : calls(server.baseUrl(), "",
                [](Platform::DI::DiContainer& c) {
                    Tamsel::Core::CallFactory::BindCreatorOf<CallTestAccount>(c);
                    Tamsel::Core::CallFactory::BindCreatorOf<Tamsel::Core::CallResolveAttribution>(c);
                    c.BindInterfacesAndSelfTo<Tamsel::Core::Tests::CatalogueDynamicModel>().AsSingle();
                }),
          service(std::make_unique<Platform::Analytics::RecordedCalls>(), &calls.world, files),
          provider(service, rig.attributionSettings, rig.receiver, rig.settings) {
        // Simulates a service that learns its attribution id late; with 0 there is no added delay.
        service.idDelaySeconds = idDelaySeconds;
        user = &calls.container.Resolve<Tamsel::Core::User::UserModel>();
        dynamicModel = &calls.container.Resolve<Tamsel::Core::Game::Base::Model::IGameDynamicModel>();
        system = &calls.world.CreateObject("Attribution").AddComponent<InstallAttributionSystem>();
        system->InjectDependencies(user, dynamicModel, calls.factory, &provider);
        step = &calls.world.CreateObject("InstallAttribution").AddComponent<TaskInstallAttribution>();
        step->_installAttribution = system;
        step->_dynamicModel = dynamicModel;
        // The handler captures this object, so a Launch has to stay where it was built. Filtering
        // by command keeps the register and login calls out of the list, and rounding to whole
        // seconds absorbs the fraction of a frame by which a step of the poll may be late.
        calls.container.Resolve<Tamsel::Kernel::IMessageBusGlobalSubscriber>()
            .SubscribeToGlobalBus<Tamsel::Core::CallStartedEvent>([this](const Tamsel::Core::CallStartedEvent& e) {
                if (e.Call && e.Call->command() == "User/ResolveAttribution")
                    resolves.push_back(static_cast<int>(std::lround(calls.world.time().time() - started)));
            });
    }

    // Registers a new player, or logs in the one given; true once the server has answered.
    bool Account(const std::string& idUser = {}) {
        auto account = calls.Make<CallTestAccount>();
        if (!idUser.empty()) account->AsLogin(idUser);
        // 0 means no answer yet, 1 success and 2 failure. Waiting ends on either answer, and only
        // 1 lets the session be taken over.
        int answered = 0;
        account->Call([&](Tamsel::Core::CallBase&) { answered = 1; }, [&](Tamsel::Core::CallBase&) { answered = 2; });
        if (!calls.RunUntil([&] { return answered != 0; }) || answered != 1) return false;
        calls.settings.SetSession(account->session);
        return true;
    }

    // The attribution service starts, and the boot step decides whether to poll.
    void Start() {
        // The provider is set up before it is started, and the start time is taken right before
        // the step runs, so the noted seconds count from the decision to poll. The account must
        // have been answered by then, since the step treats a missing session count as a first
        // session.
        provider.SetupAndroid();
        provider.StartAnalytics();
        started = calls.world.time().time();
        step->TryStart();
    }

    // Plays the seconds of game time, one frame at a time.
    void Play(double seconds) {
        auto& time = calls.world.time();
        // The end is fixed in game time, so waiting for a reply at time scale 0 does not use up
        // any of the seconds asked for. The last frame may carry the time slightly past the end.
        const double end = time.time() + seconds;
        while (time.time() < end) {
            calls.world.Step();
            if (!calls.engine->HasCallsInProgress()) continue;
            time.SetTimeScale(0.0f);
            EXPECT_TRUE(calls.RunUntil([&] { return !calls.engine->HasCallsInProgress(); }));
            time.SetTimeScale(1.0f);
        }
    }

    // The order of these members matters: the service is built with the world inside calls, and
    // the provider with the service and the rig's settings.
    AnalyticsRig rig;
    Tamsel::Core::Tests::ServerCallsContext calls;
    Platform::Analytics::LocalAttributionService service;
    AttributionAnalyticsProvider provider;
    Tamsel::Core::User::UserModel* user = nullptr;
    Tamsel::Core::Game::Base::Model::IGameDynamicModel* dynamicModel = nullptr;
    InstallAttributionSystem* system = nullptr;
    TaskInstallAttribution* step = nullptr;
    double started = 0.0;
    // The game seconds after the start at which each resolve call went.
    std::vector<int> resolves;
};

class InstallAttribution : public ::testing::Test {
protected:
    // Without arguments the server runs on its own defaults. A server that did not start fails the
    // expectation but is still returned, so the test goes on from there.
    std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> Server(std::vector<std::string> arguments = {}) {
        auto server = std::make_unique<Tamsel::Core::Tests::LocalGameServer>("", std::string(), std::move(arguments));
        EXPECT_TRUE(server->started()) << "the local game server did not start";
        return server;
    }

    Platform::Testing::TemporaryFolder folder{"install_attribution"};
};

TEST_F(InstallAttribution, AskTheServerEvery30SecondsForTheTimeItGivesUntilACampaignComes) {
    struct Case {
        std::string name;
        std::vector<std::string> arguments;
        double idDelaySeconds;
        bool campaignAfterFirstReply;
        std::vector<int> resolves;
    };
    // Attempts fall at 0, 30, 60 and 90 s. With 45 s allowed, 60 is too late, which leaves 0 and
    // 30. With 120 s and an id known after 40 s, the attempts at 0 and 30 have no id to send, so
    // calls go at 60 and 90, and none at 120.
    const std::vector<Case> cases = {
        {"no time", {"--try-to-attribute", "0"}, 0.0, false, {}},
        {"45 s", {"--try-to-attribute", "45"}, 0.0, false, {0, 30}},
        {"120 s, the campaign in the second reply", {}, 0.0, true, {0, 30}},
        {"120 s, the id known after 40 s", {}, 40.0, false, {60, 90}},
    };
    for (const Case& c : cases) {
        auto server = Server(c.arguments);
        // Each case has a folder of its own, so no case finds the attribution files of another.
        Launch launch(*server, folder / c.name, c.idDelaySeconds);
        ASSERT_TRUE(launch.Account()) << c.name;
        launch.Start();
        if (c.campaignAfterFirstReply) {
            // One second is enough for the call at 0 to be answered and too short for the one at
            // 30, so the campaign set now arrives with the second reply and ends the poll.
            launch.Play(1.0);
            ASSERT_EQ(launch.resolves.size(), 1u) << c.name;
            const std::string id = launch.provider.GetAttributionId();
            ASSERT_TRUE(
                server->Control({{"action", "campaign"}, {"attribution_id", id}, {"campaign", "spring"}}).is_object());
        }
        // 200 s reaches well beyond the longest time allowed, so a poll that failed to stop would
        // show up as extra calls.
        launch.Play(200.0);
        EXPECT_EQ(launch.resolves, c.resolves) << c.name;
        EXPECT_FALSE(launch.system->IsPolling()) << c.name;
        if (c.campaignAfterFirstReply) {
            EXPECT_EQ(launch.user->Campaign.value_or(""), "spring");
        }
        // Without a resolve call the server has been told no id, so there is nothing to compare.
        if (!c.resolves.empty()) {
            EXPECT_EQ(launch.user->ServerAttributionId.value_or(""), launch.provider.GetAttributionId()) << c.name;
        }
    }
}

TEST_F(InstallAttribution, ASecondSessionNeverPolls) {
    auto server = Server();
    std::string player;
    {
        // The inner scope ends the first launch before the second begins. Both use the same folder
        // and the same running server, so the second is a later session of the same player on the
        // same device.
        Launch first(*server, folder / "device");
        ASSERT_TRUE(first.Account());
        player = first.user->id_user;
        EXPECT_EQ(first.dynamicModel->GetStatistic("NUM_SESSIONS")->GetIntValue(), 0);
    }
    Launch second(*server, folder / "device");
    ASSERT_TRUE(second.Account(player));
    EXPECT_EQ(second.dynamicModel->GetStatistic("NUM_SESSIONS")->GetIntValue(), 1);
    second.Start();
    EXPECT_TRUE(second.step->IsCompleted());
    EXPECT_FALSE(second.system->IsPolling());
    // A minute would cover the attempts at 0 and 30 s, so an empty list means that no poll was
    // running.
    second.Play(60.0);
    EXPECT_TRUE(second.resolves.empty());
}

} // namespace
