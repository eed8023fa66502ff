/*
 * Builds a small game UI in memory for the season menu tests and drives it frame by frame.
 * SeasonUIScene produces the scene as JSON text, and the fixture's constructor registers component
 * types before any of that text is read. A test then calls Compose, which reads and wakes the
 * scene, binds services, injects them and shows the main menu. The short helpers then tap, inspect
 * and advance the same world that Compose filled. TearDown disposes the UI before the fixture's
 * members are destroyed.
 */
#pragma once

#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/Season/SeasonMenusInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/Globalization/CultureInfo.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Brovan::Game::UI::Testing {

// The game's UI on a canvas with its menus container, the UI installer adding the layouts listed (each a quoted
// resource path, separated by commas) as the game scene does.
inline std::string SeasonUIScene(std::string_view layouts) {
    // References such as "./Menus" are relative to the object that carries the component, so "."
    // on the UI object is UI itself. Renaming a child here means changing these references too,
    // along with the "Canvas/UI" and "EventSystem" paths that Compose looks up.
    std::string scene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"},
                                    {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
        {"type": "BrovanUISystem", "_uiContainer": ".", "_menusContainer": "./Menus", "_topBarRect": "./TopBar",
         "_mainMenu": "./MainMenu"},
        {"type": "BrovanUIInstaller", "uiSystem": ".",
         "layouts": [{LAYOUTS}]}],
      "children": [
        {"name": "TopBar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                           "pivot": [0.5, 1], "sizeDelta": [0, 200]}]},
        {"name": "MainMenu", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                            {"type": "Canvas", "overrideSorting": true, "sortingLayerName": "UI", "sortingOrder": 50},
                                            {"type": "CanvasGroup"}, {"type": "SavingMainMenu"}]},
        {"name": "Menus", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}]}]}]}]})";
    const std::string placeholder = "{LAYOUTS}";
    // The placeholder's own braces are replaced with it, leaving only the array brackets. Passing
    // "A", "B" with their quotes gives "layouts": ["A", "B"], and an empty argument gives an empty
    // array.
    scene.replace(scene.find(placeholder), placeholder.size(), layouts);
    return scene;
}

// The season menus' layouts in that scene, bound by the game's UI installer and the season menus' one over what
// the test binds, with the main menu shown: the fixture both season menu suites share.
class SeasonUIFixture : public ::testing::Test {
protected:
    // Screen and culture are process-wide state, so they are set to a known start here and reset
    // in the destructor; otherwise one test's settings could leak into the next. The registry has
    // to be filled before Compose, because the reader is handed it to interpret the scene's
    // components.
    SeasonUIFixture() {
        Platform::Engine::Screen::Reset();
        Platform::Globalization::CultureInfo::SetCurrentCulture(
            *Platform::Globalization::CultureInfo::GetCulture("en-US"));
        Platform::SceneData::RegisterEngineComponents(registry);
        Core::UI::RegisterUIFrameworkComponents(registry);
        RegisterGameUIComponents(registry);
        RegisterSeasonMenusComponents(registry);
        Platform::SceneManagement::SceneManager::Of(world).SetRegistry(registry);
    }
    // Before the suites' fakes go, which the menus still reach while they are disposed.
    void TearDown() override {
        // The pointer is still null when Compose stopped at an unreadable scene, and TearDown runs
        // in that case as well. Once it is cleared the world must not run again, since the frame
        // handler uses it unchecked.
        if (ui) ui->Dispose();
        ui = nullptr;
    }
    ~SeasonUIFixture() override {
        Platform::Globalization::CultureInfo::ResetCurrentCulture();
        Platform::Engine::Screen::Reset();
    }

    // Builds the scene with these layouts; `bind` adds the test's fakes before the installers run.
    void Compose(std::string_view layouts, const std::string& sceneName,
                 const std::function<void(Platform::DI::DiContainer&)>& bind) {
        // Call once per test: each call adds another frame handler, so a second one would tick the
        // UI twice a frame. ASSERT_TRUE returns from Compose only, so the test body carries on
        // after a failed read unless it checks for the failure itself.
        auto read = Platform::SceneData::SceneDataReader::Read(SeasonUIScene(layouts), sceneName, registry);
        ASSERT_TRUE(read.scene) << read.error;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();

        container.Bind<Platform::Engine::World>().FromInstance(world);
        container.Bind<Core::UI::FilteredInputModule>().FromInstance(
            *Platform::UI::UITree::Find(world, "EventSystem")->GetComponent<Core::UI::FilteredInputModule>());
        // The test's fakes go in ahead of both installers, so an installer that binds a default
        // only when none exists can find them already there.
        bind(container);
        Platform::UI::UITree::Find(world, "Canvas/UI")->GetComponent<BrovanUIInstaller>()->InstallBindings(container);
        InstallSeasonMenus(container);
        // Injection waits until every binding above is made, because components resolve their
        // services at this point. Initialising comes later still, as menus hand those services on
        // to their widgets then.
        for (Platform::Engine::SceneObject* root : world.activeScene().GetRootGameObjects())
            Platform::DI::SceneInjection::InjectGameObject(container, *root);
        ui = Platform::UI::UITree::Find(world, "Canvas/UI")->GetComponent<BrovanUISystem>();
        ui->Initialize();
        world.AddFrameHandler([this] { ui->Tick(world.time().deltaTime()); });
        ui->ShowMainMenu({});
        // Thirty frames are half a second at the 60 per second that Play assumes, giving the main
        // menu time to appear before the test acts.
        world.Run(30);
    }

    std::string Tap(std::string_view path) { return Platform::UI::UITree::Tap(world, path).ToString(); }
    bool Shown(std::string_view path) const { return Platform::UI::UITree::IsShown(world, path); }
    std::string Text(std::string_view path) const { return Platform::UI::UITree::TextOf(world, path); }
    // Converts seconds to whole frames at 60 per second, rounding to the nearest. For 0.33
    // seconds, 19.8 plus 0.5 is 20.3, which is cut to 20; without the half it would be 19.
    void Play(double seconds) { world.Run(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Names come in the order MenusStack yields them. This needs a successful Compose, since the
    // UI pointer is used unchecked.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const Core::UI::Menu* m : ui->MenusStack()) names.push_back(m->name());
        return names;
    }

    // Members are destroyed in reverse order: the container goes before the world it was bound to,
    // and the registry outlasts the scene and world that were set up with it.
    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Platform::DI::DiContainer container;
    // Borrowed from the scene, whose object carries the component; the fixture disposes it but
    // never deletes it.
    BrovanUISystem* ui = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI::Testing
