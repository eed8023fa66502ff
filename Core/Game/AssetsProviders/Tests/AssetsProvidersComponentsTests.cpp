/*
 * Builds a small scene from JSON with the asset layer's components, injects and wakes it, and runs
 * its boot steps. The order matters: component types are registered before the scene is read,
 * services are bound before injection, and the steps start last. The checks show that fields and
 * references in the scene text reach the components, and that the bundle step does not hold up the
 * step depending on it.
 */
#include "Core/Game/AssetsProviders/AssetManager.h"
#include "Core/Game/AssetsProviders/AssetsProvidersComponents.h"
#include "Core/Game/AssetsProviders/Atlas.h"
#include "Core/Game/AssetsProviders/AtlasBundleTester.h"
#include "Core/Game/AssetsProviders/TaskLoadBundles.h"
#include "Core/Game/AssetsProviders/Tests/AssetsTestServices.h"
#include "Core/Game/Kernel/KernelComponents.h"
#include "Core/Game/Tasks/TaskManager.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Core::Game::AssetsProviders;

// The asset layer's components as scene data names them, in a step graph with the bundle step.
constexpr const char* Scene = R"({"objects": [
  {"name": "Boot", "components": [{"type": "TaskManager", "taskContainer": "."}],
   "children": [
     {"name": "LoadBundles", "components": [{"type": "TaskLoadBundles", "isBoot": true, "platform": "android"}]},
     {"name": "After", "components": [{"type": "Task", "isBoot": true, "dependencies": ["../LoadBundles"]}]}
   ]},
  {"name": "OlderAtlas", "components": [{"type": "Atlas", "spritesData": [{"name": "icon_x", "sprite": {"width": 7}}]}]},
  {"name": "Probe", "components": [{"type": "AtlasBundleTester", "maxTime": 2, "asset": "Slime_Blue", "parent": "OlderAtlas"}]}
]})";

TEST(AssetsProvidersComponents, TheBundleStepCompletesAsSoonAsItStartsAndTheComponentsReadFromSceneData) {
    Testing::AssetsTestServices test;
    // Null atlas settings are enough, because the test asks this manager for no asset and needs it
    // only as the bound provider.
    AssetManager manager(test.bus, test.model, nullptr, *test.services.preferences);
    Tamsel::Core::TaskManagerSettings settings;
    Platform::DI::DiContainer container;
    container.Bind<Tamsel::Core::TaskManagerSettings>().FromInstance(settings);
    container.Bind<Tamsel::Messaging::IMessageBus>().FromInstance(test.bus);
    container.Bind<Tamsel::Core::Game::Base::Model::IGameStaticModel>().FromInstance(test.model);
    container.Bind<IAssetProvider>().FromInstance(manager);

    Platform::SceneData::ComponentRegistry registry;
    Tamsel::Core::RegisterKernelComponents(registry);
    RegisterAssetsProvidersComponents(registry);
    auto read = Platform::SceneData::SceneDataReader::Read(Scene, "Data/Scenes/Test.json", registry);
    ASSERT_TRUE(read.scene) << read.error;
    Platform::Engine::World world;
    auto roots = read.scene->Build(world, world.activeScene());
    // Injected before Wake, so that the components already have their services when they wake.
    for (auto* root : roots) Platform::DI::SceneInjection::InjectGameObject(container, *root);
    read.scene->Wake();

    // The roots follow the order of the scene text: Boot, OlderAtlas, Probe.
    auto* step = roots[0]->FindChild("LoadBundles")->GetComponent<TaskLoadBundles>();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->platform, "android");
    EXPECT_EQ(step->gameModel, &test.model);
    auto* atlas = roots[1]->GetComponent<Atlas>();
    ASSERT_TRUE(atlas);
    // Entries read from the scene text can be found by name only after Setup.
    atlas->Setup();
    EXPECT_EQ(atlas->GetSprite("icon_x")->width, 7);
    auto* probe = roots[2]->GetComponent<AtlasBundleTester>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->asset, AtlasBundleTester::Asset::Slime_Blue);
    // The scene text gives the parent as the name "OlderAtlas"; it must resolve to that very root
    // object.
    EXPECT_EQ(probe->parent.Get(), roots[1]);
    EXPECT_EQ(probe->assetProvider, &manager);

    auto* boot = roots[0]->GetComponent<Tamsel::Core::TaskManager>();
    boot->StartTasks();
    // Checked before the world runs, so the step must have completed inside StartTasks itself.
    EXPECT_TRUE(step->IsCompleted()) << "within its start";
    EXPECT_TRUE(world.RunUntil([&] { return boot->bootCompleted(); }, 10));
    // This step lists LoadBundles as a dependency, so its completion shows that the bundle step
    // let the graph go on.
    EXPECT_TRUE(roots[0]->FindChild("After")->GetComponent<Tamsel::Core::Task>()->IsCompleted());
}

} // namespace
