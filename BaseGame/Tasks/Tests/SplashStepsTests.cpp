/*
 * Checks the splash screen alone and then together with the boot steps that show it, hide it and
 * react to login errors. Tests run game time in chosen slices and compare scales, positions and
 * visibility with the screen's timeline, in which each animation lasts 0.2 s. Tips are made
 * predictable by seeding the random source before Initialize, which draws the first one. Changes
 * to the animation length or to the order of the sequences therefore shift the sample times used
 * here.
 */
#include "BaseGame/Tasks/Tests/BootStepsFixture.h"
#include "BaseGame/UI/SplashScreen.h"
#include "Core/Game/Messaging/IMessageBus.h"
#include "Core/Game/Server/Events/LoginErrorEvent.h"
#include "Core/Game/UI/LoginErrorPopup.h"
#include "Core/Game/UI/NewVersionPopup.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/TweenRunner.h"
#include "Platform/UI/RectTransform.h"

#include <set>
#include <vector>

namespace {

using namespace Tamsel::Game::Tasks::Testing;
using Platform::Localization::Localization;
using Platform::UI::CanvasGroup;
using Platform::UI::UITree;
using Tamsel::Game::UI::SplashScreen;

class SplashTest : public BootStepsTest {
protected:
    void SetUp() override {
        Localization::Reset();
        // Set before the splash initializes, because that is when the id is copied into its label.
        user.id_user = "1234";
        Load();
        splash = Find<SplashScreen>("Splash");
        ASSERT_NE(splash, nullptr);
    }

    // Cuts the prefix off the key, so "UI_TIP_12" gives 12. A tip must have been picked: an empty
    // key makes substr throw.
    int TipNumber() const { return std::stoi(splash->tipKey().substr(std::string("UI_TIP_").size())); }
    float Scale(std::string_view path) { return Find<CanvasGroup>(path)->transform().localScale.x; }
    float X(std::string_view path) { return Find<Platform::UI::RectTransform>(path)->anchoredPosition().x; }

    // Found once in SetUp; a later Load does not refresh it.
    SplashScreen* splash = nullptr;
};

TEST_F(SplashTest, TipsAreTheLocalisedUiTipsFromOneToTheirCountNeverZero) {
    random.SetSeed(11);
    splash->Initialize();
    std::set<int> seen;
    // With 600 draws over 17 tips, the chance of missing a given one is (16/17)^600, which is
    // negligible, and the fixed seed repeats the same draws in every run.
    for (int i = 0; i < 600; ++i) {
        splash->PickTip();
        const int n = TipNumber();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 17);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 17u);
    EXPECT_EQ(UITree::TextOf(world, "Splash/Tip/Label"), Localization::GetText(splash->tipKey(), "UI"));
    EXPECT_NE(UITree::TextOf(world, "Splash/Tip/Label"), splash->tipKey()) << "every tip has a text";
    EXPECT_EQ(UITree::TextOf(world, "Splash/Version/User"), "1234");
    EXPECT_EQ(UITree::TextOf(world, "Splash/Version/Label"), Platform::Engine::Application::version());
}

TEST_F(SplashTest, ALongFrameChangesTheTipOnceAndTheTimerStartsAgainFromZero) {
    const std::uint64_t seed = 5;
    Platform::Engine::Random expected(seed);
    // A second generator with the same seed foretells the screen's draws; the upper bound 18 is
    // excluded, giving 1 to 17. The third tip is what a double change would show, so it has to
    // differ from the second for the test to notice.
    const int first = expected.Range(1, 18), second = expected.Range(1, 18), third = expected.Range(1, 18);
    ASSERT_NE(second, third) << "pick a seed whose second and third tips differ";
    random.SetSeed(seed);
    splash->secondsBetweenTips = 2.0f;
    splash->Initialize();
    EXPECT_EQ(TipNumber(), first);

    world.time().SetTimeScale(300.0f); // one frame of 5 s of game time
    world.Step();
    world.time().SetTimeScale(1.0f);
    EXPECT_EQ(splash->secondsSinceLastTip(), 0.0f) << "not the 3 s beyond the tip's time";
    // The change takes 0.4 s, out and in, so it is over by 0.5 s, and the next one is not due
    // before 2 s.
    RunSeconds(0.5); // the tip's change plays
    EXPECT_EQ(TipNumber(), second);
    EXPECT_NEAR(splash->secondsSinceLastTip(), 0.5f, 1e-3);
    EXPECT_EQ(Scale("Splash/Tip"), 1.0f);
}

TEST_F(SplashTest, TheBarFollowsTheEnteredScenesLoad) {
    splash->Initialize();
    EXPECT_EQ(splash->_sceneModel, kernelSettings.GetSceneById(1));
    kernelSettings.GetSceneById(1)->loadProgress = 0.4f;
    world.Step();
    EXPECT_FLOAT_EQ(splash->Progress(), 0.4f);
    EXPECT_FLOAT_EQ(Find<Platform::UI::Slider>("Splash/ProgressBar/Bar")->value(), 0.4f);
}

TEST_F(SplashTest, AnInstantHideLeavesItUpCollapsedAndOnlyTheAnimatedHideTakesItAway) {
    splash->Initialize();
    splash->HideInstantly();
    EXPECT_TRUE(splash->gameObject().activeSelf());
    EXPECT_EQ(splash->canvasGroup()->alpha, 1.0f);
    EXPECT_EQ(Scale("Splash/ProgressBar"), 0.0f);
    EXPECT_EQ(Scale("Splash/Tip"), 0.0f);
    // The version's place is 100, so hidden it waits at 100 - 600 = -500.
    EXPECT_EQ(X("Splash/Version"), 100.0f - SplashScreen::VersionSlideDistance);

    // The progress reaches the bar before the listener is added. Later updates set the same 0.3,
    // so a recorded value would mean that showing had altered the bar.
    kernelSettings.GetSceneById(1)->loadProgress = 0.3f;
    world.Step();
    std::vector<float> bar;
    Find<Platform::UI::Slider>("Splash/ProgressBar/Bar")->onValueChanged.AddListener([&](float v) {
        bar.push_back(v);
    });
    splash->Show();
    // The fade runs to 0.2 s, the bar to 0.4 s, the tip and version to 0.6 s. At 0.45 s the bar is
    // done and the other two have just begun; at 0.65 s all are in place.
    RunSeconds(0.45);
    EXPECT_EQ(Scale("Splash/ProgressBar"), 1.0f) << "the bar grows in after the fade";
    EXPECT_LT(Scale("Splash/Tip"), 1.0f) << "then the tip, with the version";
    EXPECT_LT(X("Splash/Version"), 100.0f);
    RunSeconds(0.2);
    EXPECT_TRUE(splash->IsVisible());
    EXPECT_EQ(Scale("Splash/Tip"), 1.0f);
    EXPECT_EQ(X("Splash/Version"), 100.0f);
    EXPECT_TRUE(bar.empty()) << "the splash keeps its bar when it shows";

    splash->Hide();
    // Bar and tip shrink until 0.2 s, a pause lasts until 0.4 s and the fade until 0.6 s, so this
    // sample falls in the pause.
    RunSeconds(0.3);
    EXPECT_EQ(Scale("Splash/ProgressBar"), 0.0f);
    EXPECT_TRUE(splash->gameObject().activeSelf()) << "a pause, then the fade";
    RunSeconds(0.3);
    EXPECT_FALSE(splash->gameObject().activeSelf());
    EXPECT_FALSE(splash->IsVisible());
}

TEST_F(SplashTest, LoginErrorsShowTheUpdatePopupNothingOrTheErrorPopupWithTheCode) {
    struct Case {
        int code;
        bool update;
        bool error;
        const char* messageKey;
    };
    // Code 12 asks for an update, 99 shows nothing, and 4 and 7 share the error popup but differ
    // in its message.
    const Case cases[] = {
        {12, true, false, nullptr},
        {99, false, false, nullptr},
        {4, false, true, "UI_LOGIN_ERROR_MESSAGE"},
        {7, false, true, "UI_PROXY_ERROR"},
    };
    for (const Case& c : cases) {
        Load(); // fresh popups; the step hears login errors from its injection on
        auto* update = Find<Tamsel::Core::UI::NewVersionPopup>("NewVersion");
        auto* error = Find<Tamsel::Core::UI::LoginErrorPopup>("LoginError");
        ASSERT_TRUE(update && error);
        EXPECT_TRUE(update->IsInitialized() && error->IsInitialized());
        container.Resolve<Tamsel::Messaging::IMessageBus>().Notify(Tamsel::Core::LoginErrorEvent(2, c.code));
        RunSeconds(0.5);
        EXPECT_EQ(update->IsVisible(), c.update) << c.code;
        EXPECT_EQ(update->HasFocus(), c.update) << c.code;
        EXPECT_EQ(error->IsVisible(), c.error) << c.code;
        // Rows without a key expect no error popup, so there is no text to compare.
        if (!c.messageKey) continue;
        EXPECT_EQ(UITree::TextOf(world, "LoginError/Body/Message"), Localization::GetText(c.messageKey, "UI"))
            << c.code;
        EXPECT_EQ(UITree::TextOf(world, "LoginError/Body/Code"), "Error code: " + std::to_string(c.code));
    }
}

TEST_F(SplashTest, WithoutAKernelTheRefreshStepSaysSoAndStillCompletes) {
    Platform::Engine::LogCapture log;
    StepAt("RefreshSplash").TryStart();
    EXPECT_TRUE(StepAt("RefreshSplash").IsCompleted());
    EXPECT_TRUE(log.Contains("has no kernel to enter the game scene", Platform::Engine::LogType::Error));
    // Long enough for the whole 0.6 s show, which goes ahead even though the game scene cannot be
    // entered.
    RunSeconds(0.7);
    EXPECT_TRUE(splash->IsVisible() && splash->HasFocus());
}

TEST_F(SplashTest, TheHideStepHidesTheSplashOnceItsShowHasEndedAndCompletesASecondLater) {
    splash->Initialize();
    splash->HideInstantly();
    splash->Show();
    world.Step(); // the show plays
    ASSERT_TRUE(splash->IsTransitioning());
    Tamsel::Core::Task& hide = StepAt("HideSplash");
    hide.TryStart();
    // The two runs, 0.98 s and then 0.05 s, bracket the one-second completion.
    RunSeconds(0.98);
    EXPECT_FALSE(hide.IsCompleted());
    RunSeconds(0.05);
    EXPECT_TRUE(hide.IsCompleted());
    // The hide waits for the 0.6 s show and takes 0.6 s itself, so it ends at about 1.2 s, after
    // the step has already completed.
    RunSeconds(0.5);
    EXPECT_FALSE(splash->IsVisible());
    EXPECT_FALSE(splash->gameObject().activeSelf());

    // With no splash screen loaded it only waits.
    world.Destroy(splash->gameObject());
    world.Step();
    hide.StopTask();
    hide.TryStart();
    RunSeconds(1.02);
    EXPECT_TRUE(hide.IsCompleted());
}

} // namespace
