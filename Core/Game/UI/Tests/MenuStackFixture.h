/*
 * Gives menu-stack tests a complete small UI to act on: a scene written as JSON, a menu and a UI
 * system that count the calls they receive, and a fixture that builds and starts it all. The
 * constructor leaves the main menu shown and at rest, with the UI system ticked on each frame.
 * Tests then tap by path or call the system, let the transitions play, and compare the stack, the
 * hooks and the counters.
 */
#pragma once

#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/Menu.h"
#include "Core/Game/UI/UIAnimations.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Core/Game/UI/UISystem.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Core::UI::Testing {

// A menu that fades in and out in 0.2 s and counts what the stack does to it.
class FixtureMenu : public Menu {
public:
    static void DescribeFields(Platform::Fields::Fields<FixtureMenu>& f) { Menu::DescribeFields(f); }

    // Rises on subscribe and falls on unsubscribe, so it is 1 while the menu listens once and 0
    // when it does not; the two counters below only grow.
    int subscriptions = 0;
    int gainedFocus = 0;
    int ticks = 0;

protected:
    // Needs a CanvasGroup on the menu's object, as do the three methods below; the scene gives one
    // to each FixtureMenu.
    Platform::Tween::Sequence ShowInternal() override {
        Platform::Tween::Sequence sequence = NewSequence();
        sequence.Append(UIAnimations::FadeIn(*canvasGroup(), 0.2f));
        return sequence;
    }
    Platform::Tween::Sequence HideInternal() override {
        Platform::Tween::Sequence sequence = NewSequence();
        sequence.Append(UIAnimations::FadeOut(*canvasGroup(), 0.2f));
        return sequence;
    }
    void ShowInstantlyInternal() override {
        // The instant forms set both the active flag and the alpha, so the result does not depend
        // on how far an earlier fade had come.
        gameObject().SetActive(true);
        canvasGroup()->alpha = 1.0f;
    }
    void HideInstantlyInternal() override {
        gameObject().SetActive(false);
        canvasGroup()->alpha = 0.0f;
    }
    void SubscribeToEventsInternal() override { ++subscriptions; }
    void UnSubscribeToEventsInternal() override { --subscriptions; }
    void GainFocusInternal() override { ++gainedFocus; }
    void TickInternal(float) override { ++ticks; }
};

// A UI system that counts its hooks' calls.
class FixtureUISystem : public UISystem {
public:
    static void DescribeFields(Platform::Fields::Fields<FixtureUISystem>& f) { UISystem::DescribeFields(f); }

    // Each entry is the stage and the menu's name, such as "show started A", so one comparison
    // checks which hooks ran, for which menu and in what order.
    std::vector<std::string> hooks;
    int quitPopups = 0;

protected:
    void OnMenuShowStarted(Menu& menu) override { hooks.push_back("show started " + menu.name()); }
    void OnMenuShowFinished(Menu& menu) override { hooks.push_back("show finished " + menu.name()); }
    void OnMenuHideStarted(Menu& menu) override { hooks.push_back("hide started " + menu.name()); }
    void OnMenuHideFinished(Menu& menu) override { hooks.push_back("hide finished " + menu.name()); }
    // Only counts the request, so a test can check that the quit popup was asked for without one
    // in the scene.
    void ShowCloseGamePopup() override { ++quitPopups; }
};

// The UI of a small game: a main menu with a button, three stacked menus (A and B with a close button, C
// without) each with a full-screen backdrop and an action button, all under one canvas, the UI system with its
// containers, and the event system with the input filter.
inline std::string MenuStackScene() {
    const std::string stretch =
        R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
    // Builds one 300 by 100 button as JSON at the given height. The name is also the last part of
    // the path by which a test taps it.
    const auto button = [](const std::string& name, int y) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [0, )" +
               std::to_string(y) + R"(], "sizeDelta": [300, 100]}, {"type": "Image"}, {"type": "Button"}]})";
    };
    // The action buttons of A, B and C sit at 0, 200 and 400 and the close buttons at 600, so at
    // 100 px high none of them overlaps another in its own menu or the action button of another
    // menu.
    const auto menu = [&](const std::string& name, int actY, bool closeButton) {
        return R"({"name": ")" + name + R"(", "active": false, "components": [)" + stretch +
               R"(, {"type": "Canvas"}, {"type": "CanvasGroup"}, {"type": "FixtureMenu")" +
               (closeButton ? R"(, "closeButton": "./Close")" : "") + R"(}], "children": [
                 {"name": "Backdrop", "components": [)" +
               stretch + R"(, {"type": "Image"}]}, )" + button("Act", actY) +
               (closeButton ? ", " + button("Close", 600) : "") + "]}";
    };
    return R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"},
                                    {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
                                   {"type": "FixtureUISystem", "_uiContainer": ".", "_menusContainer": "./Menus",
                                    "_topBarRect": "./TopBar", "_mainMenu": "./MainMenu"}],
      "children": [
        {"name": "TopBar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                           "pivot": [0.5, 1], "sizeDelta": [0, 200]}]},
        {"name": "MainMenu", "components": [)" +
           stretch + R"(, {"type": "Canvas", "overrideSorting": true, "sortingLayerName": "UI", "sortingOrder": 50},
                        {"type": "CanvasGroup"}, {"type": "FixtureMenu"}],
         "children": [)" +
           button("Open", -600) + R"(]},
        {"name": "Menus", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}],
         "children": [)" +
           menu("A", 0, true) + ", " + menu("B", 200, true) + ", " + menu("C", 400, false) + R"(]}]}]}]})";
}

// Builds the scene and starts the UI for each test, and holds the short helpers by which tests
// reach menus and read the stack.
class MenuStackFixture : public ::testing::Test {
protected:
    MenuStackFixture() {
        Platform::Engine::Screen::Reset();
        RegisterUIFrameworkComponents(registry);
        // The scene names these two types, so they have to be in the registry before it is read.
        registry.Register<FixtureMenu>("FixtureMenu");
        registry.Register<FixtureUISystem>("FixtureUISystem");
        auto read = Platform::SceneData::SceneDataReader::Read(MenuStackScene(), "MenuStack.json", registry);
        EXPECT_TRUE(read.scene) << read.error;
        // Without a scene there is nothing to look up below, so the constructor stops after
        // recording the error.
        if (!read.scene) return;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
        input = &Get<FilteredInputModule>("EventSystem");
        ui = &Get<FixtureUISystem>("Canvas/UI");
        // The system is given its input filter and the three menus are initialised before the
        // system itself starts.
        ui->InjectDependencies(input);
        for (const char* name : {"A", "B", "C"}) Menu(name).Initialize();
        ui->Initialize();
        // The game root ticks the UI system each frame.
        world.AddFrameHandler([this] { ui->Tick(world.time().deltaTime()); });
        ui->ShowMainMenu();
        // Runs the main menu's fade to its end, so that a test does not begin in the middle of a
        // transition.
        Play();
    }
    ~MenuStackFixture() override {
        // Both settings are static and outlive the fixture, so a test that changes the screen or
        // the editor flag does not affect the next one.
        Platform::Engine::Screen::Reset();
        UISystem::SetRunningInEditor(false);
    }

    // Returns a reference for short test code, so the object and the component must both exist. It
    // also has to find inactive objects, since A, B and C start out inactive.
    template <class T>
    T& Get(std::string_view path) {
        Platform::Engine::SceneObject* object = Platform::UI::UITree::Find(world, path, true);
        EXPECT_TRUE(object) << path;
        return *object->GetComponent<T>();
    }
    FixtureMenu& Menu(std::string_view name) { return Get<FixtureMenu>("Canvas/UI/Menus/" + std::string(name)); }
    FixtureMenu& Main() { return Get<FixtureMenu>("Canvas/UI/MainMenu"); }
    std::string Tap(std::string_view path) { return Platform::UI::UITree::Tap(world, path).ToString(); }
    // The menus of the stack by name, the bottom first.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        // The full name is needed because the fixture's own Menu method hides the type inside this
        // class.
        for (const Tamsel::Core::UI::Menu* m : ui->MenusStack()) names.push_back(m->name());
        return names;
    }
    // Until every 0.2 s transition has played.
    void Play() { world.Run(20); }

    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    FilteredInputModule* input = nullptr;
    FixtureUISystem* ui = nullptr;
};

} // namespace Tamsel::Core::UI::Testing
