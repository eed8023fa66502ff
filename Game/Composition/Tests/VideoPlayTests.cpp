// Rewarded videos in the composed game, through the local ad mediation: a "MULTIPLIER" video is watched at the
// next frame, its profit boost is saved and comes back at the next launch, and the analytics files hold the
// video's reports and its impression.

#include "Core/Game/Video/VideoAdSystem.h"
#include "Game/Root/GameSystem.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Game::Testing::PlayTest;

// The video-multiplier widget's side: a watched video adds the boost.
struct MultiplierButton : Video::IVideoEventsListener {
    // The service is held by reference, so it has to outlive the button.
    explicit MultiplierButton(Video::IVideoProfitsService& profits) : profits(profits) {}
    void OnVideoFinished() override {
        answer = "finished";
        profits.OnProfitVideoWatched();
    }
    void OnVideoCanceled() override { answer = "canceled"; }
    void OnVideoError() override { answer = "error"; }
    Video::IVideoProfitsService& profits;
    // Stays empty until one of the three callbacks arrives, which lets the test tell "no answer
    // yet" from each outcome.
    std::string answer;
};

// The calls a local analytics service wrote, each {"call", "args"}.
std::vector<nlohmann::json> Calls(const std::filesystem::path& folder, const std::string& service) {
    // When the service has written no file the stream fails to open, the loop never runs and the
    // list comes back empty, so a missing file shows up as a failed Holds check and not as an
    // exception.
    std::vector<nlohmann::json> calls;
    std::ifstream in(folder / "analytics" / (service + ".jsonl"));
    // One JSON object is expected per line; a line that does not parse throws and fails the test.
    for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line));
    return calls;
}

// True when one single entry has both the call name and the argument; a name from one entry and an
// argument from another do not add up to a match.
bool Holds(const std::vector<nlohmann::json>& calls, const std::string& call, const std::string& key,
           const std::string& value) {
    // The key is tested with contains before it is indexed, because indexing a const json object
    // with a missing key is undefined behaviour.
    for (const auto& c : calls)
        if (c["call"] == call && c["args"].contains(key) && c["args"][key] == value) return true;
    return false;
}

TEST(VideoPlayTest, AMultiplierVideoIsWatchedAtTheNextFrameAndItsBoostIsSavedAndRunsDownAfterAReload) {
    // Declared outside the inner block so that the files of the first launch are still there for
    // the second; the folder goes only when the test ends.
    Platform::Testing::TemporaryFolder folder("brovan_video_play");
    // Shares ownership of the first launch's server, so it survives the end of that PlayTest and
    // the second launch can be given the same one.
    std::shared_ptr<Tamsel::Core::Tests::LocalGameServer> server;
    float saved = 0.0f;
    {
        // The inner block is the first launch: its end destroys the game, leaving only the folder,
        // the server and the saved figure to carry over.
        PlayTest play({.folder = folder.path()});
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        server = play.sharedServer();
        auto& video = play.game()->Resolve<Video::IVideoService>();
        auto& profits = play.game()->Resolve<Video::IVideoProfitsService>();
        ASSERT_TRUE(video.HasVideo()) << "the local mediation has a video once initialised";

        MultiplierButton button(profits);
        video.WatchVideo("MULTIPLIER", button);
        // No frame has run since WatchVideo, so no callback may have come yet. The button must
        // stay alive until the frame that answers it.
        EXPECT_TRUE(button.answer.empty()) << "the video plays in the frame loop";
        play.Run(1);
        EXPECT_EQ(button.answer, "finished");
        EXPECT_FLOAT_EQ(profits.GetProfitsRemainingTime(), 600.0f);
        EXPECT_EQ(video.TotalVideosWatched(), 1);
        EXPECT_EQ(play.project().Resolve<Tamsel::Video::VideoAdSystem>().watchedVideos(), 1);

        // Ten seconds' worth of frames takes the boost from 600 to about 590; the 0.1 tolerance
        // leaves room for frame rounding.
        play.Run(PlayTest::Frames(10));
        EXPECT_NEAR(profits.GetProfitsRemainingTime(), 590.0f, 0.1f) << "it runs down with the frames";
        play.game()->Resolve<Game::GameSystem>().SaveGame(true);
        auto& save = play.game()->Resolve<Tamsel::Save::ISaveService>();
        // Waits until a serialized root with a running boost can be read back. The null checks on
        // the root and on videoProfits also make the unchecked dereferences after the wait valid.
        ASSERT_TRUE(play.WaitUntil([&] {
            auto root = save.GetLastSerializedModel<Game::BrovanGamePersistentModel>();
            return root && root->videoProfits && root->videoProfits->remainingTime > 0.0f;
        }));
        saved = save.GetLastSerializedModel<Game::BrovanGamePersistentModel>()->videoProfits->remainingTime;
        // Looser than the 0.1 used on the live value, since the serialized figure need not belong
        // to the very instant of that reading.
        EXPECT_NEAR(saved, 590.0f, 1.0f);
    }

    // Read after the first game is gone and before the second starts, so the entries can only come
    // from the first launch.
    const auto product = Calls(folder.path(), "product");
    EXPECT_TRUE(Holds(product, "designEvent", "name", "ShowAd:MULTIPLIER:VIDEO"));
    EXPECT_TRUE(Holds(product, "adEvent", "placement", "MULTIPLIER"));
    EXPECT_TRUE(Holds(product, "impression", "adNetwork", "local"));
    EXPECT_TRUE(Holds(Calls(folder.path(), "app-events"), "logAppEvent", "name", "ad_watch"));
    EXPECT_TRUE(Holds(Calls(folder.path(), "secondary"), "logEvent", "name", "ad_impression"));
    EXPECT_TRUE(Holds(Calls(folder.path(), "attribution"), "logAdRevenue", "monetizationNetwork", "local"));

    // Same folder and same server as before: this is the same player coming back, not a new one.
    PlayTest again({.folder = folder.path(), .server = server});
    ASSERT_TRUE(again.Start()) << again.error();
    ASSERT_TRUE(again.RunUntilInGame());
    auto& profits = again.game()->Resolve<Video::IVideoProfitsService>();
    const float loaded = profits.GetProfitsRemainingTime();
    // With 590 saved, the loaded time has to lie above 470 and at most at 590. The range is wide
    // because the time between the launches is not fixed.
    EXPECT_LE(loaded, saved) << "the time away ran it down";
    EXPECT_GT(loaded, saved - 120.0f);
    again.Run(PlayTest::Frames(30));
    // Measured from the loaded value and not from the saved one, so the unknown time away does not
    // enter the sum: 580 loaded, for example, has to read about 550 after 30 seconds.
    EXPECT_NEAR(profits.GetProfitsRemainingTime(), loaded - 30.0f, 0.1f);
    EXPECT_EQ(again.game()->Resolve<Video::IVideoService>().TotalVideosWatched(), 1) << "kept on the device";
}

} // namespace
