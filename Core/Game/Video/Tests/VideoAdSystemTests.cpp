/*
 * Checks the rules of the video ad system: the daily cap, the provider order, and that a show or
 * preload request is answered once, whatever the adapters report. Requests go in through the
 * system, reports come from the fake adapters, and the answers, analytics events and watched count
 * are then compared. Start stands for a new launch: it replaces the system and the adapters the
 * rig hands out, while preferences and clock carry on.
 */
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Video/Testing/VideoAdsRig.h"
#include "Core/Game/Video/VideoAdSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Video;
using Tamsel::Video::Testing::VideoAdsRig;
using Strings = std::vector<std::string>;

// Every answer a callback gets, in order.
struct Answers {
    // The callback points back at this object, so it may run only while the object lives. The name
    // tells apart the answers of several requests, as in "first true" and "second false".
    VideoAdSystem::Callback Next(std::string name = "show") {
        return [this, name](bool value) { heard.push_back(name + (value ? " true" : " false")); };
    }
    // Leaves the list empty, so the next check sees only the answers that came since.
    Strings Take() { return std::exchange(heard, {}); }
    Strings heard;
};

// Fills the cap of 3, then moves the clock across midnight with a new launch at each stop.
TEST(VideoAdSystem, TheDailyCapRefusesTheFourthShowAndANewUtcDayResetsTheCountAtTheNextLaunch) {
    VideoAdsRig rig;
    Answers answers;
    VideoAdSystem& system = rig.Start();
    for (int video = 0; video < 3; ++video) {
        // Videos 0 and 2 are rewarded and video 1 is not, yet the count reaches 3.
        system.ShowVideo("MULTIPLIER", answers.Next());
        rig.adapter().Finished(video != 1);
    }
    EXPECT_EQ(answers.Take(), (Strings{"show true", "show false", "show true"})) << "an unrewarded close counts too";
    EXPECT_EQ(system.watchedVideos(), 3);
    EXPECT_TRUE(system.IsMaxWatchedVideosReached());
    // With a video ready at the adapter, only the cap can make the system answer that none is
    // available.
    rig.adapter().available = true;
    EXPECT_FALSE(system.IsVideoAvailable()) << "capped";
    // Drops the events of the three shows, so that the next check sees only the refused one.
    rig.TakeVideoEvents();
    system.ShowVideo("VIP", answers.Next());
    EXPECT_EQ(answers.Take(), Strings{"show false"});
    // The text ends in a space because the provider is empty: the cap refuses the show before an
    // adapter is chosen.
    EXPECT_EQ(rig.TakeVideoEvents(), Strings{"MaxVideos VIP "});
    system.PreloadVideo(answers.Next("preload"));
    EXPECT_EQ(answers.Take(), Strings{"preload false"});

    rig.clock.now += 3600;
    EXPECT_EQ(rig.Start().watchedVideos(), 3) << "the same UTC day";
    // The clock starts at 1700000000, which is 80000 seconds into its UTC day, so an hour more
    // stays inside it. Division drops the remainder, giving day 19675, and the next midnight is
    // 19676 * 86400 = 1700006400. One second earlier the count is still 3; at that very second it
    // is 0.
    const int midnight = (rig.clock.now / 86400 + 1) * 86400;
    rig.clock.now = midnight - 1;
    EXPECT_EQ(rig.Start().watchedVideos(), 3);
    rig.clock.now = midnight;
    VideoAdSystem& nextDay = rig.Start();
    EXPECT_EQ(nextDay.watchedVideos(), 0);
    EXPECT_EQ(rig.preferences.GetInt(VideoAdSystem::ResetDateKey), midnight);
    nextDay.ShowVideo("VIP", answers.Next());
    EXPECT_EQ(rig.adapter().calls.back(), "show");
}

TEST(VideoAdSystem, TheProviderOrderKeepsTheKnownNamesAndAsksOnlyTheAdaptersItNames) {
    // The adapters are added in the reverse of the configured order, so a show that reaches the
    // mediation first proves that the order decides, not the position in the list.
    VideoAdsRig rig({EProvider::DirectNetwork, EProvider::Mediation});
    rig.configuration->video_ad_providers_order = {"Mediation", "NoSuchNetwork", "DirectNetwork"};
    VideoAdSystem& system = rig.Start();
    EXPECT_EQ(system.AdProvidersOrder(), (std::vector<EProvider>{EProvider::Mediation, EProvider::DirectNetwork}));
    EXPECT_EQ(rig.adapter(0).calls, (Strings{"userId PLAYER", "initialize"}));

    Answers answers;
    system.ShowVideo("VIP", answers.Next());
    EXPECT_EQ(rig.adapter(1).calls.back(), "show");
    // The two calls are those of its initialisation.
    EXPECT_EQ(rig.adapter(0).calls.size(), 2u) << "the mediation took the show first";

    // The order now names only the mediation while the one adapter present is another, so there is
    // nobody to ask. The earlier show was never finished and has left no answer, so the single
    // "show false" belongs to the new launch.
    rig.configuration->video_ad_providers_order = {"Mediation"};
    rig.adapterIds = {EProvider::DirectNetwork};
    VideoAdSystem& unnamed = rig.Start();
    unnamed.ShowVideo("VIP", answers.Next());
    EXPECT_EQ(answers.Take(), Strings{"show false"}) << "an order naming no adapter present ends the show at once";
    EXPECT_FALSE(unnamed.IsShowingVideo());
    EXPECT_EQ(rig.adapter().calls, (Strings{"userId PLAYER", "initialize"}));
}

// Runs each case on a fresh rig, then compares answers, events and watched count. Whatever the
// reports, a show request gets one answer and the system ends up free for the next show.
TEST(VideoAdSystem, EveryShowIsAnsweredOnce) {
    struct Case {
        // A plain function pointer, so the lambdas in the table cannot capture and get the rig,
        // the system and the answers as arguments.
        const char* name;
        // What the adapters do with the show, and then what they report.
        void (*run)(VideoAdsRig& rig, VideoAdSystem& system, Answers& answers);
        Strings answers;
        Strings events;
        int watched;
    };
    const Case cases[] = {
        {"a second show while one plays is refused and the first keeps its context and answer",
         [](VideoAdsRig& rig, VideoAdSystem& system, Answers& answers) {
             // The second request is refused on the spot, so its answer comes first; the finish
             // then belongs to "MULTIPLIER", not to "VIP".
             system.ShowVideo("MULTIPLIER", answers.Next("first"));
             system.ShowVideo("VIP", answers.Next("second"));
             rig.adapter().Finished(true);
         },
         {"second false", "first true"},
         {"Saw MULTIPLIER Mediation"},
         1},
        {"no adapter takes the show",
         [](VideoAdsRig& rig, VideoAdSystem& system, Answers& answers) {
             // The refused show sends no event and must release the system, or the second request
             // would be turned away as well.
             rig.adapter().acceptsShow = false;
             system.ShowVideo("VIP", answers.Next());
             rig.adapter().acceptsShow = true;
             system.ShowVideo("VIP", answers.Next("again"));
             rig.adapter().Finished(true);
         },
         {"show false", "again true"},
         {"Saw VIP Mediation"},
         1},
        {"an adapter that fails while it is asked declines, and the next one shows",
         [](VideoAdsRig& rig, VideoAdSystem& system, Answers& answers) {
             // The failure is raised while the adapter is still being asked, so it must not end
             // the request: the only answer is the true one from the second adapter.
             rig.adapter(0).acceptsShow = false;
             rig.adapter(0).failsWhenRefused = true;
             system.ShowVideo("VIP", answers.Next());
             rig.adapter(1).Finished(true);
         },
         {"show true"},
         {"Saw VIP DirectNetwork"},
         1},
        {"not received during the show, then finished",
         [](VideoAdsRig& rig, VideoAdSystem& system, Answers& answers) {
             // The "not received" report already answers the show with false. The finish after it
             // brings no second answer, but still counts as watched and sends its event.
             system.ShowVideo("VIP", answers.Next());
             rig.adapter().NotReceived();
             rig.adapter().Finished(true);
         },
         {"show false"},
         {"NoVideos  ", "Saw VIP Mediation"},
         1},
        {"canceled, then failed",
         [](VideoAdsRig& rig, VideoAdSystem& system, Answers& answers) {
             // The cancel answers the show and sends the event; the failure after it finds no show
             // to end and adds nothing. A canceled video does not count as watched.
             system.ShowVideo("TIME_BUILDING", answers.Next());
             rig.adapter().Canceled();
             rig.adapter().Failed();
         },
         {"show false"},
         {"Cancelled TIME_BUILDING "},
         0},
        {"disposed while it plays",
         [](VideoAdsRig&, VideoAdSystem& system, Answers& answers) {
             // Disposal answers the waiting show with false, so its caller is not left hanging,
             // and sends no event.
             system.ShowVideo("VIP", answers.Next());
             system.Dispose();
         },
         {"show false"},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of adapters hangs on the words "next one" in the case name. If they are
        // reworded, the rig gets one adapter and adapter(1) throws.
        const bool twoAdapters = std::string(c.name).find("next one") != std::string::npos;
        VideoAdsRig rig(twoAdapters ? std::vector<EProvider>{EProvider::Mediation, EProvider::DirectNetwork}
                                    : std::vector<EProvider>{EProvider::Mediation});
        VideoAdSystem& system = rig.Start();
        Answers answers;
        c.run(rig, system, answers);
        EXPECT_EQ(answers.Take(), c.answers);
        EXPECT_EQ(rig.TakeVideoEvents(), c.events);
        EXPECT_EQ(system.watchedVideos(), c.watched);
        EXPECT_FALSE(system.IsShowingVideo());
    }
}

// The caller and the analytics follow different rules: the first report answers the caller, while
// "NoVideos" waits until both adapters have reported none.
TEST(VideoAdSystem, APreloadIsAnsweredOnceByTheFirstReportAndReportsAvailabilityOncePerPreload) {
    VideoAdsRig rig({EProvider::Mediation, EProvider::HouseAds});
    VideoAdSystem& system = rig.Start();
    Answers answers;
    system.PreloadVideo(answers.Next("preload"));
    EXPECT_EQ(rig.adapter(1).calls.back(), "preload");
    rig.adapter(0).NotReceived();
    EXPECT_EQ(answers.Take(), Strings{"preload false"});
    EXPECT_TRUE(rig.TakeVideoEvents().empty()) << "one adapter of two has answered";
    rig.adapter(1).NotReceived();
    EXPECT_EQ(rig.TakeVideoEvents(), Strings{"NoVideos  "});

    system.PreloadVideo(answers.Next("preload"));
    // Both adapters report a video, yet there is one answer and one "Available" event for this
    // preload.
    rig.adapter(0).Received();
    rig.adapter(1).Received();
    EXPECT_EQ(answers.Take(), Strings{"preload true"});
    EXPECT_EQ(rig.TakeVideoEvents(), Strings{"Available  "});

    // Only the second adapter has a video, which is enough for the system to have one.
    rig.adapter(1).available = true;
    EXPECT_TRUE(system.IsVideoAvailable());
    system.Dispose();
    EXPECT_EQ(rig.adapter(0).calls.back(), "dispose");
}

TEST(VideoAdSystem, VideosOffAnswerEveryRequestFalseAtOnceWithoutAskingAnAdapter) {
    VideoAdsRig rig;
    rig.configuration->video_ads_enabled = false;
    VideoAdSystem& system = rig.Start();
    Answers answers;
    system.PreloadVideo(answers.Next("preload"));
    system.ShowVideo("VIP", answers.Next());
    EXPECT_EQ(answers.Take(), (Strings{"preload false", "show false"}));
    // These are the calls of Start alone, so neither request reached the adapter.
    EXPECT_EQ(rig.adapter().calls, (Strings{"userId PLAYER", "initialize"}));

    // The system gets the configuration through a function that reads this member, so clearing it
    // takes effect without a new launch.
    rig.configuration = nullptr;
    system.ShowVideo("VIP", answers.Next());
    EXPECT_EQ(answers.Take(), Strings{"show false"}) << "no game data: no videos";
}

TEST(VideoAdSystem, AnOfferwallReportIsADesignEventInItsCategory) {
    VideoAdsRig rig;
    VideoAdSystem& system = rig.Start();
    bool opened = false;
    // The fake refuses to open an offerwall, so the result is false, yet the callback stays set
    // and the report raised below still reaches it.
    EXPECT_FALSE(system.ShowOfferwall([&] { opened = true; }, {}));
    rig.adapter().OfferwallOpened();
    EXPECT_TRUE(opened);
    const auto events = rig.analytics.EventsOf<Tamsel::Analytics::DesignEvent>();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->Name, "OfferwallOpened");
    EXPECT_EQ(events[0]->Categories, Strings{"Offerwall"});
}

} // namespace
