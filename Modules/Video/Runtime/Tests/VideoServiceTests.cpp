/*
 * Runs the video service against a rig of the ad system, whose adapter answers when a test calls
 * Finished, so a test can look at the state between a request and its answer. The proxy, the
 * analytics and the places that ask write into one trace, which makes the order across them part
 * of each expectation. The stored total and the day's count are checked apart, since a video
 * closed early raises only the second.
 */
#include "Core/Game/Video/Testing/VideoAdsRig.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/VideoProfitsService.h"
#include "Modules/Video/Runtime/Primary/VideoService.h"
#include "Modules/Video/Runtime/Secondary/IVideoAnalyticsService.h"
#include "Modules/Video/Runtime/Secondary/IVideoEventsProxy.h"
#include "Modules/Video/Runtime/Secondary/IVideoNoAdsService.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Video;
using Platform::Engine::LogCapture;
using Tamsel::Video::Testing::VideoAdsRig;
using Strings = std::vector<std::string>;

// What the service's ports and the places that ask hear, in one trace.
struct Trace : IVideoEventsProxy, IVideoAnalyticsService, IVideoNoAdsService {
    void OnVideoStarted() override { heard.push_back("proxy started"); }
    void OnVideoWatched(int today) override { heard.push_back("proxy watched " + std::to_string(today)); }
    void SendMaxVideosAnalytic(const std::string& context) override { heard.push_back("MaxVideos " + context); }
    void SendNoVideosAnalytic(const std::string& context) override { heard.push_back("NoVideos " + context); }
    // The parameter hides the member of the same name: the line shows what the service passed, not
    // the perk as set in the trace.
    void SendShowAdAnalytic(const std::string& context, bool noAds) override {
        heard.push_back("ShowAd " + context + (noAds ? " NO_ADS" : " VIDEO"));
    }
    bool HasUnlockedNoAds() const override { return noAds; }
    // Empties the trace as it returns it, so each expectation covers only what was heard since the
    // last Take.
    Strings Take() { return std::exchange(heard, {}); }

    Strings heard;
    bool noAds = false;
};

// Puts its name before each answer, so that two places asking in one test can be told apart.
struct Place : IVideoEventsListener {
    Place(Trace& trace, std::string name) : trace(&trace), name(std::move(name)) {}
    void OnVideoFinished() override { trace->heard.push_back(name + " finished"); }
    void OnVideoCanceled() override { trace->heard.push_back(name + " canceled"); }
    void OnVideoError() override { trace->heard.push_back(name + " error"); }
    Trace* trace;
    std::string name;
};

// The service gets plain pointers to the rig, the trace and the profits, so these are declared
// before it and are destroyed after it. The threshold is read through the lambda at each call, not
// copied when the service is built.
struct VideoServiceTest : ::testing::Test {
    VideoServiceTest() {
        rig.Start();
        VideoService::Collaborators c;
        c.videoAdSystem = rig.system;
        c.noAds = &trace;
        c.profits = &profits;
        c.proxy = &trace;
        c.analytics = &trace;
        c.noAdsVisible = [this] { return noAdsVisible; };
        c.preferences = &rig.preferences;
        service = std::make_unique<VideoService>(std::move(c));
    }
    // Reads the stored value directly, so a count kept only in the service's memory would not
    // pass.
    int Total() const { return rig.preferences.GetInt(VideoService::TotalVideosWatchedKey); }

    VideoAdsRig rig;
    Trace trace;
    VideoProfitsService profits;
    int noAdsVisible = 10;
    std::unique_ptr<VideoService> service;
    Place button{trace, "button"};
};

// The proxy is absent from the trace: with no video to play there is no audio to mute. The
// adapter's last call is still the one from its start.
TEST_F(VideoServiceTest, TheNoAdsPerkAnswersAtOnceAsWatchedWithoutAVideoAndCountsNothing) {
    trace.noAds = true;
    service->WatchVideo("MULTIPLIER", button);
    EXPECT_EQ(trace.Take(), (Strings{"ShowAd MULTIPLIER NO_ADS", "button finished"}));
    EXPECT_EQ(rig.adapter().calls.back(), "initialize") << "no video is shown";
    EXPECT_EQ(Total(), 0);
    EXPECT_EQ(rig.system->watchedVideos(), 0);
    EXPECT_FALSE(service->HasNoAdsVisible()) << "the perk is owned";
}

// The answer goes to the analytics, then the proxy, then the place. The proxy hears the day's
// count, so the canceled second video gives it 2 while the stored total stays at 1, and no ShowAd
// is sent.
TEST_F(VideoServiceTest, AWatchedVideoIsCountedAndReportedAndACanceledOneLeavesTheCount) {
    service->WatchVideo("TIME_BUILDING", button);
    EXPECT_EQ(trace.Take(), Strings{"proxy started"});
    EXPECT_TRUE(service->IsVideoUnderWay());
    rig.adapter().Finished(true);
    EXPECT_EQ(trace.Take(), (Strings{"ShowAd TIME_BUILDING VIDEO", "proxy watched 1", "button finished"}));
    EXPECT_EQ(Total(), 1);

    service->WatchVideo("VIP", button);
    rig.adapter().Finished(false);
    EXPECT_EQ(trace.Take(), (Strings{"proxy started", "proxy watched 2", "button canceled"}));
    EXPECT_EQ(Total(), 1) << "closed before its reward";
    EXPECT_EQ(rig.system->watchedVideos(), 2) << "but it counts toward the day's cap";
}

// The threshold is 10 and counts itself: 9 stored videos hide the offer and the tenth shows it.
// Owning the perk hides it again, though the total is still 10.
TEST_F(VideoServiceTest, TheNoAdsOfferShowsFromTheConfiguredCountOfWatchedVideosUntilThePerkIsOwned) {
    rig.preferences.SetInt(VideoService::TotalVideosWatchedKey, 9);
    EXPECT_FALSE(service->HasNoAdsVisible());
    service->WatchVideo("VIP", button);
    rig.adapter().Finished(true);
    EXPECT_EQ(service->TotalVideosWatched(), 10);
    EXPECT_TRUE(service->HasNoAdsVisible());
    trace.noAds = true;
    EXPECT_TRUE(service->HasNoAds());
    EXPECT_FALSE(service->HasNoAdsVisible());
}

// The rig starts at 2 watched, so the unrewarded video makes 3 and uses up the day. The next
// request is refused with the count still at 3, but the proxy hears both start and end, as
// otherwise the audio would stay muted.
TEST_F(VideoServiceTest, TheDaysLastVideoClosedUnrewardedAndARefusalForTheCapSendMaxVideos) {
    rig.system->SetWatchedVideos(2);
    service->WatchVideo("MULTIPLIER", button);
    rig.adapter().Finished(false);
    EXPECT_EQ(trace.Take(), (Strings{"proxy started", "MaxVideos MULTIPLIER", "proxy watched 3", "button canceled"}));
    service->WatchVideo("VIP", button);
    EXPECT_EQ(trace.Take(), (Strings{"proxy started", "MaxVideos VIP", "proxy watched 3", "button canceled"}))
        << "refused at once, the audio back";
    // A refusal answered within WatchVideo must also clear the flag, or later requests would be
    // canceled as if a video were still playing.
    EXPECT_FALSE(service->IsVideoUnderWay());
}

TEST_F(VideoServiceTest, ARequestWhileAVideoIsUnderWayIsCanceledAtOnceAndTheFirstKeepsItsAnswerAndContext) {
    Place other{trace, "other"};
    service->WatchVideo("MULTIPLIER", button);
    service->WatchVideo("VIP", other);
    EXPECT_EQ(trace.Take(), (Strings{"proxy started", "other canceled"})) << "the proxy is left alone";
    EXPECT_EQ(std::count(rig.adapter().calls.begin(), rig.adapter().calls.end(), "show"), 1);
    rig.adapter().Finished(true);
    EXPECT_EQ(trace.Take(), (Strings{"ShowAd MULTIPLIER VIDEO", "proxy watched 1", "button finished"}));
    // HasVideo takes no context, so it reports under the last one accepted. VIP was turned away
    // and must not have replaced MULTIPLIER.
    EXPECT_FALSE(service->HasVideo());
    EXPECT_EQ(trace.Take(), Strings{"NoVideos MULTIPLIER"}) << "the context of the request that was taken";
}

// Three late answers, each with less left to receive it. With only the place gone, the video is
// still counted and reported and the proxy told; after Dispose nothing is counted or sent, so the
// total stays at 1; once the service is destroyed, the answer must be dropped without touching it.
TEST_F(VideoServiceTest, AnAnswerAfterDisposeOrToAPlaceThatIsGoneIsDroppedAndLogged) {
    {
        Place gone{trace, "gone"};
        service->WatchVideo("VIP", gone);
    }
    LogCapture log;
    rig.adapter().Finished(true);
    EXPECT_EQ(trace.Take(), (Strings{"proxy started", "ShowAd VIP VIDEO", "proxy watched 1"}));
    EXPECT_TRUE(log.Contains("#Video# The place that asked for the video for VIP is gone: its answer is dropped"));

    service->WatchVideo("VIP", button);
    service->Dispose();
    rig.adapter().Finished(true);
    EXPECT_EQ(trace.Take(), Strings{"proxy started"});
    EXPECT_TRUE(log.Contains("#Video# The answer to the video for VIP came after the video service was disposed"));
    EXPECT_EQ(Total(), 1);

    service->WatchVideo("VIP", button);
    service.reset();
    rig.adapter().Finished(true);
    EXPECT_TRUE(log.Contains("came after the video service went: dropped"));
}

// The other collaborators stay empty as well, so the place is the only one to write in the trace.
// One video gives 600 seconds and the service passes its tick on to the profits: 600 - 100 = 500.
TEST_F(VideoServiceTest, WithoutAVideoAdSystemEveryRequestIsCanceledAndTheBoostStillRunsDown) {
    VideoService::Collaborators c;
    c.profits = &profits;
    VideoService alone(std::move(c));
    alone.WatchVideo("VIP", button);
    EXPECT_EQ(trace.Take(), Strings{"button canceled"});
    EXPECT_FALSE(alone.HasVideo());
    profits.OnProfitVideoWatched();
    alone.Tick(100.0f);
    EXPECT_FLOAT_EQ(profits.GetProfitsRemainingTime(), 500.0f);
}

} // namespace
