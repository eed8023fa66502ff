/*
 * Builds a game UI root from generated JSON, wires it through a dependency container and lets a
 * test drive it by object paths. The constructor goes from component registration to reading,
 * building and waking the scene, then to bindings, injection and the start of the UI system; each
 * stage relies on the one before. After that, taps and reads go through the UI tree of the shared
 * world, while frames advance as the world runs. World and container belong to the caller, and the
 * stage owns the registry and the scene.
 */
#pragma once

#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/Menu.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/GameUIComponents.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include "BrovanPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI::Testing {

// The game's UI root as the game scene holds it (the UI system, the UI installer with the given layouts, then
// the feature menus' installers, named by component type, on "Canvas/UI"), built into a world and set up
// through a container: `registerComponents` adds the feature menus' components, and `bindFromScene` binds what
// the extra objects hold, before the installers run.
// The UI system is initialised and ticked each frame, and disposed with the stage.
class FeatureMenuStage {
public:
    // `extraObjects` is raw JSON: one or more root objects joined by commas, with no comma at
    // either end. The names in `installers` must be component types known to the registry, so a
    // feature's own ones have to be added by `registerComponents`.
    FeatureMenuStage(Platform::Engine::World& world, Platform::DI::DiContainer& container,
                     const std::vector<std::string>& layouts, const std::vector<std::string>& installers,
                     const std::function<void(Platform::SceneData::ComponentRegistry&)>& registerComponents,
                     const std::string& extraObjects = {},
                     const std::function<void(FeatureMenuStage&)>& bindFromScene = {})
        : world(world) {
        // Screen state is reached through static calls and so outlives any one stage. It is reset
        // here and again in the destructor, so that a test neither inherits another's screen nor
        // leaves its own behind.
        Platform::Engine::Screen::Reset();
        Platform::SceneData::RegisterEngineComponents(registry);
        Core::UI::RegisterUIFrameworkComponents(registry);
        RegisterGameUIComponents(registry);
        // Must come before the read below, which looks up component types in this registry. The
        // callback may be empty, and calling an empty std::function throws.
        if (registerComponents) registerComponents(registry);
        // The UI installer makes the layouts through the scene manager's registry.
        Platform::SceneManagement::SceneManager::Of(world).SetRegistry(registry);
        auto read =
            Platform::SceneData::SceneDataReader::Read(Scene(layouts, installers, extraObjects), "UI.json", registry);
        // An ASSERT macro returns from its function and cannot be used in a constructor, so the
        // failure is recorded here and the next line leaves. `ui` then stays null, which Stack and
        // the destructor allow for.
        EXPECT_TRUE(read.scene) << read.error;
        if (!read.scene) return;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
        // The caller may have bound the world already; a second binding is not added then.
        if (!container.HasBinding<Platform::Engine::World>())
            container.Bind<Platform::Engine::World>().FromInstance(world);
        // The input module is a component of the built scene, so it can be bound only after Build
        // has made the EventSystem object.
        container.Bind<Core::UI::FilteredInputModule>().FromInstance(
            *Find("EventSystem")->GetComponent<Core::UI::FilteredInputModule>());
        // The callback can use Find on the built objects, but `ui` is still null here, so Stack
        // would return an empty list.
        if (bindFromScene) bindFromScene(*this);
        for (Platform::Contexts::SceneInstaller* installer :
             Find("Canvas/UI")->GetComponents<Platform::Contexts::SceneInstaller>())
            installer->InstallBindings(container);
        // Injection waits until the installers have run, so that components can receive what those
        // installers bind. Initialize follows it for the same reason.
        for (Platform::Engine::SceneObject* root : world.activeScene().GetRootGameObjects())
            Platform::DI::SceneInjection::InjectGameObject(container, *root);
        ui = Find("Canvas/UI")->GetComponent<BrovanUISystem>();
        ui->Initialize();
        // `this->world` is needed in the lambda: a plain `world` would name the constructor's
        // parameter, which is not captured.
        world.AddFrameHandler([this] {
            if (ui) ui->Tick(this->world.time().deltaTime());
        });
    }
    ~FeatureMenuStage() {
        // Dispose runs in the destructor's body, while `scene` is still alive; members are
        // destroyed after the body ends.
        if (ui) ui->Dispose();
        ui = nullptr;
        Platform::Engine::Screen::Reset();
    }

    Platform::Engine::SceneObject* Find(std::string_view path) { return Platform::UI::UITree::Find(world, path, true); }
    std::string Text(std::string_view path) { return Platform::UI::UITree::TextOf(world, path); }
    std::string Tap(std::string_view path) { return Platform::UI::UITree::Tap(world, path).ToString(); }
    bool Shown(std::string_view path) { return Platform::UI::UITree::IsShown(world, path); }
    // Until every transition has played.
    void Play() { world.Run(40); }
    // The screen as drawn (UITree::Dump) against its golden file under the source folder, with each of the
    // `varying` texts (a player's id) written as "<varying>". With BROVAN_WRITE_DUMPS set in the environment the
    // file is written instead.
    void ExpectDump(const std::string& goldenFile, const std::vector<std::string>& varying = {}) {
        std::string dump = Platform::UI::UITree::Dump(world);
        // The search resumes one character after the start of each replacement. The empty check
        // matters: an empty text matches everywhere, and each insertion would lengthen the dump,
        // so the loop would not end.
        for (const std::string& text : varying)
            for (std::size_t at = dump.find(text); !text.empty() && at != std::string::npos;
                 at = dump.find(text, at + 1))
                dump.replace(at, text.size(), "<varying>");
        const std::filesystem::path stored = std::filesystem::path(BROVAN_SOURCE_DIR) / goldenFile;
        // The variable's presence is what counts, so even a value of 0 switches to writing. No
        // comparison is made in that mode, and the target folder must exist because std::ofstream
        // does not create folders.
        if (std::getenv("BROVAN_WRITE_DUMPS")) {
            std::ofstream(stored) << dump;
            return;
        }
        // When the golden file is missing, `expected` stays empty, so a non-empty dump fails and
        // is printed in full.
        std::ifstream file(stored);
        std::stringstream expected;
        expected << file.rdbuf();
        EXPECT_EQ(dump, expected.str()) << "the dump of the screen changed; if that is right, update " << stored
                                        << " with:\n"
                                        << dump;
    }
    // The menus on the stack, bottom first.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        if (ui)
            for (const Core::UI::Menu* m : ui->MenusStack()) names.push_back(m->name());
        return names;
    }

    Platform::Engine::World& world;
    Platform::SceneData::ComponentRegistry registry;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    // Points into the scene and owns nothing. Null until the constructor has injected the scene,
    // and again once the destructor has disposed it.
    BrovanUISystem* ui = nullptr;

private:
    static std::string Scene(const std::vector<std::string>& layouts, const std::vector<std::string>& installers,
                             const std::string& extraObjects) {
        const std::string stretch =
            R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
        std::string paths, installed;
        // Builds the inside of a JSON array: layouts a and b become "a", "b", with the comma
        // written only from the second entry on. Names are not escaped, so they must hold no
        // quotes or backslashes.
        for (const std::string& layout : layouts) paths += (paths.empty() ? "\"" : ", \"") + layout + "\"";
        // Each entry starts with a comma because it follows the UI installer in the same component
        // list. Sitting on the UI object, it reaches the UI system with the path ".".
        for (const std::string& type : installers) installed += R"(, {"type": ")" + type + R"(", "uiSystem": "."})";
        return R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},)" +
               (extraObjects.empty() ? "" : extraObjects + ",") + R"(
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"},
                                    {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
        {"type": "BrovanUISystem", "_uiContainer": ".", "_menusContainer": "./Menus", "_topBarRect": "./TopBar",
         "_mainMenu": "./MainMenu"},
        {"type": "BrovanUIInstaller", "uiSystem": ".", "layouts": [)" +
               paths + "]}" + installed + R"(],
      "children": [
        {"name": "TopBar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                           "pivot": [0.5, 1], "sizeDelta": [0, 200]}]},
        {"name": "MainMenu", "components": [)" +
               stretch + R"(, {"type": "Canvas", "overrideSorting": true, "sortingLayerName": "UI", "sortingOrder": 50},
                        {"type": "CanvasGroup"}, {"type": "SavingMainMenu"}]},
        {"name": "Menus", "components": [)" +
               stretch + R"(]}]}]}]})";
    }
};

} // namespace Tamsel::Brovan::Game::UI::Testing
