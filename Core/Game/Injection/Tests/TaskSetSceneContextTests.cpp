/*
 * Loads a scene holding a single task under a project container, starts it, and checks that the
 * slot then holds the scene's own container and is emptied once another scene takes its place.
 */
#include "Core/Game/Injection/InjectionComponents.h"
#include "Core/Game/Injection/InjectionSystem.h"
#include "Core/Game/Messaging/MessageBus.h"
#include "Core/Game/Tasks/TaskComponents.h"
#include "Core/Game/Tasks/TaskManager.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Core;

TEST(TaskSetSceneContext, MakesTheContainerOfItsSceneTheCurrentOne) {
    Platform::SceneData::ComponentRegistry registry;
    RegisterTaskComponents(registry);
    RegisterInjectionComponents(registry);
    TaskManagerSettings settings;
    Platform::DI::DiContainer container;
    // Settings and message bus are bound in the project's container, the parent of the scene's, so
    // the scene itself need not bind them.
    container.Bind<TaskManagerSettings>().FromInstance(settings);
    container.BindInterfacesAndSelfTo<Tamsel::Messaging::MessageBus>().AsSingle();
    Platform::Engine::World world;
    auto& scenes = Platform::SceneManagement::SceneManager::Of(world);
    scenes.SetRegistry(registry);
    scenes.SetProjectContainer(&container);
    // The requested name is ignored, so "Other" gets the same objects as "Game". The test never
    // starts the tasks of that second scene, which is why the slot is expected to be null at the
    // end and not refilled.
    scenes.SetSource([](std::string_view) {
        return Platform::SceneManagement::SceneManager::SceneText{
            R"({"objects": [{"name": "Enter", "components": [{"type": "TaskManager", "taskContainer": "."}],
                "children": [{"name": "SetContext", "components": [{"type": "TaskSetSceneContext"}]}]}]})",
            "Game.json"};
    });
    ASSERT_TRUE(scenes.LoadScene("Game", Platform::SceneManagement::LoadSceneMode::Single));

    // The slot is static, so it is emptied first; a container found later was put there by
    // StartTasks.
    InjectionSystem::UpdateContext(nullptr);
    world.Find("Enter")->GetComponent<TaskManager>()->StartTasks();
    Platform::DI::DiContainer* sceneContext = scenes.ContainerFor(*world.GetSceneByName("Game"));
    ASSERT_NE(sceneContext, nullptr);
    EXPECT_EQ(InjectionSystem::Container(), sceneContext);
    EXPECT_EQ(sceneContext->parent(), &container) << "the scene's own context, under the project's";
    EXPECT_TRUE(world.Find("Enter/SetContext")->GetComponent<Task>()->IsCompleted());

    // The scene goes, and its context with it: the slot does not keep it.
    ASSERT_TRUE(scenes.LoadScene("Other", Platform::SceneManagement::LoadSceneMode::Single));
    EXPECT_EQ(InjectionSystem::Container(), nullptr);
    // Leaves the static slot empty for later tests even if the check above fails.
    InjectionSystem::UpdateContext(nullptr);
}

} // namespace
