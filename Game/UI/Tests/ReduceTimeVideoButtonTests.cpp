// The button that shortens a wait for a video: which of its five looks it shows, by precedence, what a tap asks
// of the video service, and what follows a watched video and the end of its cooldown.

#include "Game/UI/Buttons/ReduceTimeVideoButton.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IUiProgressTimeReducerService.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using eState = ReduceTimeVideoButton::eState;

// Answers for one id and one maximum time, the values the fixture passes to SetData. If the button
// asked with others, CanShowAds would be false and it would show the look for no ads left.
struct Waits : ProgressTimeReducer::IUiProgressTimeReducerService {
    std::int32_t GetReductionTime(std::int32_t remainingTime) const override {
        // The reduction is a fixed amount for a positive time, not capped by it: with 25 s left it
        // still answers 60.
        return remainingTime > 0 ? reduction : 0;
    }
    std::int32_t GetRemainingCooldown(const std::string& id) const override { return id == "ROOM_0" ? cooldown : 0; }
    bool CanShowAds(const std::string& id, std::int32_t maxTime) const override {
        return id == "ROOM_0" && maxTime == 40 && adsLeft;
    }
    std::string GetAdsWatchedText(const std::string&, std::int32_t) const override { return {}; }
    bool adsLeft = true;
    std::int32_t cooldown = 0;
    std::int32_t reduction = 60;
};

struct Videos : Video::IVideoService {
    int TotalVideosWatched() const override { return 0; }
    bool HasVideo() override { return video; }
    bool HasNoAds() const override { return noAds; }
    bool HasNoAdsVisible() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    // The context is noted before the listener is called, so a request is recorded even when the
    // video does not finish. The callback runs inside this call, which lets the tests check the
    // result right after a click.
    void WatchVideo(const std::string& context, Video::IVideoEventsListener& listener) override {
        asked.push_back(context);
        if (finish) listener.OnVideoFinished();
    }
    void Tick(float) override {}
    bool video = true;
    bool noAds = false;
    bool finish = true;
    std::vector<std::string> asked;
};

class ReduceTimeVideoButtonTest : public ::testing::Test {
protected:
    // The button gets its services and data before it subscribes. The subscription is needed for
    // the click tests: without it onClick does not reach the video service.
    ReduceTimeVideoButtonTest() {
        container.Bind<ProgressTimeReducer::IUiProgressTimeReducerService>().FromInstance(waits);
        container.Bind<Video::IVideoService>().FromInstance(videos);
        Platform::Engine::SceneObject& object = world.CreateObject("reduceTimeVideoButton");
        // Pairs a name with the address of the button's matching field, so one loop creates the
        // object, wires it and adds it to the list. The tabs hang under a separate object, and the
        // button knows them just through these pointers.
        for (auto [name, tab] :
             {std::pair{"noAdsLeft", &button.noAdsLeftTab}, std::pair{"cooldown", &button.cooldownTab},
              std::pair{"noAds", &button.noAdsTab}, std::pair{"available", &button.availableTab},
              std::pair{"unavailable", &button.unavailableTab}}) {
            Platform::Engine::SceneObject& child = world.CreateObject(name);
            child.transform().SetParent(&object.transform());
            *tab = &child;
            tabs.push_back(&child);
        }
        button.cooldownLabel = &button.cooldownTab->AddComponent<Platform::UI::Text>();
        Platform::Engine::SceneObject& reduction = world.CreateObject("reduction");
        reduction.transform().SetParent(&object.transform());
        button.reductionLabel = &reduction.AddComponent<Platform::UI::Text>();
        button.Inject(container);
        button.SetData("ROOM_0", 40, "TIME_BUILDING");
        button.SubscribeToEvents();
        button.onVideoWatched.AddListener([this] { ++watched; });
    }

    // The names of the tabs shown.
    std::vector<std::string> Shown() const {
        // Returns a list, not a single name, so that two tabs shown at once, or none, make a
        // comparison fail.
        std::vector<std::string> shown;
        for (const Platform::Engine::SceneObject* tab : tabs)
            if (tab->activeSelf()) shown.push_back(tab->name());
        return shown;
    }

    Platform::Engine::World world;
    Platform::DI::DiContainer container;
    Waits waits;
    Videos videos;
    // The initializer creates the object in the world, so the world has to be declared above this
    // member.
    ReduceTimeVideoButton& button = world.CreateObject("button").AddComponent<ReduceTimeVideoButton>();
    std::vector<Platform::Engine::SceneObject*> tabs;
    int watched = 0;
};

TEST_F(ReduceTimeVideoButtonTest, ShowsByPrecedenceNoVideoLeftACooldownTheNoAdsPerkAVideoOrNone) {
    struct Case {
        bool adsLeft;
        std::int32_t cooldown;
        bool noAds;
        bool video;
        eState state;
        const char* tab;
        bool interactable;
    };
    // The upper rows leave lower-ranked conditions true to prove the order: the first has a
    // cooldown, the perk and a video, and still shows that no ads are left. In the third the perk
    // allows a tap although there is no video.
    const std::vector<Case> cases = {
        {false, 30, true, true, eState::NO_ADS_LEFT, "noAdsLeft", false},
        {true, 30, true, true, eState::COOLDOWN, "cooldown", false},
        {true, 0, true, false, eState::NO_ADS, "noAds", true},
        {true, 0, false, true, eState::AVAILABLE, "available", true},
        {true, 0, false, false, eState::UNAVAILABLE, "unavailable", false},
    };
    // The rows share one button, so a Refresh must also hide the tab of the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        waits.adsLeft = c.adsLeft;
        waits.cooldown = c.cooldown;
        videos.noAds = c.noAds;
        videos.video = c.video;
        button.Refresh();
        EXPECT_EQ(button.State(), c.state);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.tab});
        EXPECT_EQ(button.Interactable(), c.interactable);
    }
}

TEST_F(ReduceTimeVideoButtonTest, AWatchedVideoIsToldAndTheCooldownCountsDownToTheNextLook) {
    button.Refresh();
    ASSERT_EQ(button.State(), eState::AVAILABLE);
    // The context passed on is the third argument of SetData.
    button.onClick.Invoke();
    EXPECT_EQ(videos.asked, std::vector<std::string>{"TIME_BUILDING"});
    EXPECT_EQ(watched, 1);

    // A video not watched to its end gives nothing.
    videos.finish = false;
    button.onClick.Invoke();
    EXPECT_EQ(watched, 1);

    // 90 s is one minute and 30 s, which covers both parts of the label.
    waits.cooldown = 90;
    button.Refresh();
    EXPECT_EQ(button.State(), eState::COOLDOWN);
    EXPECT_EQ(button.cooldownLabel->text, "1m 30s");
    waits.cooldown = 0;
    // The tick passes one second, far less than the 90 shown, and yet the cooldown ends: the
    // button asks the service for the remaining time and does not count it down alone.
    button.Tick(1.0f);
    EXPECT_EQ(button.State(), eState::AVAILABLE) << "the cooldown's end shows the next look";

    // Unsubscribed, a tap asks for nothing.
    button.UnSubscribeToEvents();
    button.onClick.Invoke();
    // Two requests in total, one for the finished video and one for the unfinished; the click
    // after unsubscribing adds none.
    EXPECT_EQ(videos.asked.size(), 2u);
}

TEST_F(ReduceTimeVideoButtonTest, HidesWhenAVideoWouldTakeNothingOffTheTimeLeft) {
    // 60 s of reduction reads "-1m", though just 25 s are left to wait.
    button.RefreshReduceTime(25);
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_EQ(button.reductionLabel->text, "-1m");
    // With nothing to gain, the button's whole object is deactivated, not merely made untappable.
    waits.reduction = 0;
    button.RefreshReduceTime(25);
    EXPECT_FALSE(button.gameObject().activeSelf());
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
