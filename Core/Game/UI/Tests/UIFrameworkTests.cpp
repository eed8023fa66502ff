/*
 * Runs single UI elements from a small JSON scene without a menu stack around them: two popups, a
 * loading screen and the animation helpers they can be shown with. The fixture registers the
 * component types, reads and builds the scene, wakes it and looks up the elements. Tests then do
 * by hand what a UI system would do, such as initializing, hiding at the start and handing over
 * focus. Shows, hides and tweens advance only as the world runs frames, so results are read after
 * Play or after single steps.
 */
#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/UI/LoadingScreen.h"
#include "Core/Game/UI/LoginErrorPopup.h"
#include "Core/Game/UI/NewVersionPopup.h"
#include "Core/Game/UI/UIAnimations.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Localization/Localization.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::UI;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::World;
using Platform::UI::CanvasGroup;
using Platform::UI::UITree;

// The splash screen's popups as the boot scene has them, and a loading screen.
const char* const screens = R"({"objects": [
  {"name": "LoginError", "active": false,
   "components": [{"type": "CanvasGroup"},
                  {"type": "LoginErrorPopup", "contentArea": "./Body", "errorCodeLabel": "./Body/Code",
                   "errorMessageLabel": "./Body/Message"}],
   "children": [{"name": "Body", "components": [{"type": "CanvasGroup"}],
                 "children": [{"name": "Message", "components": [{"type": "Text"}]},
                              {"name": "Code", "components": [{"type": "Text"}]}]}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
  {"name": "NewVersion", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "CanvasGroup"},
     {"type": "NewVersionPopup", "contentArea": "./Body", "downloadButton": "./Body/Download"}],
   "children": [{"name": "Body", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}],
                 "children": [{"name": "Download", "components": [{"type": "RectTransform", "sizeDelta": [300, 100]},
                                                                  {"type": "Image"}, {"type": "ButtonBase"}]}]}]},
  {"name": "Loading", "components": [{"type": "CanvasGroup"}, {"type": "LoadingScreen", "_progressBar": "./Bar"}],
   "children": [{"name": "Bar", "components": [{"type": "Slider"}]}]}]})";

// Members are destroyed in reverse order of declaration, so the prepared scene goes before the
// world it was built into and the registry it was read with. The element pointers are plain
// references into the scene and own nothing.
class UIFrameworkTest : public ::testing::Test {
protected:
    UIFrameworkTest() {
        Platform::Localization::Localization::Reset();
        // Has to come before the read, which looks up the scene's component types in this
        // registry.
        RegisterUIFrameworkComponents(registry);
        auto read = Platform::SceneData::SceneDataReader::Read(screens, "Screens.json", registry);
        EXPECT_TRUE(read.scene) << read.error;
        scene = std::move(read.scene);
        // The objects exist in the world only after this, so the lookups below have to follow it.
        scene->Build(world, world.activeScene());
        scene->Wake();
        errorPopup = Find<LoginErrorPopup>("LoginError");
        newVersion = Find<NewVersionPopup>("NewVersion");
        loading = Find<LoadingScreen>("Loading");
    }

    template <class T>
    T* Find(std::string_view path) {
        // The lookup must also reach LoginError, which is authored inactive. A missing object or
        // component gives null, which the tests catch with ASSERT_TRUE before using the pointer.
        auto* object = UITree::Find(world, path, true);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Runs until the tweens have played out (0.2 s animations).
    void Play() { world.Run(20); }

    Platform::SceneData::ComponentRegistry registry;
    World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    LoginErrorPopup* errorPopup = nullptr;
    NewVersionPopup* newVersion = nullptr;
    LoadingScreen* loading = nullptr;
};

// Walks one popup through hidden, showing, visible and hidden again, and makes the forbidden
// requests along the way.
TEST_F(UIFrameworkTest, AShowPlaysWhenTheSequenceRunsAndRefusesWhatTheStateForbids) {
    ASSERT_TRUE(errorPopup);
    errorPopup->Initialize();
    EXPECT_FALSE(errorPopup->IsVisible()); // authored inactive
    std::vector<std::string> heard;
    errorPopup->onShow.AddListener([&](Menu&) { heard.push_back("shown"); });
    errorPopup->onHide.AddListener([&](Menu&) { heard.push_back("hidden"); });

    LogCapture log;
    errorPopup->Show();
    EXPECT_FALSE(errorPopup->IsTransitioning()) << "nothing changes before the sequence plays";
    // The first frame starts the sequence: the object becomes active, but the group takes no input
    // until the show has ended.
    world.Step();
    EXPECT_TRUE(errorPopup->IsTransitioning());
    EXPECT_TRUE(errorPopup->gameObject().activeSelf());
    EXPECT_FALSE(errorPopup->canvasGroup()->interactable);
    // Both requests fall in the middle of the show. They must leave it to finish as if they had
    // not been made, and log one warning each.
    errorPopup->Show();
    errorPopup->Hide();
    Play();
    EXPECT_TRUE(errorPopup->IsVisible());
    EXPECT_TRUE(errorPopup->canvasGroup()->interactable);
    EXPECT_EQ(errorPopup->canvasGroup()->alpha, 1.0f);
    // The content area has to end at a scale of exactly 1, with no remainder from the animation.
    EXPECT_EQ(Find<CanvasGroup>("LoginError/Body")->transform().localScale, glm::vec3(1.0f));
    EXPECT_TRUE(log.Contains("#UI# Element LoginError is transitioning. Show operation ignored.", LogType::Warning));
    EXPECT_TRUE(log.Contains("#UI# Element LoginError is transitioning. Hide operation ignored.", LogType::Warning));
    errorPopup->Show();
    Play();
    EXPECT_TRUE(log.Contains("#UI# Element LoginError is already visible. Show operation ignored.", LogType::Warning));

    errorPopup->Hide();
    Play();
    EXPECT_FALSE(errorPopup->IsVisible());
    EXPECT_FALSE(errorPopup->gameObject().activeSelf());
    // One event for each completed transition; the three refused requests raise none.
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "hidden"}));
}

// Code 7 selects the proxy text, while 4 and 101 both fall to the general login text. The number
// itself is shown in each case.
TEST_F(UIFrameworkTest, TheLoginErrorPopupNamesTheProxyErrorOrTheLoginErrorAndGivesTheCode) {
    ASSERT_TRUE(errorPopup);
    struct Case {
        int code;
        const char* messageKey;
    };
    for (const Case& c :
         {Case{7, "UI_PROXY_ERROR"}, Case{4, "UI_LOGIN_ERROR_MESSAGE"}, Case{101, "UI_LOGIN_ERROR_MESSAGE"}}) {
        // Fills the labels while the popup is inactive and not initialized, so setting the data
        // does not depend on showing it first.
        errorPopup->SetData(c.code);
        EXPECT_EQ(UITree::TextOf(world, "LoginError/Body/Message"),
                  Platform::Localization::Localization::GetText(c.messageKey, "UI"));
        EXPECT_EQ(UITree::TextOf(world, "LoginError/Body/Code"), "Error code: " + std::to_string(c.code));
    }
    // The loop compares two lookups of the same key and would also pass if both came back as the
    // bare key. This rules that out for the login text, which the last case left in the label.
    EXPECT_NE(UITree::TextOf(world, "LoginError/Body/Message"), "UI_LOGIN_ERROR_MESSAGE") << "the tables have it";
}

TEST_F(UIFrameworkTest, TheNewVersionPopupOpensTheStorePageOnlyWhileItHasFocus) {
    ASSERT_TRUE(newVersion);
    Tamsel::Core::GameSettings settings;
    settings.URL_ANDROID_STORE = "https://store.example/brovan";
    Platform::DI::DiContainer container;
    container.Bind<Tamsel::Core::GameSettings>().FromInstance(settings);
    // The settings are injected before Initialize, and the store address comes from them.
    newVersion->Inject(container);
    newVersion->Initialize();
    // The popup is authored active, and a show of a visible element is ignored, so it has to be
    // hidden first for Show to play.
    newVersion->HideInstantly();
    EXPECT_FALSE(newVersion->gameObject().activeSelf());
    // The list of opened addresses is static and shared by all tests in the process, so it is
    // cleared before use and again at the end.
    Platform::Engine::Application::ClearOpenedURLs();

    newVersion->Show();
    Play();
    // The tap does reach the button, so the empty list below is due to the popup not listening yet
    // and not to a missed tap.
    EXPECT_EQ(UITree::Tap(world, "NewVersion/Body/Download"), UITree::TapResult::Tapped);
    EXPECT_TRUE(Platform::Engine::Application::openedURLs().empty()) << "not subscribed before it has focus";
    // No UI system runs here to pass focus on, so the test does it. Gaining focus subscribes the
    // popup to its button and losing focus unsubscribes it.
    newVersion->GainFocus();
    UITree::Tap(world, "NewVersion/Body/Download");
    EXPECT_EQ(Platform::Engine::Application::openedURLs(), std::vector<std::string>{"https://store.example/brovan"});
    newVersion->LoseFocus();
    UITree::Tap(world, "NewVersion/Body/Download");
    // Still the one address from before: the tap after losing focus added nothing.
    EXPECT_EQ(Platform::Engine::Application::openedURLs().size(), 1u);
    Platform::Engine::Application::ClearOpenedURLs();
}

// Puts a real kernel and loading screen together and records each value the progress bar takes
// during a scene change.
TEST_F(UIFrameworkTest, TheKernelShowsTheLoadingScreenWaitsForItAndFeedsItTheLoadProgress) {
    ASSERT_TRUE(loading);
    Tamsel::Core::KernelSettings settings;
    settings.scenes = {{"Boot", 0, "", Tamsel::Core::SceneModel::LOAD_TYPE::SYNC},
                       {"Game", 1, "", Tamsel::Core::SceneModel::LOAD_TYPE::ASYNC}};
    auto& scenes = Platform::SceneManagement::SceneManager::Of(world);
    scenes.SetRegistry(registry);
    // Answers each scene request with an empty scene, so no files are needed and the load brings
    // in no objects of its own.
    scenes.SetSource([](std::string_view) {
        return Platform::SceneManagement::SceneManager::SceneText{R"({"objects": []})", "Empty.json"};
    });
    auto& kernel = world.CreateObject("Kernel", world.dontDestroyOnLoadScene()).AddComponent<Tamsel::Core::Kernel>();
    kernel.settings = &settings;
    loading->Kernel = &kernel;
    // The loading screen was built into the active scene, which the kernel is about to replace.
    // Moved out of it, the screen survives the change, like the kernel created above.
    world.DontDestroyOnLoad(loading->gameObject());
    // Leaves the bar at a value other than 0, so that the reset at the start of the load is a
    // change the listener can hear.
    loading->SetProgress(0.5f);
    loading->Initialize();
    // Starts hidden, so that the kernel has to show the screen and wait for it.
    loading->HideInstantly();

    std::vector<float> seen;
    Find<Platform::UI::Slider>("Loading/Bar")->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // Asks for Game, the entry marked ASYNC, which is what gives the bar steps between its ends.
    kernel.EnterScene(1, &loading->kernelScreen());
    // The limit makes a change that never finishes fail the test instead of hanging it.
    ASSERT_TRUE(world.RunUntil([&] { return !kernel.changingMainScene; }, 60));
    EXPECT_EQ(kernel.currentScene->sceneName, "Game");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0.0f) << "reset before it shows";
    EXPECT_EQ(seen.back(), 1.0f);
    // Sorted values mean that the bar never moves backwards during the load.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.size(), 2u) << "the asynchronous load's steps";
    // The kernel is done before the screen has gone; these frames let its hide play out.
    Play();
    EXPECT_FALSE(loading->IsVisible());
    EXPECT_EQ(loading->canvasGroup()->alpha, 0.0f);
}

// Each row calls one helper on the same box and compares the complete end state, so a helper that
// touches a property it should leave alone fails as well.
TEST_F(UIFrameworkTest, TheAnimationHelpersAsATable) {
    CanvasGroup& body = *Find<CanvasGroup>("NewVersion/Body");
    auto& rect = *body.gameObject().GetComponent<Platform::UI::RectTransform>();
    // The scene gives the box no layout element, which the preferred-size helpers need.
    auto& layout = body.gameObject().AddComponent<Platform::UI::LayoutElement>();
    // The expected values cover all checked properties. A value of moved means that the helper did
    // not write that property.
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<UIAnimations::Sequence()> helper;
        bool activeAfter;
        float alphaAfter;
        glm::vec2 positionAfter;
        glm::vec2 sizeAfter;
        glm::vec2 preferredAfter;
    };
    const glm::vec2 size{300, 200};
    // Where the box is moved to after each helper is called: what a helper took at its call stays.
    const glm::vec2 moved{999, 999};
    // Rows show which numbers are offsets and which are absolute. Disappearing down by -500 from y
    // = 80 ends at 80 - 500 = -420, but appearing down to 10 ends at 10, not 90. The resize rows
    // expect the box to stay inactive, as they change sizes without activating it, and their
    // tweens play all the same.
    const Case cases[] = {
        {"fade in at alpha 1 only activates",
         [&] { body.alpha = 1.0f, body.gameObject().SetActive(false); },
         [&] { return UIAnimations::FadeIn(body, 0.2f); },
         true,
         1.0f,
         moved,
         moved,
         {50, 60}},
        {"fade out", [] {}, [&] { return UIAnimations::FadeOut(body, 0.2f); }, false, 0.0f, moved, moved, {50, 60}},
        {"disappear down by offsets",
         [&] { body.gameObject().SetActive(true); },
         [&] { return UIAnimations::DisappearVertical(body, 0.0f, -500.0f, 0.2f); },
         false,
         0.0f,
         {0, -420},
         moved,
         {50, 60}},
        {"appear across from an absolute start",
         [] {},
         [&] { return UIAnimations::AppearHorizontal(body, -600.0f, 40.0f, 0.2f); },
         true,
         1.0f,
         {40, 80},
         moved,
         {50, 60}},
        {"appear down",
         [] {},
         [&] { return UIAnimations::AppearVertical(body, 300.0f, 10.0f, 0.2f); },
         true,
         1.0f,
         {0, 10},
         moved,
         {50, 60}},
        {"disappear across",
         [] {},
         [&] { return UIAnimations::DisappearHorizontal(body, 10.0f, 200.0f, 0.2f); },
         false,
         0.0f,
         {200, 80},
         moved,
         {50, 60}},
        {"resize across",
         [] {},
         [&] { return UIAnimations::ResizeHorizontal(body, 100.0f, 400.0f, 0.2f); },
         false,
         1.0f,
         moved,
         {400, 200},
         {50, 60}},
        {"resize up",
         [] {},
         [&] { return UIAnimations::ResizeVertical(body, 10.0f, 90.0f, 0.2f); },
         false,
         1.0f,
         moved,
         {300, 90},
         {50, 60}},
        {"preferred width",
         [] {},
         [&] { return UIAnimations::ResizeHorizontalLayout(body, 0.0f, 120.0f, 0.2f); },
         false,
         1.0f,
         moved,
         moved,
         {120, 60}},
        {"preferred height",
         [] {},
         [&] { return UIAnimations::ResizeVerticalLayout(body, 0.0f, 70.0f, 0.2f); },
         false,
         1.0f,
         moved,
         moved,
         {50, 70}},
        {"appear resizing",
         [] {},
         [&] { return UIAnimations::AppearResizingHorizontal(body, 0.0f, 250.0f, 0.2f); },
         true,
         1.0f,
         moved,
         {250, 200},
         {50, 60}},
        {"disappear resizing",
         [] {},
         [&] { return UIAnimations::DisappearResizingHorizontal(body, 250.0f, 0.0f, 0.2f); },
         false,
         0.0f,
         moved,
         {0, 200},
         {50, 60}},
        {"bouncy out",
         [] {},
         [&] { return UIAnimations::BouncyScaleOut(body, 1.7f, 0.2f); },
         false,
         1.0f,
         moved,
         moved,
         {50, 60}},
    };
    for (const Case& c : cases) {
        // The rows share one box, so its state is put back before each. It starts inactive, which
        // lets the appear rows prove that they activate it; a row that needs another start changes
        // it in before.
        body.gameObject().SetActive(false);
        body.alpha = 1.0f;
        rect.SetAnchoredPosition({0, 80});
        rect.SetSizeDelta(size);
        layout.SetPreferredSize({50, 60});
        c.before();
        // The returned sequence is dropped, so it has to play without the caller holding on to it.
        c.helper();
        // Moves the box after the call but before any frame. Appearing across still ends at {40,
        // 80}: the 80 was taken at the call, since reading y later would give 999.
        rect.SetAnchoredPosition(moved);
        rect.SetSizeDelta(moved);
        Play();
        EXPECT_EQ(body.gameObject().activeSelf(), c.activeAfter) << c.what;
        EXPECT_FLOAT_EQ(body.alpha, c.alphaAfter) << c.what;
        EXPECT_EQ(rect.anchoredPosition(), c.positionAfter) << c.what;
        EXPECT_EQ(rect.sizeDelta(), c.sizeAfter) << c.what;
        EXPECT_EQ(layout.preferredSize(), c.preferredAfter) << c.what;
    }

    // A bouncy scale-in overshoots and is active from its first frame.
    body.gameObject().SetActive(false);
    UIAnimations::BouncyScaleIn(body, 1.7f, 0.2f);
    float highest = 0.0f;
    // Fifteen frames are 0.25 s, enough for the 0.2 s animation to overshoot and settle.
    for (int frame = 0; frame < 15; ++frame) {
        world.Step();
        EXPECT_TRUE(body.gameObject().activeSelf());
        highest = std::max(highest, body.transform().localScale.x);
    }
    // The peak is tracked over the frames because the overshoot is gone by the end, where the
    // scale must be exactly 1.
    EXPECT_GT(highest, 1.05f);
    EXPECT_EQ(body.transform().localScale, glm::vec3(1.0f));
}

} // namespace
