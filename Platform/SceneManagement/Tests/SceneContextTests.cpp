/*
 * Tests how a scene's own container is built, used and torn down as the scene comes and goes. The
 * scene manager turns texts from a map into objects, installers bind services into a container
 * whose parent is the project's, and components are injected from it before they wake. Services
 * and components append their steps to one shared journal, so a test can compare the order of
 * events across both. A scene's services start only once the project container is initialised,
 * which the tests do themselves.
 */
#include "Platform/Contexts/ContextComponents.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Platform::SceneManagement;
using Platform::DI::DiContainer;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::World;
using Journal = std::vector<std::string>;

// Shared by the recorders and clients here. It is cleared when a fixture is built, since objects
// of an earlier test still write to it while they are torn down.
Journal journal;

// A scene service that writes every step of its life into the journal under its name.
class Recorder : public Platform::DI::IInitializable, public Platform::DI::ITickable, public Platform::IDisposable {
public:
    // The entry reads the member, because n has been moved from by then. As a base constructor
    // this runs before a derived class's own members are set, so "construct Ledger" is written
    // before the ledger asks for its clock.
    explicit Recorder(std::string n) : name(std::move(n)) { journal.push_back("construct " + name); }
    ~Recorder() override { journal.push_back("free " + name); }
    void Initialize() override { journal.push_back("initialize " + name); }
    void Tick() override { journal.push_back("tick " + name); }
    void Dispose() override { journal.push_back("dispose " + name); }
    std::string name;
};
class Clock final : public Recorder {
public:
    using Interfaces =
        Platform::DI::InterfaceList<Platform::DI::IInitializable, Platform::DI::ITickable, Platform::IDisposable>;
    Clock() : Recorder("Clock") {}
};
// Bound before the clock, finished after it (it asks for it while it is made).
class Ledger final : public Recorder {
public:
    using Interfaces =
        Platform::DI::InterfaceList<Platform::DI::IInitializable, Platform::DI::ITickable, Platform::IDisposable>;
    explicit Ledger(DiContainer& c) : Recorder("Ledger"), clock(c.Resolve<Clock>()) {}
    Clock& clock;
};
struct ProjectService {
    int uses = 0;
};

// Only the ledger is made eagerly; the clock has no NonLazy and comes into being because the
// ledger resolves it. The ledger is bound first, so it is also initialised and ticked first,
// although it is finished second.
class GameServicesInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(DiContainer& c) override {
        c.BindInterfacesAndSelfTo<Ledger>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<Clock>().AsSingle();
    }
};

// The scene's root object: bound from the scene by its installer component.
class GameRoot : public Platform::Engine::Component {};

class RootInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<GameRoot> root;
    static void DescribeFields(Platform::Fields::Fields<RootInstaller>& f) { f("root", &RootInstaller::root); }
    void InstallBindings(DiContainer& c) override { c.Bind<GameRoot>().FromInstance(root.Get()); }
};

// A scene component that needs the scene's services and the project's, and makes copies of a template the
// way a pool does: through the container that injected it.
class Client : public Platform::Engine::ClonableComponent<Client>, public Platform::DI::IInjectable {
public:
    Client() = default;
    // Copies the base only, so a copy's container, ledger and root start as null. Whatever a copy
    // holds in them was put there by its own injection, which the template test relies on.
    Client(const Client& other) : ClonableComponent<Client>(other) {}
    // Resolves the ledger early and journals last: where the ledger has no binding, the call ends
    // before the project's count rises or an entry is written. That keeps the journal empty for a
    // scene refused at injection.
    void Inject(DiContainer& c) override {
        container = &c;
        ledger = &c.Resolve<Ledger>();
        root = c.TryResolve<GameRoot>();
        ++c.Resolve<ProjectService>().uses;
        journal.push_back("inject " + gameObject().name());
    }
    void OnInjected() override { journal.push_back("injected " + gameObject().name()); }
    DiContainer* container = nullptr;
    Ledger* ledger = nullptr;
    GameRoot* root = nullptr;

protected:
    void Awake() override { journal.push_back("awake " + gameObject().name()); }
    void OnDestroy() override { journal.push_back("destroy " + gameObject().name()); }
};

class SceneContextTest : public ::testing::Test {
protected:
    SceneContextTest() : scenes(SceneManager::Of(world)) {
        journal.clear();
        Platform::Contexts::RegisterContextComponents(registry);
        registry.Register<Client>("Client");
        registry.Register<GameRoot>("GameRoot");
        registry.Register<RootInstaller>("RootInstaller");
        installers.Register<GameServicesInstaller>("GameServicesInstaller");
        scenes.SetRegistry(registry);
        scenes.SetInstallerRegistry(installers);
        // Looks the name up at load time, so a text that a test adds or changes later is found by
        // the next load. The second part of the result is the file name that error messages begin
        // with, as in "Data/Scenes/Bad.json: ...".
        scenes.SetSource([this](std::string_view name) -> std::optional<SceneManager::SceneText> {
            auto found = texts.find(std::string(name));
            if (found == texts.end()) return std::nullopt;
            return SceneManager::SceneText{found->second, "Data/Scenes/" + std::string(name) + ".json"};
        });
        project.Bind<ProjectService>().AsSingle();
        scenes.SetProjectContainer(&project);
        // "installers" holds names from the installer registry, while "sceneInstallers" and "root"
        // refer to objects of this scene: Context leads to the RootInstaller on Installers, which
        // leads to the GameRoot on Root.
        texts["Game"] = R"({"objects": [
          {"name": "Context", "components": [{"type": "SceneContext", "installers": ["GameServicesInstaller"],
                                              "sceneInstallers": ["Installers"]}]},
          {"name": "Installers", "components": [{"type": "RootInstaller", "root": "Root"}]},
          {"name": "Root", "components": [{"type": "GameRoot"}, {"type": "Client"}]}]})";
        texts["Plain"] = R"({"objects": [{"name": "Plain"}]})";
    }

    DiContainer project;
    Platform::SceneData::ComponentRegistry registry;
    Platform::Contexts::InstallerRegistry installers;
    std::map<std::string, std::string> texts;
    // Declared after the containers, registries and texts, so it is destroyed before them, and
    // before scenes, whose initialiser needs it already built.
    World world;
    SceneManager& scenes;
};

TEST_F(SceneContextTest, ASceneContextIsBuiltOnEntryTickedAndDisposedOnExitEachTimeAnew) {
    project.Initialize();
    ASSERT_TRUE(scenes.LoadScene("Plain", LoadSceneMode::Single));
    // The second pass must give the same journal as the first, which shows that the services are
    // made anew and not kept from the first entry.
    for (int entry = 0; entry < 2; ++entry) {
        journal.clear();
        ASSERT_TRUE(scenes.LoadScene("Game", LoadSceneMode::Additive));
        world.Step();
        ASSERT_TRUE(scenes.UnloadSceneAsync("Game"));
        // Finishes the unload. The expected journal has one tick for each service over both steps,
        // so a scene being unloaded is not ticked again.
        world.Step();
        // Built (the non-lazy ledger asks for the clock while it is made, so the clock is finished first), the
        // scene injected (hooks after), the scene woken, initialised in binding order, ticked; disposed in
        // reverse order of creation, the objects destroyed, the services freed in reverse order of creation.
        EXPECT_EQ(journal, (Journal{"construct Ledger", "construct Clock", "inject Root", "injected Root", "awake Root",
                                    "initialize Ledger", "initialize Clock", "tick Ledger", "tick Clock",
                                    "dispose Ledger", "dispose Clock", "destroy Root", "free Ledger", "free Clock"}))
            << "entry " << entry;
    }
    // One client is injected per entry, so two entries give 1 + 1 = 2; a project service made anew
    // for each scene would not reach 2.
    EXPECT_EQ(project.Resolve<ProjectService>().uses, 2) << "the project's services outlive the scenes";
    EXPECT_FALSE(project.HasBinding<Clock>()) << "scene bindings stay in the scene's context";
}

TEST_F(SceneContextTest, SceneObjectsAreBoundAndInjectedAndCopiesOfTemplatesComeFromTheScenesContext) {
    project.Initialize();
    ASSERT_TRUE(scenes.LoadScene("Game", LoadSceneMode::Single));
    Platform::Engine::Scene& game = *world.GetSceneByName("Game");
    DiContainer* context = scenes.ContainerFor(game);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->parent(), &project);
    // Objects kept across loads belong to no scene context, so their scene maps to the project
    // container itself.
    EXPECT_EQ(scenes.ContainerFor(world.dontDestroyOnLoadScene()), &project);

    Client* client = world.Find("Root")->GetComponent<Client>();
    EXPECT_EQ(client->container, context);
    EXPECT_EQ(client->root, world.Find("Root")->GetComponent<GameRoot>()) << "bound by the scene installer";
    EXPECT_EQ(client->ledger, &context->Resolve<Ledger>());

    Platform::Engine::SceneObject& copy =
        Platform::DI::SceneInjection::InstantiatePrefab(client->container, client->gameObject());
    EXPECT_EQ(copy.GetComponent<Client>()->ledger, client->ledger) << "a pool's copy gets the scene's services";

    // A second scene has a context of its own.
    texts["Court"] = texts["Game"];
    // Loaded additively so that Game and its context stay alive, and both ledgers exist when their
    // addresses are compared.
    ASSERT_TRUE(scenes.LoadScene("Court", LoadSceneMode::Additive));
    DiContainer* court = scenes.ContainerFor(*world.GetSceneByName("Court"));
    ASSERT_NE(court, nullptr);
    EXPECT_NE(&court->Resolve<Ledger>(), &context->Resolve<Ledger>());
}

// The fixture leaves the project uninitialised, so the scene loads and a frame passes without its
// services being started; initialising the project then releases them.
TEST_F(SceneContextTest, AContextWaitsForTheProjectsInitialisation) {
    ASSERT_TRUE(scenes.LoadScene("Game", LoadSceneMode::Single));
    world.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "initialize Ledger"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "tick Ledger"), 0) << "no ticks before the initialisation";
    project.Initialize();
    world.Run(2);
    const auto initialized = std::find(journal.begin(), journal.end(), "initialize Ledger");
    ASSERT_NE(initialized, journal.end());
    // The search begins at the initialise entry, so a tick that came before it would not count.
    EXPECT_NE(std::find(initialized, journal.end(), "tick Ledger"), journal.end());
}

TEST_F(SceneContextTest, ASceneWhoseContextCannotBeMadeIsNotLoaded) {
    struct Case {
        const char* context;
        const char* error;
    };
    const Case cases[] = {
        {R"({"type": "SceneContext", "installers": ["GameServicesInstaler"]})",
         "Data/Scenes/Bad.json: the scene context names an installer that is not registered: 'GameServicesInstaler'"},
        {R"({"type": "SceneContext", "sceneInstallers": [null]})",
         "Data/Scenes/Bad.json: the scene context's sceneInstallers[0] names no installer"},
        {R"({"type": "SceneContext"}, {"type": "SceneContext"})",
         "Data/Scenes/Bad.json: a scene holds one SceneContext, this one holds 2"},
        // Installed, but the client needs the ledger, which this context does not bind.
        {R"({"type": "SceneContext"})", "Data/Scenes/Bad.json: the scene cannot be injected: no binding for "},
    };
    project.Initialize();
    ASSERT_TRUE(scenes.LoadScene("Plain", LoadSceneMode::Single));
    for (const Case& c : cases) {
        // The fragment lands between the brackets of the component list, so the one with two
        // components separated by a comma gives the object two contexts.
        texts["Bad"] = std::string(R"({"objects": [{"name": "Context", "components": [)") + c.context +
                       R"(]}, {"name": "Root", "components": [{"type": "Client"}]}]})";
        journal.clear();
        LogCapture log;
        EXPECT_FALSE(scenes.LoadScene("Bad", LoadSceneMode::Single)) << c.context;
        EXPECT_TRUE(log.Contains(c.error, LogType::Error)) << c.context;
        EXPECT_FALSE(scenes.IsLoaded("Bad"));
        EXPECT_TRUE(scenes.IsLoaded("Plain")) << "a refused scene changes nothing";
        EXPECT_TRUE(journal.empty()) << "nothing of it was made or woke: " << c.context;
    }
}

TEST_F(SceneContextTest, TheProjectsOwnObjectsInstallIntoTheProjectContainer) {
    texts["Kernel"] = R"({"objects": [
      {"name": "Context", "components": [{"type": "SceneContext", "installers": ["GameServicesInstaller"],
                                          "sceneInstallers": ["Installers"]}]},
      {"name": "Installers", "components": [{"type": "RootInstaller", "root": "Root"}]},
      {"name": "Root", "components": [{"type": "GameRoot"}, {"type": "Client"}]}]})";
    auto roots = scenes.InstantiatePersistent("Kernel");
    ASSERT_EQ(roots.size(), 3u);
    // The installers that fill a scene's own context on a normal load fill the project container
    // here, because persistent objects have no scene context between them and the project.
    EXPECT_TRUE(project.HasBinding<Ledger>() && project.HasBinding<GameRoot>());
    EXPECT_EQ(world.Find("Root")->GetComponent<Client>()->container, &project);
}

} // namespace
