/*
 * Checks the order in which a project context and a scene loaded before Start come to life, tick
 * and end. Recorder services and Probe components write each step to one shared journal, which the
 * test compares with the expected sequence. The scene texts come from a map in memory through the
 * scene manager's source.
 */
#include "Platform/Contexts/ContextComponents.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/World.h"
#include "Platform/ProjectContext/ProjectContext.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Contexts::ProjectContext;
using Platform::DI::DiContainer;
using Platform::Engine::World;
using Platform::SceneManagement::LoadSceneMode;
using Platform::SceneManagement::SceneManager;
using Journal = std::vector<std::string>;

// Shared by the services and components here, so the test clears it before each part it compares.
Journal journal;

// The name is a template parameter, so the project's and the scene's recorders are different types
// and can be bound and resolved separately.
template <const char* Name>
class Recorder final : public Platform::DI::IInitializable,
                       public Platform::DI::ITickable,
                       public Platform::IDisposable {
public:
    using Interfaces =
        Platform::DI::InterfaceList<Platform::DI::IInitializable, Platform::DI::ITickable, Platform::IDisposable>;
    Recorder() { journal.push_back(std::string("construct ") + Name); }
    ~Recorder() override { journal.push_back(std::string("free ") + Name); }
    void Initialize() override { journal.push_back(std::string("initialize ") + Name); }
    void Tick() override { journal.push_back(std::string("tick ") + Name); }
    void Dispose() override { journal.push_back(std::string("dispose ") + Name); }
};
// Named arrays, since a string literal cannot be a template argument for a pointer.
constexpr char project[] = "Project";
constexpr char scene[] = "Scene";
using ProjectService = Recorder<project>;
using SceneService = Recorder<scene>;

class ProjectInstaller : public Platform::DI::Installer {
public:
    // NonLazy has the service made when the container is built, even if nothing resolves it.
    void InstallBindings(DiContainer& c) override { c.BindInterfacesAndSelfTo<ProjectService>().AsSingle().NonLazy(); }
};
class SceneInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(DiContainer& c) override { c.BindInterfacesAndSelfTo<SceneService>().AsSingle().NonLazy(); }
};

// Needs the project's service; notes when it goes.
class Probe : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    // The result is dropped: what counts is that the binding can be found, in the project
    // container itself or, for the scene's Probe, through its parent.
    void Inject(DiContainer& c) override { c.Resolve<ProjectService>(); }

protected:
    void OnDestroy() override { journal.push_back("destroy " + gameObject().name()); }
};

TEST(ProjectContext, StartsBeforeTheScenesLoadedMeanwhileTicksFirstAndEndsAfterThem) {
    journal.clear();
    World world;
    Platform::SceneData::ComponentRegistry registry;
    Platform::Contexts::RegisterContextComponents(registry);
    registry.Register<Probe>("Probe");
    Platform::Contexts::InstallerRegistry installers;
    installers.Register<SceneInstaller>("SceneInstaller");
    std::map<std::string, std::string> texts{
        {"Kernel", R"({"objects": [{"name": "KernelObject", "components": [{"type": "Probe"}]}]})"},
        {"Game", R"({"objects": [{"name": "GameObject", "components": [{"type": "Probe"},
                     {"type": "SceneContext", "installers": ["SceneInstaller"]}]}]})"}};
    SceneManager& scenes = SceneManager::Of(world);
    scenes.SetRegistry(registry);
    scenes.SetInstallerRegistry(installers);
    // The lambda holds texts by reference, and at throws for a name that is not in the map.
    scenes.SetSource([&](std::string_view name) -> std::optional<SceneManager::SceneText> {
        return SceneManager::SceneText{texts.at(std::string(name)), std::string(name)};
    });

    auto context = std::make_unique<ProjectContext>(world);
    EXPECT_EQ(&context->container().Resolve<World>(), &world);
    EXPECT_EQ(scenes.projectContainer(), &context->container());
    // The installer must come before the objects, because the Probe in "Kernel" resolves
    // ProjectService when it is injected.
    context->Install<ProjectInstaller>();
    ASSERT_EQ(context->InstantiateObjects("Kernel").size(), 1u);
    // Loaded before Start, so the scene's service is constructed at once but waits for the
    // project's to be initialised: "construct Scene" stands before "initialize Project", and
    // "initialize Scene" after it.
    ASSERT_TRUE(scenes.LoadScene("Game", LoadSceneMode::Single));
    context->Start();
    world.Step();
    EXPECT_EQ(journal, (Journal{"construct Project", "construct Scene", "initialize Project", "initialize Scene",
                                "tick Project", "tick Scene"}))
        << "the project's objects and the first scene are made first; the project initialises first";

    journal.clear();
    context->Dispose();
    // The scene's service is freed before the project's is even disposed, so a scene service can
    // rely on the project's until its own end.
    EXPECT_EQ(journal, (Journal{"dispose Scene", "destroy GameObject", "free Scene", "dispose Project",
                                "destroy KernelObject"}));
    EXPECT_EQ(scenes.projectContainer(), nullptr);
    world.Step();
    // Dispose leaves the container itself alive; destroying the context frees it, and with it the
    // project's service.
    context.reset();
    EXPECT_EQ(journal.back(), "free Project") << "no tick after the end; the services are freed last";
}

} // namespace
