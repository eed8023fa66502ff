/*
 * Checks the start-up steps that preload a video, initialise the video ad system and dispose it,
 * by running them as components in the rig's world. The system is handed to a step before
 * TryStart, and the preload step is then driven frame by frame until it completes, while the init
 * and stop steps complete within TryStart.
 */
#include "Core/Game/Video/TaskInitVideoAds.h"
#include "Core/Game/Video/TaskPreloadVideoAd.h"
#include "Core/Game/Video/TaskStopVideoAds.h"
#include "Core/Game/Video/Testing/VideoAdsRig.h"
#include "Core/Game/Video/VideoAdSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Video;
using Tamsel::Video::Testing::VideoAdsRig;
using Strings = std::vector<std::string>;

TEST(TaskPreloadVideoAd, CompletesAtOnceWithAVideoOrARefusalElseWithTheAnswerOrAfterItsTimeOut) {
    enum class Then { Nothing, Received, NotReceived };
    struct Case {
        const char* name;
        bool available;
        bool enabled;
        Then then;
        // Frames after the start until the step completes.
        int frames;
        // True when the adapter's newest call is "preload"; in the cases settled at once it is
        // still the "initialize" from Start.
        bool preloadAsked;
    };
    for (const Case& c : {
             Case{"a video is there already", true, true, Then::Nothing, 0, false},
             Case{"videos are off", false, false, Then::Nothing, 0, false},
             Case{"the adapter reports a video", false, true, Then::Received, 1, true},
             Case{"the adapter reports none", false, true, Then::NotReceived, 1, true},
             Case{"nobody answers", false, true, Then::Nothing, 300, true},
         }) {
        SCOPED_TRACE(c.name);
        VideoAdsRig rig;
        rig.configuration->video_ads_enabled = c.enabled;
        VideoAdSystem& system = rig.Start();
        rig.adapter().available = c.available;
        auto& step = rig.world.CreateObject("PreloadVideoAd").AddComponent<TaskPreloadVideoAd>();
        step._videoAdSystem = &system;
        step.TryStart();
        int frames = 0;
        // The limit of 400 lies above the 300 frames of the time-out, so a step that never
        // completes fails the comparison below instead of hanging the test.
        while (!step.IsCompleted() && frames < 400) {
            rig.world.Step();
            ++frames;
            // The report comes after the first frame, while the step is already waiting, so it
            // tests the waiting and not the immediate completion.
            if (frames == 1 && c.then == Then::Received) rig.adapter().Received();
            if (frames == 1 && c.then == Then::NotReceived) rig.adapter().NotReceived();
        }
        // The frame count may be off by two either way, so 298 to 302 frames pass for the
        // time-out.
        EXPECT_NEAR(frames, c.frames, 2);
        EXPECT_EQ(rig.adapter().calls.back() == "preload", c.preloadAsked);
        rig.adapter().Received();
        rig.world.Run(2);
        EXPECT_TRUE(step.IsCompleted()) << "a late answer changes nothing";
    }
}

TEST(VideoAdSteps, TheInitStepInitialisesTheSystemAndTheStopStepDisposesIt) {
    VideoAdsRig rig;
    VideoAdSystem& system = rig.Start();
    // Start has already initialised the system once; without clearing, those calls would stand in
    // front of the ones made by the init step.
    rig.adapter().calls.clear();
    auto& init = rig.world.CreateObject("InitVideoAds").AddComponent<TaskInitVideoAds>();
    auto& stop = rig.world.CreateObject("StopVideoAds").AddComponent<TaskStopVideoAds>();
    init._videoAdSystem = &system;
    stop._videoAdSystem = &system;
    init.TryStart();
    stop.TryStart();
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_TRUE(stop.IsCompleted());
    EXPECT_EQ(rig.adapter().calls, (Strings{"userId PLAYER", "initialize", "dispose"}));

    auto& alone = rig.world.CreateObject("NoSystem").AddComponent<TaskInitVideoAds>();
    alone.TryStart();
    EXPECT_TRUE(alone.IsCompleted()) << "without a system the start-up goes on";
}

} // namespace
