/*
 * Checks the game's side of watching videos: muting, the no-ads button, the no-ads perk with its
 * analytics, and the header refresh. The fixture binds real and recording services in a container,
 * lets the installer add the video ports, and builds a real video service on top of them. Tests
 * then start videos through that service, or call a port directly, and read the outcome from the
 * recorders. Ads end when a test tells the fake adapter so.
 */
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Video/Testing/VideoAdsRig.h"
#include "Game/Audio/DefaultMusicService.h"
#include "Game/Audio/DefaultSoundService.h"
#include "Game/UI/DefaultBrovanUISystem.h"
#include "Game/UI/IMainMenuController.h"
#include "Game/Video/VideoGameInstaller.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Modules/Video/Runtime/Primary/VideoService.h"
#include "Modules/Video/Runtime/Secondary/IVideoEventsProxy.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "Platform/DI/DiContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Video;
using Tamsel::Video::Testing::VideoAdsRig;
using Strings = std::vector<std::string>;

// A manager service reduced to a list of ids: HireManager adds to it and HasManager searches it,
// while the remaining methods do nothing or return empty values. Hiring an id twice stores it
// twice, which does not change the answer.
struct HeldManagers : Tamsel::Managers::IManagerService {
    void Initialize() override {}
    void InitializeScene(Tamsel::Managers::IManagersView&) override {}
    void Dispose() override {}
    void Load(const Tamsel::Managers::ManagerServicePersistentModel&) override {}
    Tamsel::Managers::ManagerServicePersistentModel Save() const override { return {}; }
    void HireManager(const std::string& id) override { held.push_back(id); }
    void FireManager(const std::string&) override {}
    float GetUnlockedManagerBonusByType(const std::string&) const override { return 0.0f; }
    int GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
    float GetManagerMaxBonusByType(const std::string&) const override { return 0.0f; }
    bool HasManager(const std::string& id) const override {
        return std::find(held.begin(), held.end(), id) != held.end();
    }
    Strings held;
};

// Counts the no-ads refreshes, the one call the tests look at.
struct MainMenu : Tamsel::Brovan::Game::UI::IMainMenuController {
    bool IsVisible() const override { return true; }
    void Refresh() override {}
    void RefreshQuestButton() override {}
    void RefreshNoAdsButton() override { ++noAdsRefreshes; }
    int noAdsRefreshes = 0;
};

// The place that asks for a video; it keeps the outcomes in the order they arrive, so a double or
// wrong answer shows up in the comparison.
struct Place : IVideoEventsListener {
    void OnVideoFinished() override { heard.push_back("finished"); }
    void OnVideoCanceled() override { heard.push_back("canceled"); }
    void OnVideoError() override { heard.push_back("error"); }
    Strings heard;
};

// The game's video ports as their installer binds them, over the game's audio, main menu, header, managers and
// analytics, with the video service over a video ad system of fake adapters.
struct VideoGame : ::testing::Test {
    // The music and sound are bound before the installer runs, because the events proxy looks them
    // up once, in its constructor, and would do without them if they were missing.
    VideoGame() {
        container.Bind<Tamsel::Brovan::Game::Audio::IMusicService>().FromInstance(music);
        container.Bind<Tamsel::Core::Audio::ISoundService>().FromInstance(sound);
        container.Bind<Tamsel::Brovan::Game::UI::IMainMenuController>().FromInstance(mainMenu);
        container.Bind<Tamsel::Brovan::Game::UI::IBrovanUISystem>().FromInstance(ui);
        container.Bind<Tamsel::Managers::IManagerService>().FromInstance(managers);
        container.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(analytics);
        VideoGameInstaller().InstallBindings(container);
        container.Bind<IVideoService>()
            .FromMethod([this](Platform::DI::DiContainer& c) {
                // The ports come out of the container, so the service works with the same single
                // instances that the tests resolve.
                VideoService::Collaborators collaborators;
                collaborators.videoAdSystem = rig.system;
                collaborators.noAds = &c.Resolve<IVideoNoAdsService>();
                collaborators.profits = &c.Resolve<IVideoProfitsService>();
                collaborators.proxy = &c.Resolve<IVideoEventsProxy>();
                collaborators.analytics = &c.Resolve<IVideoAnalyticsService>();
                // The offer's threshold: with 10 videos watched in total it shows, with 9 it does
                // not.
                collaborators.noAdsVisible = [] { return 10; };
                collaborators.preferences = &rig.preferences;
                return std::make_unique<VideoService>(std::move(collaborators));
            })
            .AsSingle();
        rig.Start();
    }
    IVideoService& video() { return container.Resolve<IVideoService>(); }

    VideoAdsRig rig;
    Tamsel::Brovan::Game::Audio::DefaultMusicService music;
    Tamsel::Brovan::Game::Audio::DefaultSoundService sound;
    MainMenu mainMenu;
    Tamsel::Brovan::Game::UI::DefaultBrovanUISystem ui;
    HeldManagers managers;
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    // Declared last and so destroyed first, while the rig and the bound instances it refers to
    // still exist.
    Platform::DI::DiContainer container;
};

TEST_F(VideoGame, TheAudioIsMutedWhileAVideoPlaysAndComesBackAsItWas) {
    // Runs once from audible and once from muted music, so that neither "unmute at the end" nor
    // "leave it muted" could pass.
    for (const bool musicMuted : {false, true}) {
        music.muted = musicMuted;
        sound.muted = false;
        Place place;
        video().WatchVideo("VIP", place);
        EXPECT_TRUE(music.IsMuted());
        EXPECT_TRUE(sound.IsMuted());
        Place other;
        // Asked while the first video still plays. If this request saved the mute flags again, it
        // would save the muted state, and the pass that began audible would end muted.
        video().WatchVideo("MULTIPLIER", other);
        EXPECT_EQ(other.heard, Strings{"canceled"});
        rig.adapter().Finished(true);
        EXPECT_EQ(place.heard, Strings{"finished"});
        EXPECT_EQ(music.IsMuted(), musicMuted) << "as it was, though a second request came meanwhile";
        EXPECT_FALSE(sound.IsMuted());
    }
}

TEST_F(VideoGame, TheNoAdsButtonIsRefreshedEveryFifthVideoOfTheDayWhileTheOfferShows) {
    // The proxy is called directly, without playing videos, so the test can choose the day's count
    // itself.
    auto& proxy = container.Resolve<IVideoEventsProxy>();
    rig.preferences.SetInt(VideoService::TotalVideosWatchedKey, 10);
    ASSERT_TRUE(video().HasNoAdsVisible());
    // Eleven calls, of which 0, 5 and 10 divide by five without remainder.
    for (int today = 0; today <= 10; ++today) proxy.OnVideoWatched(today);
    EXPECT_EQ(mainMenu.noAdsRefreshes, 3) << "at 0, 5 and 10";

    // Two separate reasons for no refresh, both at a count of 5, which would otherwise trigger it:
    // first a total of 9, one below the threshold, then a total of 12 with the no-ads manager
    // hired.
    rig.preferences.SetInt(VideoService::TotalVideosWatchedKey, 9);
    proxy.OnVideoWatched(5);
    rig.preferences.SetInt(VideoService::TotalVideosWatchedKey, 12);
    managers.HireManager("NO_ADS");
    proxy.OnVideoWatched(5);
    EXPECT_EQ(mainMenu.noAdsRefreshes, 3) << "the offer does not show";
}

TEST_F(VideoGame, TheNoAdsManagerIsThePerkAndAnswersAtOnceWithItsDesignEvent) {
    managers.HireManager("NO_ADS");
    Place place;
    video().WatchVideo("MULTIPLIER", place);
    // The answer is there as soon as WatchVideo returns; the adapter is not told to finish
    // anything.
    EXPECT_EQ(place.heard, Strings{"finished"});
    const auto events = analytics.EventsOf<Tamsel::Analytics::DesignEvent>();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->Name, "NO_ADS");
    // The context given to WatchVideo arrives as the second category.
    EXPECT_EQ(events[0]->Categories, (Strings{"ShowAd", "MULTIPLIER"}));
    EXPECT_FALSE(music.IsMuted());
}

TEST_F(VideoGame, TheHeaderIsRefreshedWhenTheBoostGainsTimeAndWhenItRunsOut) {
    auto& profits = container.Resolve<IVideoProfitsService>();
    profits.OnProfitVideoWatched();
    EXPECT_EQ(ui.Header().Refreshes(), 1);
    // After 599 the boost must still run, and 2 more, 601 in total, must end it; one video's boost
    // therefore runs out between these two marks.
    profits.Tick(599.0f);
    EXPECT_EQ(ui.Header().Refreshes(), 1);
    profits.Tick(2.0f);
    EXPECT_EQ(ui.Header().Refreshes(), 2);
}

} // namespace
