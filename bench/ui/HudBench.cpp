/*
 * Times one world frame with the main menu's HUD and header on screen. The scene is read from
 * data, built and woken, its installers fill a container, and the container is injected into the
 * scene's objects before the UI system starts. A frame handler then ticks that system, so stepping
 * the world is all the timed loop has to do.
 */
#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/MainMenu/BrovanMainMenuInstaller.h"
#include "Game/UI/MainMenu/Testing/HudScene.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/UI/UITree.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Tamsel::Brovan::Game::UI;

// The HUD shown with the header bar over it, every tick of the UI system, the main menu and its widgets run by
// the frame.
struct Hud {
    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Platform::DI::DiContainer container;
    BrovanUISystem* ui = nullptr;

    Hud() {
        // The component types are registered before the read, which is given this registry to make
        // the scene from.
        Platform::SceneData::RegisterEngineComponents(registry);
        Tamsel::Core::UI::RegisterUIFrameworkComponents(registry);
        RegisterGameUIComponents(registry);
        RegisterMainMenuComponents(registry);
        scene = Platform::SceneData::SceneDataReader::Read(Testing::HudScene(), "Hud.json", registry).scene;
        scene->Build(world, world.activeScene());
        scene->Wake();
        container.Bind<Platform::Engine::World>().FromInstance(world);
        // The input module lives in the scene, so it can be bound only after Build has made its
        // objects.
        container.Bind<Tamsel::Core::UI::FilteredInputModule>().FromInstance(
            *Platform::UI::UITree::Find(world, "EventSystem")->GetComponent<Tamsel::Core::UI::FilteredInputModule>());
        Platform::Engine::SceneObject* root = Platform::UI::UITree::Find(world, "Canvas/UI");
        root->GetComponent<BrovanUIInstaller>()->InstallBindings(container);
        root->GetComponent<BrovanMainMenuInstaller>()->InstallBindings(container);
        // Injection follows both installers, so that their bindings are there to be resolved.
        for (Platform::Engine::SceneObject* object : world.activeScene().GetRootGameObjects())
            Platform::DI::SceneInjection::InjectGameObject(container, *object);
        ui = root->GetComponent<BrovanUISystem>();
        ui->Initialize();
        // Captures this, so a Hud must stay where it was constructed while its world steps.
        world.AddFrameHandler([this] { ui->Tick(world.time().deltaTime()); });
        ui->ShowMainMenu({});
        ui->Header().Show(true, true, true, true, false, true);
        // Runs the first frames after the menu is shown here, outside the timed loop.
        world.Run(30);
    }
    // Runs before the members are destroyed, so the UI system still has its world and container
    // while it shuts down.
    ~Hud() { ui->Dispose(); }
};

void BM_HudFrame(benchmark::State& state) {
    // Screen state is static and outlives a Hud, so it is reset before one is built and again
    // after the run.
    Platform::Engine::Screen::Reset();
    Hud hud;
    for (auto _ : state) hud.world.Step();
    Platform::Engine::Screen::Reset();
}
BENCHMARK(BM_HudFrame);

} // namespace
