/*
 * Drives the mediation ad adapter against recording fakes and compares, as lists of text, what it
 * asked of the ad service, told the video ad system, published on the message bus and sent to
 * analytics. A rig wires the adapter but leaves it uninitialised, so a test calls Initialize,
 * raises the service's events by hand and then reads the lists. The system and published lists
 * grow through a whole test, so later expectations repeat the earlier entries, while the design
 * events are emptied at each reading.
 */
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/InApp/InAppSystem.h"
#include "Core/Game/Messaging/MessageBus.h"
#include "Core/Game/Video/Consent/RecordingConsentService.h"
#include "Core/Game/Video/Mediation/ClosedVideo.h"
#include "Core/Game/Video/Mediation/FailedVideo.h"
#include "Core/Game/Video/Mediation/MediationSettings.h"
#include "Core/Game/Video/Mediation/MediationVideoProvider.h"
#include "Core/Game/Video/Mediation/RewardedVideo.h"
#include "Core/Game/Video/Mediation/StartedVideo.h"
#include "Platform/Ads/RecordingAdMediation.h"
#include "Platform/Analytics/RecordingAppEventsService.h"
#include "Platform/Analytics/RecordingAttributionService.h"
#include "Platform/Analytics/RecordingSecondaryAnalyticsService.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Video;
using namespace Tamsel::Video::Mediation;
using Platform::Analytics::ServiceCall;
using Platform::Engine::LogCapture;
using Strings = std::vector<std::string>;

// The adapter over recording fakes of the mediation, the analytics entry point, the bus, the three services
// that hear impressions and the consent service, with the video ad system's callbacks recorded.
struct MediationRig {
    // The debug flag and the consent status are fixed before the dependencies go in, because
    // Initialize picks its service calls by them. By default the build is not a debug one and
    // consent is obtained.
    explicit MediationRig(bool debugBuild = false, Consent::ConsentStatus status = Consent::ConsentStatus::Obtained)
        : adapter(world.CreateObject("Mediation").AddComponent<MediationVideoProvider>()) {
        consent.status = status;
        MediationVideoProvider::Collaborators c;
        c.service = &service;
        c.settings = &settings;
        c.userId = [] { return std::string("PLAYER"); };
        c.analytics = &analytics;
        c.messageBus = &bus;
        c.appEvents = &appEvents;
        c.secondary = &secondary;
        c.attribution = &attribution;
        c.consent = &consent;
        c.debugBuild = debugBuild;
        adapter.InjectDependencies(std::move(c));
        // The last two callbacks, for the offerwall, stay empty, so an offerwall report would
        // leave no entry in the list.
        adapter.SetCallbacks([this] { system.push_back("received"); }, [this] { system.push_back("notReceived"); },
                             [this](const std::string& provider, bool rewarded) {
                                 system.push_back("finished " + provider + (rewarded ? " rewarded" : " unrewarded"));
                             },
                             [this] { system.push_back("canceled"); }, [this] { system.push_back("failed"); }, {}, {});
        // The four message types share one list, which is what lets a test check their order
        // against each other, such as a reward published after the close.
        bus.Subscribe<StartedVideo>([this](const StartedVideo& e) { published.push_back("StartedVideo " + e.type); });
        bus.Subscribe<ClosedVideo>([this](const ClosedVideo& e) { published.push_back("ClosedVideo " + e.type); });
        bus.Subscribe<RewardedVideo>([this](const RewardedVideo&) { published.push_back("RewardedVideo"); });
        bus.Subscribe<FailedVideo>([this](const FailedVideo&) { published.push_back("FailedVideo"); });
    }

    // The design events sent, "name: category/category...", then forgotten.
    Strings TakeDesignEvents() {
        // The texts are built before the recorder is cleared, since the events are only pointed
        // at. Categories are joined by spaces, so the text does not show where one category ends
        // and the next begins.
        Strings texts;
        for (const auto* e : analytics.EventsOf<Tamsel::Analytics::DesignEvent>()) {
            std::string text = e->Name + ":";
            for (const std::string& category : e->Categories) text += " " + category;
            texts.push_back(text);
        }
        analytics.Clear();
        return texts;
    }

    Platform::Ads::RecordingAdMediation service;
    // The two keys differ, so the expected "init DESKTOP-KEY" shows which one was used, and both
    // contain "KEY", so a single search of the log finds either.
    MediationSettings settings{"ANDROID-KEY", "DESKTOP-KEY"};
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Tamsel::Messaging::MessageBus bus;
    Platform::Analytics::RecordingAppEventsService appEvents;
    Platform::Analytics::RecordingSecondaryAnalyticsService secondary;
    Platform::Analytics::RecordingAttributionService attribution;
    Consent::RecordingConsentService consent;
    Strings system;
    Strings published;
    // Goes first, with the adapter, as scenes go before the services they were given.
    Platform::Engine::World world;
    // Must stay below the world: members are built in the order of declaration, and the
    // constructor binds this reference to a component it adds to an object of that world.
    MediationVideoProvider& adapter;
};

// Each case lists the whole call log in order, so an extra, absent or moved call fails it.
// Obtained consent adds "setConsent true" right after init, while NotRequired and Unknown add
// nothing there. The debug build puts its two calls before the user id is set.
TEST(MediationVideoProvider, InitialisesTheServiceOnceTellingConsentOnlyWhenObtainedAndNeverLoggingTheKey) {
    struct Case {
        bool debugBuild;
        Consent::ConsentStatus status;
        Strings calls;
    };
    for (const Case& c : {
             Case{false,
                  Consent::ConsentStatus::Obtained,
                  {"subscribe", "setClientSideRewardCallbacks true", "setUserId PLAYER", "init DESKTOP-KEY",
                   "setConsent true", "setNetworkStateTracking true"}},
             Case{false,
                  Consent::ConsentStatus::NotRequired,
                  {"subscribe", "setClientSideRewardCallbacks true", "setUserId PLAYER", "init DESKTOP-KEY",
                   "setNetworkStateTracking true"}},
             Case{true,
                  Consent::ConsentStatus::Unknown,
                  {"subscribe", "setClientSideRewardCallbacks true", "setAdaptersDebug true", "validateIntegration",
                   "setUserId PLAYER", "init DESKTOP-KEY", "setNetworkStateTracking true"}},
         }) {
        MediationRig rig(c.debugBuild, c.status);
        LogCapture log;
        // The adapter gets its id during Initialize, so until then it answers None.
        EXPECT_EQ(rig.adapter.AdProvider(), EProvider::None);
        rig.adapter.Initialize();
        rig.adapter.Initialize();
        EXPECT_EQ(rig.service.calls, c.calls) << "the second initialisation only logs";
        EXPECT_EQ(rig.adapter.AdProvider(), EProvider::Mediation);
        EXPECT_TRUE(log.Contains("#Video# The mediation adapter is initialised already"));
        // Holds for every captured line, whatever its level, so no message logged during either
        // initialisation may contain "KEY".
        for (const auto& line : log.Messages()) EXPECT_EQ(line.message.find("KEY"), std::string::npos) << line.message;
    }
}

// A show can fail in two ways: the adapter finds no video and refuses by itself, or the service
// reports an error code. Both end in the failed callback and a design event, whose name tells them
// apart.
TEST(MediationVideoProvider, AShowWithoutAVideoFailsAsNotLoadedAndAServiceFailureIsNamedByItsCode) {
    MediationRig rig;
    rig.adapter.Initialize();
    EXPECT_FALSE(rig.adapter.ShowVideo());
    EXPECT_EQ(rig.system, Strings{"failed"});
    EXPECT_EQ(rig.published, Strings{"FailedVideo"});
    EXPECT_EQ(rig.TakeDesignEvents(), Strings{"VideoNotLoaded: Video FakeMediation Rewarded Video Failed"});
    // The newest call is still the last one made by Initialize, so the refusal was decided before
    // the service was asked to show.
    EXPECT_EQ(rig.service.calls.back(), "setNetworkStateTracking true") << "the service is not asked to show";

    // A code without a name is sent as its digits, so 1022 gives "1022", while 520 is sent as
    // "NoInternetConnection".
    rig.service.RaiseShowFailed(1022);
    rig.service.RaiseShowFailed(520);
    EXPECT_EQ(rig.TakeDesignEvents(), (Strings{"1022: Video FakeMediation Rewarded Video Failed",
                                               "NoInternetConnection: Video FakeMediation Rewarded Video Failed"}));
    // One entry from the refused show and one from each of the two service failures; the list is
    // not emptied in between.
    EXPECT_EQ(rig.system, (Strings{"failed", "failed", "failed"}));
}

// Plays two videos with the reward and the close in opposite orders. The result is settled at the
// close: a reward before it gives a rewarded finish, and one after it comes too late to change the
// answer.
TEST(MediationVideoProvider, AVideoFinishesRewardedOnlyWhenItsRewardCameBeforeItClosed) {
    MediationRig rig;
    rig.adapter.Initialize();
    rig.service.RaiseAvailable();
    EXPECT_TRUE(rig.adapter.IsVideoAvailable());
    EXPECT_EQ(rig.TakeDesignEvents(), Strings{"Received: Videos FakeMediation Rewarded Video"});

    const auto unloads = [&] {
        return Platform::SceneManagement::SceneManager::Of(rig.world).unusedAssetUnloadCount();
    };
    // Read before the show, so the later comparison proves that opening, closing and rewarding one
    // video unload unused assets once in total, not once per event.
    const int before = unloads();
    ASSERT_TRUE(rig.adapter.ShowVideo());
    EXPECT_EQ(rig.service.calls.back(), "showRewardedVideo");
    // The close comes first, so this video finishes unrewarded. The late reward is still published
    // and sent as a design event, but brings no second finish.
    rig.service.RaiseOpened();
    rig.service.RaiseClosed();
    rig.service.RaiseRewarded();
    EXPECT_EQ(unloads(), before + 1);

    // The unavailable report reaches the system as "notReceived". Setting the fake's flag
    // afterwards raises no event, so the next show can succeed only by asking the service again.
    rig.service.RaiseUnavailable();
    rig.service.available = true;
    ASSERT_TRUE(rig.adapter.ShowVideo()) << "the service's own answer counts";
    // This video is never reported as opened, which is why the expected messages and design events
    // hold a single StartedVideo and a single "Opened" for two shows.
    rig.service.RaiseRewarded();
    rig.service.RaiseClosed();
    EXPECT_EQ(rig.system,
              (Strings{"received", "finished Mediation unrewarded", "notReceived", "finished Mediation rewarded"}));
    EXPECT_EQ(rig.published, (Strings{"StartedVideo Rewarded Video", "ClosedVideo Rewarded Video", "RewardedVideo",
                                      "RewardedVideo", "ClosedVideo Rewarded Video"}));
    EXPECT_EQ(rig.TakeDesignEvents(),
              (Strings{"Opened: Video FakeMediation Rewarded Video", "Closed: Video FakeMediation Rewarded Video",
                       "Rewarded: Video FakeMediation Rewarded Video", "Rewarded: Video FakeMediation Rewarded Video",
                       "Closed: Video FakeMediation Rewarded Video"}));
}

// One impression becomes three app events, two secondary events and one attribution call. The
// secondary service fails at first, to show that the other two still get theirs.
TEST(MediationVideoProvider, AnImpressionIsReportedStraightToTheThreeServicesAndAFailingOneStopsNoOther) {
    MediationRig rig;
    rig.adapter.Initialize();
    rig.secondary.failure = "the library threw";
    // The text values all differ, so the expected JSON shows which field each one came from. The
    // revenue of 0.25 is exact in binary and prints without rounding digits.
    Platform::Analytics::AdImpression impression{"unit", "format", "network", "instance", "ES", 0.25, "BID"};
    LogCapture log;
    rig.service.RaiseImpression(impression);

    // Dumping the identifiers as JSON adds the quotes and any escapes, so they can be spliced into
    // the expected text whatever they hold on the machine running the test.
    const std::string idfa = nlohmann::json(Tamsel::Core::InApp::InAppSystem::GetIDFA()).dump();
    const std::string idfv = nlohmann::json(Tamsel::Core::InApp::InAppSystem::GetIDFV()).dump();
    EXPECT_EQ(rig.appEvents.Calls(),
              (std::vector<ServiceCall>{
                  {"logAppEvent", R"({"name":"ad_watch","parameters":{"fb_currency":"USD","Revenue":0.25,)"
                                  R"("Precision":"BID","AdNetwork":"network","Country":"ES","IDFA":)" +
                                      idfa + R"(,"IDFV":)" + idfv + "}}"},
                  {"logAppEvent", R"({"name":"AdClick","parameters":{"fb_ad_type":"unit"}})"},
                  {"logAppEvent", R"({"name":"AdImpression","parameters":{"fb_ad_type":"unit"}})"}}));
    // Two log lines are expected because each event is guarded by itself: the failure on
    // "ad_watch" does not keep "ad_impression" from being tried.
    EXPECT_TRUE(log.Contains("#Video# The secondary analytics service failed on \"ad_watch\": the library threw"));
    EXPECT_TRUE(log.Contains("#Video# The secondary analytics service failed on \"ad_impression\""));
    EXPECT_EQ(rig.attribution.Calls(),
              (std::vector<ServiceCall>{{"logAdRevenue",
                                         R"({"monetizationNetwork":"network","mediationNetwork":"fake_mediation",)"
                                         R"("currency":"USD","revenue":0.25,"additional":{}})"}}));
    EXPECT_TRUE(rig.TakeDesignEvents().empty()) << "past the analytics facade";

    // With the failure lifted, a second impression gets through. The list then holds just its two
    // events, as the failed attempts of the first were not recorded.
    rig.secondary.failure.reset();
    rig.service.RaiseImpression(impression);
    EXPECT_EQ(rig.secondary.Calls(),
              (std::vector<ServiceCall>{
                  {"logEvent", R"({"name":"ad_watch","parameters":{"currency":"USD","value":0.25,"source":"BID",)"
                               R"("aclid":"network","location":"ES","item_id":)" +
                                   idfa + "}}"},
                  {"logEvent", R"({"name":"ad_impression","parameters":{"ad_platform":"fake_platform",)"
                               R"("ad_source":"network","ad_unit_name":"format","ad_format":"instance",)"
                               R"("currency":"USD","value":0.25}})"}}));
}

// The adapter stops listening in two ways, by Dispose and by the destruction of its object, and
// both must end the service events as well as the impressions, which are counted separately.
TEST(MediationVideoProvider, DisposedOrGoneItHearsTheServiceNoMoreAndThePauseIsPassedOnWhileItLives) {
    MediationRig rig;
    rig.adapter.Initialize();
    Platform::Engine::ApplicationEvents::Of(rig.world).SetPaused(true);
    EXPECT_EQ(rig.service.calls.back(), "onApplicationPause true");
    rig.adapter.Dispose();
    EXPECT_EQ(rig.service.SubscriberCount(), 0u);
    EXPECT_EQ(rig.service.impressions.ListenerCount(), 0u);
    // Nothing was raised before the disposal, so empty lists prove that neither event got through.
    rig.service.RaiseAvailable();
    rig.service.RaiseImpression({});
    EXPECT_TRUE(rig.system.empty());
    EXPECT_TRUE(rig.appEvents.Calls().empty());

    rig.adapter.Initialize();
    EXPECT_TRUE(rig.adapter.WasInitialized()) << "a disposed adapter initialises again";
    // Dispose is not called this time: the removal of the object alone has to end both
    // subscriptions.
    rig.world.Destroy(rig.adapter.gameObject());
    rig.world.Step();
    EXPECT_EQ(rig.service.SubscriberCount(), 0u);
    EXPECT_EQ(rig.service.impressions.ListenerCount(), 0u);
    // Had the pause still been passed on, the newest call would be "onApplicationPause false"
    // instead of "unsubscribe".
    Platform::Engine::ApplicationEvents::Of(rig.world).SetPaused(false);
    EXPECT_EQ(rig.service.calls.back(), "unsubscribe");
}

} // namespace
