/*
 * Drives the local ad mediation frame by frame and compares what a subscriber hears, turned into
 * short texts, with an expected sequence. The fixture puts rewarded-video events and ad
 * impressions into one list, so their order relative to each other is checked too. A test calls
 * Init or ShowRewardedVideo, steps the world to let the events through, then takes what was heard.
 * The last test checks the subscriber list through a recording mediation, whose events are raised
 * by hand.
 */
#include "Platform/Ads/IRewardedVideoEvents.h"
#include "Platform/Ads/LocalAdMediation.h"
#include "Platform/Ads/RecordingAdMediation.h"
#include "Platform/Analytics/AdImpressionFeed.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Platform::Ads;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Strings = std::vector<std::string>;

// Each event becomes a text, so a whole sequence compares in one EXPECT_EQ; the error code is part
// of it, as in "showFailed 509".
struct Heard : IRewardedVideoEvents {
    void OnShowFailed(int errorCode) override { events.push_back("showFailed " + std::to_string(errorCode)); }
    void OnOpened() override { events.push_back("opened"); }
    void OnClosed() override { events.push_back("closed"); }
    void OnRewarded() override { events.push_back("rewarded"); }
    void OnAvailable() override { events.push_back("available"); }
    void OnUnavailable() override { events.push_back("unavailable"); }
    // Empties the list as it returns it, so the next check sees just the events heard since this
    // one.
    Strings Take() { return std::exchange(events, {}); }
    Strings events;
};

struct LocalMediation {
    // The members are built before this body runs, so the file is written after `ads` has been
    // given its path: the cases below hold because the settings are read later than construction.
    // Without settings the folder has no such file.
    explicit LocalMediation(std::optional<std::string> settings = std::nullopt) {
        if (settings) folder.Write("mediation.json", *settings);
        impressions.Subscribe([this](const Platform::Analytics::AdImpression& impression) {
            // std::to_string prints a double with six decimals, hence the "0.000000" in the
            // expected texts.
            heard.events.push_back("impression " + impression.adNetwork + " " + std::to_string(impression.revenueUsd));
        });
        ads.Subscribe(heard);
    }

    // The order matters: `ads` is built from the world, the feed and a path in the folder, so
    // these three stand before it and are destroyed after it.
    Platform::Testing::TemporaryFolder folder{"local_ads"};
    Platform::Engine::World world;
    Platform::Analytics::AdImpressionFeed impressions;
    LocalAdMediation ads{world, impressions, folder / "mediation.json"};
    Heard heard;
};

TEST(LocalAdMediation, AVideoIsAvailableAfterInitAndAShowPlaysAtTheNextFrameToItsRewardThenLoadsAnother) {
    LocalMediation m;
    m.ads.Init("");
    EXPECT_FALSE(m.ads.IsRewardedVideoAvailable()) << "events come from the frame loop";
    m.world.Step();
    EXPECT_EQ(m.heard.Take(), Strings{"available"});
    ASSERT_TRUE(m.ads.IsRewardedVideoAvailable());

    LogCapture log;
    m.ads.ShowRewardedVideo();
    EXPECT_TRUE(m.heard.events.empty());
    EXPECT_FALSE(m.ads.IsRewardedVideoAvailable()) << "the video is taken";
    m.world.Step();
    EXPECT_EQ(m.heard.Take(), (Strings{"opened", "impression local 0.000000", "rewarded", "closed", "unavailable"}));
    EXPECT_TRUE(log.Contains("#Ads# A rewarded video plays: watched to its reward", LogType::Log));
    m.world.Step();
    // No call asks for this video: the frame after the show brings it.
    EXPECT_EQ(m.heard.Take(), Strings{"available"});
}

TEST(LocalAdMediation, TheSettingsFileChoosesTheOutcomeAndABadOneIsLoggedAndReadAsAReward) {
    // `afterInit` and `show` are what is heard in the frame after Init and in the frame after the
    // show; `refused` is whether an error about the settings is logged.
    struct Case {
        const char* settings;
        Strings afterInit;
        Strings show;
        bool refused;
    };
    const Strings watched{"opened", "impression local 0.000000", "rewarded", "closed", "unavailable"};
    for (const Case& c : {
             // A failed show gives neither an opened, a closed nor an impression, but the video is
             // still used up. With "never" there is no video to use up, so the show fails with 509
             // and no second "unavailable" follows. The "// about" key passes without an error,
             // while an unknown key, an unknown outcome, a code given as text or a top level that
             // is no object is refused.
             Case{R"({"outcome": "close"})",
                  {"available"},
                  {"opened", "impression local 0.000000", "closed", "unavailable"},
                  false},
             Case{R"({"outcome": "fail", "errorCode": 520})", {"available"}, {"showFailed 520", "unavailable"}, false},
             Case{R"({"outcome": "never"})", {"unavailable"}, {"showFailed 509"}, false},
             Case{R"({"// about": "a note", "outcome": "reward"})", {"available"}, watched, false},
             Case{R"({"outcome": "sometimes"})", {"available"}, watched, true},
             Case{R"({"errorCode": "520"})", {"available"}, watched, true},
             Case{R"({"mode": "close"})", {"available"}, watched, true},
             Case{R"(["close"])", {"available"}, watched, true},
             Case{"not json", {"available"}, watched, true},
         }) {
        SCOPED_TRACE(c.settings);
        LocalMediation m(c.settings);
        // Capturing starts before Init, so an error logged while the settings are read is seen.
        LogCapture log;
        m.ads.Init("KEY");
        m.world.Step();
        EXPECT_EQ(m.heard.Take(), c.afterInit);
        m.ads.ShowRewardedVideo();
        m.world.Step();
        EXPECT_EQ(m.heard.Take(), c.show);
        EXPECT_EQ(log.Contains("#Ads# The ad settings", LogType::Error), c.refused);
        EXPECT_FALSE(log.Contains("KEY")) << "the app key is never logged";
    }
}

TEST(LocalAdMediation, ASettingsPathThatIsNoRegularFileIsReadAsARewardAndAGoneServiceRaisesNothing) {
    Heard heard;
    {
        LocalMediation m;
        // A folder under the settings' name: the path exists but cannot be read as a file.
        std::filesystem::create_directory(m.folder / "mediation.json");
        LogCapture log;
        int code = 0;
        EXPECT_EQ(m.ads.ReadOutcome(code), LocalAdMediation::Outcome::Reward);
        EXPECT_TRUE(log.Contains("it is not a regular file", LogType::Error));
    }
    Platform::Engine::World world;
    Platform::Analytics::AdImpressionFeed impressions;
    auto ads = std::make_unique<LocalAdMediation>(world, impressions, "");
    ads->Subscribe(heard);
    ads->Init("");
    // The service goes away between Init and the first frame, when its first event is still due;
    // running the world afterwards must not reach the subscriber.
    ads.reset();
    world.Run(3);
    EXPECT_TRUE(heard.events.empty());
}

TEST(LocalAdMediation, AShowWithoutAVideoFailsAtTheNextFrameWithNoAdsToShow) {
    LocalMediation m;
    // Init is left out, so no video has been loaded.
    m.ads.ShowRewardedVideo();
    m.world.Step();
    EXPECT_EQ(m.heard.Take(), Strings{"showFailed 509"});
}

TEST(RewardedVideoSubscribers, ASubscriberRemovedDuringAnEventIsNotCalledAgain) {
    RecordingAdMediation ads;
    Heard first;
    struct Leaver : Heard {
        RecordingAdMediation* ads = nullptr;
        Heard* other = nullptr;
        // Removes the other subscriber in the middle of the delivery, while that one is still
        // waiting for its turn.
        void OnOpened() override {
            Heard::OnOpened();
            ads->Unsubscribe(*other);
        }
    } leaver;
    leaver.ads = &ads;
    leaver.other = &first;
    // The leaver has to subscribe first: in the other order `first` would have heard "opened"
    // before it was removed.
    ads.Subscribe(leaver);
    ads.Subscribe(first);
    // The repeated call must not add an entry, so the count below stays at 2.
    ads.Subscribe(first);
    EXPECT_EQ(ads.SubscriberCount(), 2u);
    ads.RaiseOpened();
    ads.RaiseClosed();
    EXPECT_EQ(leaver.events, (Strings{"opened", "closed"}));
    EXPECT_TRUE(first.events.empty());
}

} // namespace
