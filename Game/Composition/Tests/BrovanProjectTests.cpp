// The program as the runner composes it, from the shipped settings and scene data (with no game server: the
// server's address is a closed port): the project context boots the kernel, whose login holds the boot; the
// game scene, entered by the kernel, gets its context anew on each entry and releases it when the scene is
// left. A probe installed into the game scene's context records its life.

#include "Core/Frameworks/MVC/GenericPooledController.h"
#include "Core/Frameworks/MVC/PooledByTypeController.h"
#include "Core/Frameworks/Pools/ObjectPool.h"
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/SceneController.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/User/UserModel.h"
#include "Core/Game/Tasks/Task.h"
#include "Core/Game/Utils/IColorLibrary.h"
#include "Core/Game/Utils/RotateTargetByTouch.h"
#include "Game/Composition/BrovanProject.h"
#include "Game/Employees/Fsm/EmployeesFsmRegistration.h"
#include "Game/Zones/Fsm/GameZoneFsmRegistration.h"
#include "Game/People/BrovanPeopleView.h"
#include "Game/People/BrovanPeopleVisualData.h"
#include "Game/People/Fsm/ClientFsm.h"
#include "Game/People/Fsm/CourtPeopleFsm.h"
#include "Game/People/Fsm/DeliveryFsm.h"
#include "Game/People/Fsm/LawyerFsm.h"
#include "Game/People/Fsm/ManufacturerFsm.h"
#include "Game/People/Fsm/ManagerFsm.h"
#include "Game/People/Fsm/PartnerFsm.h"
#include "Game/People/Fsm/PeopleFsmRegistration.h"
#include "Game/People/Fsm/ReceptionistFsm.h"
#include "Game/People/Fsm/SpecialClientFsm.h"
#include "Game/Root/GameSystem.h"
#include "Game/Utils/Animations/PeopleAnimationFinishedInformer.h"
#include "Modules/TaskService/Runtime/Primary/TaskService.h"
#include "packages/fsm/Runtime/AsyncLoadedFsm.h"
#include "packages/fsm/Runtime/Fsm.h"
#include "packages/fsm/Runtime/FsmTemplates.h"
#include "packages/people/Runtime/Fsm/PeopleFsmActions.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/Assets/TemplateFiles.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/Templates.h"
#include "Platform/PathFinding/PathRequester.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Settings/SettingsFile.h"
#include "Modules/Builders/Runtime/Primary/BuilderView.h"
#include "Modules/Builders/Runtime/Primary/BuilderViewsPoolService.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Fsm/MachineComponent.h"
#include "Platform/Engine/World.h"
#include "Platform/ProjectContext/ProjectContext.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/Testing/TemporaryFolder.h"
#include "Platform/Testing/WallClockWait.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using Platform::SceneManagement::SceneManager;
using Strings = std::vector<std::string>;
using namespace std::chrono_literals;

// Lives outside the probes because a probe is made and freed by the scene's container, while the
// test still has to read what it wrote after it is gone.
Strings journal;
// Counts the probes made within one test. The fixture sets it back to 0, so each test's first
// probe is number 1.
int entries = 0;

// Records its life in the game scene's context: made, initialised, ticked once a frame, disposed, freed.
class ContextProbe : public Platform::DI::IInitializable, public Platform::DI::ITickable, public Platform::IDisposable {
public:
    using Interfaces =
        Platform::DI::InterfaceList<Platform::DI::IInitializable, Platform::DI::ITickable, Platform::IDisposable>;
    // The number is taken before the line is written, so the first entry into the game scene
    // records "construct 1" and the second "construct 2".
    ContextProbe() : entry(std::to_string(++entries)) { journal.push_back("construct " + entry); }
    ~ContextProbe() override { journal.push_back("destroy " + entry); }
    void Initialize() override { journal.push_back("initialize " + entry); }
    void Tick() override {
        // A run of ticks by the same probe is folded into one line, so the expected journal does
        // not depend on how many frames were run: three frames in a row still leave a single "tick
        // 1". Reading back() is valid because the constructor has already written a line.
        if (journal.back() != "tick " + entry) journal.push_back("tick " + entry);
    }
    void Dispose() override { journal.push_back("dispose " + entry); }

private:
    // Fixed at construction, so the dispose and destroy lines carry the probe's own number even if
    // the counter has moved on since.
    std::string entry;
};

class ContextProbeInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override {
        // No code here asks the container for the probe, so NonLazy has it made along with the
        // context instead of on a first request.
        container.BindInterfacesAndSelfTo<ContextProbe>().NonLazy();
    }
};

// Gives each test its own data folders, registries, world, context and project, none of them
// composed yet. A test may therefore still change settings files or the server settings before it
// calls Compose, and tests that need only the registries or the templates leave Compose out.
class BrovanProjectTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the project already exists when the folders
    // are set; that works because its constructor reads no files. The shipped folder has to be
    // copied before SetDataPath, since dataPath() is also the source of the copy. Tests then
    // change files in the copy and leave the shipped data as it was.
    BrovanProjectTest() {
        journal.clear();
        entries = 0;
        Platform::Engine::Application::SetPersistentDataPath(folder.path());
        // The shipped data, with the server on a port where nothing listens.
        std::filesystem::copy(Platform::Engine::Application::dataPath(), data.path(),
                              std::filesystem::copy_options::recursive);
        nlohmann::json server =
            nlohmann::json::parse(*Platform::Engine::ReadFile(data / "Settings/CoreServerSettings.json"));
        // Every address in the list is replaced, so the outcome does not depend on which entry the
        // settings pick. The binding is by reference, which is why the assignment changes the JSON
        // itself.
        for (auto& [kind, address] : server["serverList"].items()) address = "http://127.0.0.1:9/";
        server["_S3BucketURL"] = "http://127.0.0.1:9/bucket/";
        server["_geoIpURL"] = "http://127.0.0.1:9/geoip";
        data.Write("Settings/CoreServerSettings.json", server.dump());
        Platform::Engine::Application::SetDataPath(data.path());
        Tamsel::Brovan::Game::Composition::BrovanProject::RegisterTypes(components, installers);
        // The name has to be the same string that Prepare adds to the game scene's installers, or
        // the context would not find the probe's installer.
        installers.Register<ContextProbeInstaller>("ContextProbeInstaller");
        Prepare(world);
    }

    // The data path is global to the process. Clearing it lets the next fixture copy the shipped
    // data again, and not a temporary folder that belonged to this one.
    ~BrovanProjectTest() override { Platform::Engine::Application::SetDataPath({}); }

    // A world's scenes come from the shipped files through the game's registries.
    void Prepare(Platform::Engine::World& into) {
        // The scene manager belongs to a world, so this is a function of its own: the relaunch
        // test calls it for a second world, over the same registries.
        SceneManager& scenes = SceneManager::Of(into);
        scenes.SetRegistry(components);
        scenes.SetInstallerRegistry(installers);
        // The shipped scene files; the game scene's context gets the probe too.
        scenes.SetSource([](std::string_view name) -> std::optional<SceneManager::SceneText> {
            // The name "Brovan - Game", for example, becomes "Scenes/Brovan - Game.json". A name
            // without a file gives nullopt, so the scene manager gets no text for it.
            const std::string path = "Scenes/" + std::string(name) + ".json";
            auto text = Platform::Engine::Resources::LoadText(path);
            if (!text) return std::nullopt;
            // The probe is added to the parsed text in memory, and the file stays unchanged. The
            // edit relies on the object named "Context" having the component with the installers
            // list as its first one, so reordering the components in the scene file would break
            // it.
            if (name == "Brovan - Game") {
                nlohmann::json scene = nlohmann::json::parse(*text);
                for (auto& object : scene["objects"])
                    if (object["name"] == "Context")
                        object["components"][0]["installers"].push_back("ContextProbeInstaller");
                *text = scene.dump();
            }
            return SceneManager::SceneText{*text, "Data/" + path};
        });
    }

    // Dereferences without a test, so it may be called only after a successful Compose.
    Tamsel::Core::Kernel& Kernel() { return *project.kernel(); }
    // Being in the game takes more than a loaded scene: the kernel must have finished changing
    // scenes, its current scene must be the one with id 1, and that scene's enter tasks must have
    // completed. The cheap tests come first and guard the later ones, since currentScene and the
    // controller can both be null along the way.
    bool InGame() {
        Tamsel::Core::Kernel& kernel = Kernel();
        if (kernel.changingMainScene || !kernel.currentScene || kernel.currentScene->id != 1) return false;
        Tamsel::Core::SceneController* controller = kernel.currentScene->sceneController(world);
        return controller && controller->enterTasks->bootCompleted();
    }
    // The kernel settling on another scene is not enough, because the game scene can remain loaded
    // beside it; both conditions are needed before its context can be expected to be gone.
    bool Left() { return !Kernel().changingMainScene && !SceneManager::Of(world).IsLoaded("Brovan - Game"); }

    // The order of the members matters, as they are destroyed from the last to the first: the
    // project goes before the context it points to, the context before its world, and the
    // temporary folders go last, when nothing above them is left to use their files.
    Platform::Testing::TemporaryFolder folder{"brovan_project"};
    Platform::Testing::TemporaryFolder data{"brovan_project_data"};
    Platform::SceneData::ComponentRegistry components;
    Platform::Contexts::InstallerRegistry installers;
    Platform::Engine::World world;
    Platform::Contexts::ProjectContext context{world};
    Tamsel::Brovan::Game::Composition::BrovanProject project{context};
};

// Follows one run through two entries into the game scene. The server's port is closed, so the
// boot cannot get past the login, and the test moves between scenes through the kernel itself.
TEST_F(BrovanProjectTest, TheGameScenesContextIsBuiltAnewOnEachEntryAndReleasedOnExit) {
    std::string error;
    // Starts before Compose so that messages from the composition are caught as well; the check
    // for pooled views below reads them.
    Platform::Engine::LogCapture boot;
    ASSERT_TRUE(project.Compose(error)) << error;
    context.Start();
    // The addresses are compared, not the contents: an equal copy would pass a comparison by value
    // and still miss later changes made through ServerSettings.
    EXPECT_EQ(&context.container().Resolve<Tamsel::Core::CoreServerSettings>(), project.ServerSettings())
        << "the connection uses the project's settings, the ones a runner points at its server";
    EXPECT_FALSE(context.container().Resolve<Tamsel::Core::SecretSettings>().saveEncodeKey.empty())
        << "the secrets are read once and bound for the save";
    EXPECT_EQ(context.container().Resolve<Tamsel::Core::Game::Utils::IColorLibrary>().GetAssociatedColor("no such key"),
              Platform::Engine::Color::white())
        << "the UI's colours come from the shipped library";
    auto* login = world.Find("Kernel/BootTasks/LoginOrRegister");
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return login->GetComponent<Tamsel::Core::Task>()->IsRunning(); }, 600))
        << "the boot reaches the login";
    // The extra frames give a login that wrongly finishes without an answer the time to show it.
    // The scene with id 0, the boot scene, must still be current afterwards.
    world.Run(30);
    EXPECT_FALSE(login->GetComponent<Tamsel::Core::Task>()->IsCompleted()) << "no server: the boot holds at the login";
    EXPECT_EQ(Kernel().currentScene->id, 0);

    // Takes the place of the boot's own way into the game, which is held up at the login.
    Kernel().EnterScene(1, nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return InGame(); }, 600));
    auto* game = world.FindObjectOfType<Tamsel::Brovan::Game::GameSystem>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsPlaying()) << "the game scene's steps started play over the stand-ins";
    EXPECT_FALSE(boot.Contains("has no pooled views")) << "the composition binds the pooled views by type";
    EXPECT_TRUE(context.container().Resolve<Tamsel::Frameworks::MVC::PooledByTypeController>().isInitialized());
    {
        // The scene's container is asked, not the project's. Two resolves in a row must give two
        // different objects, which a single shared binding would not.
        Platform::DI::DiContainer* scene = SceneManager::Of(world).ContainerFor(*world.GetSceneByName("Brovan - Game"));
        ASSERT_NE(scene, nullptr);
        auto& first = scene->Resolve<Tamsel::Kernel::Tasking::ITaskService>();
        auto& second = scene->Resolve<Tamsel::Kernel::Tasking::ITaskService>();
        EXPECT_NE(&first, &second) << "every user has a runner of its own";
    }
    // Three frames are run, yet one tick line is expected, because the probe folds repeated ticks.
    world.Run(3);
    EXPECT_EQ(journal, (Strings{"construct 1", "initialize 1", "tick 1"}));

    // Back to the boot scene, beside which the game scene was loaded, and the game scene unloaded, as a restart does.
    Kernel().EnterScene(0, nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return !Kernel().changingMainScene; }, 600));
    // Entering scene 0 does not unload the game scene, so the test asks for that itself. The
    // unload is asynchronous, and the wait on Left() below lets it finish before the scene is
    // entered again.
    auto unloading = SceneManager::Of(world).UnloadSceneAsync("Brovan - Game");
    ASSERT_NE(unloading, nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return Left(); }, 600));
    world.Run(1);
    Kernel().EnterScene(1, nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return InGame(); }, 600));
    world.Run(3);
    // The second probe is released by ending the whole project context while the game scene is
    // still loaded, so the journal covers both ways a scene's context can end: by unloading and by
    // shutdown.
    context.Dispose();
    // The order of the lines is the point. "destroy 1" before "construct 2" shows that the first
    // context was let go before the second was built, and "dispose" before "destroy" shows that
    // each probe was told to clean up before it was freed.
    EXPECT_EQ(journal, (Strings{"construct 1", "initialize 1", "tick 1", "dispose 1", "destroy 1", "construct 2",
                                "initialize 2", "tick 2", "dispose 2", "destroy 2"}));
}

// Runs the whole boot over HTTP against a server inside the test and checks that no step began
// before the steps it depends on were done.
TEST_F(BrovanProjectTest, AgainstTheLocalServerTheBootRunsItsStepsInOrderIntoTheGame) {
    std::string error;
    // The settings are fetched before Compose on purpose: UseServer below changes this very
    // object, and Compose later hands the same one to the connection. The server is also built
    // with the hash from these settings, so both sides work with the same value.
    Tamsel::Core::CoreServerSettings* settings = project.ServerSettings();
    ASSERT_NE(settings, nullptr);
    Tamsel::Core::Tests::LocalGameServer server(settings->serverHash(),
                                                Tamsel::Core::Tests::LocalGameServer::DemoBundleText());
    ASSERT_TRUE(server.started());
    settings->UseServer(server.baseUrl());
    ASSERT_TRUE(project.Compose(error)) << error;
    context.Start();

    // The frame on which each boot step was first seen running (or done) and first seen done.
    Platform::Engine::SceneObject* boot = world.Find("Kernel/BootTasks");
    ASSERT_NE(boot, nullptr);
    const std::vector<Tamsel::Core::Task*> steps = boot->GetComponentsInChildren<Tamsel::Core::Task>();
    ASSERT_FALSE(steps.empty());
    // Both maps hold frame numbers. They are filled with emplace, which leaves an existing entry
    // alone, so each step keeps the first frame on which it was seen.
    std::map<const Tamsel::Core::Task*, std::int64_t> started, completed;
    const auto sample = [&] {
        const std::int64_t frame = world.time().frameCount();
        for (const Tamsel::Core::Task* step : steps) {
            // A step can start and finish between two samples and would then not be seen running.
            // Counting a completed step as started gives it an entry all the same, for example 12
            // in both maps, and so every completed step is also in the started map.
            if (step->IsRunning() || step->IsCompleted()) started.emplace(step, frame);
            if (step->IsCompleted()) completed.emplace(step, frame);
        }
    };
    // The boot waits on the server's answers, which come in wall time.
    ASSERT_TRUE(Platform::Testing::WaitOnWallClock(
        [&] {
            // Sampling comes before the test for the game, so that the frame on which the game is
            // reached is recorded too. Otherwise steps that complete on that frame could be
            // missing from the maps.
            sample();
            return InGame();
        },
        [&] { world.Step(); }, 30s))
        << "the boot reaches the game";
    for (const Tamsel::Core::Task* step : steps) {
        ASSERT_TRUE(completed.contains(step)) << step->name() << " completed";
        for (const auto& dependency : step->dependencies) {
            // An entry in the dependency list may point to nothing, and such an entry is skipped.
            if (!dependency.Get()) continue;
            // Equal frames are allowed, because a dependency can complete and the next step start
            // within one frame: 12 against 12 passes, 13 against 12 fails. The dependency has to
            // be one of the steps under Kernel/BootTasks, as at() throws for a key the map lacks.
            EXPECT_LE(completed.at(dependency.Get()), started.at(step))
                << step->name() << " started before " << dependency->name() << " completed";
        }
    }
    const auto& user = context.container().Resolve<Tamsel::Core::User::UserModel>();
    EXPECT_TRUE(user.id_user.starts_with("index")) << user.id_user;
    std::vector<std::string> routes;
    // Log entries without a route become empty strings here, so they do not disturb the search for
    // the registration call.
    for (const auto& request : server.TakeLog()) routes.push_back(request.value("route", ""));
    EXPECT_NE(std::find(routes.begin(), routes.end(), "User/Register"), routes.end());
    auto* game = world.FindObjectOfType<Tamsel::Brovan::Game::GameSystem>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsPlaying());
    context.Dispose();
}

// Plays a second launch within one process: the static state is reset, and a new world, context
// and project are composed over the same data folders.
TEST_F(BrovanProjectTest, TheDeviceIdsAreTheSameOnTheNextLaunch) {
    using Platform::Engine::SystemInfo;
    const auto ids = [] { return SystemInfo::deviceUniqueIdentifier() + " " + SystemInfo::advertisingIdentifier(); };
    std::string error;
    ASSERT_TRUE(project.Compose(error)) << error;
    // The ids are read before the reset, while the first project's preferences are the identifier
    // store.
    const std::string first = ids();
    SystemInfo::Reset(); // a new process knows only what was kept
    Platform::Engine::World again;
    Prepare(again);
    Platform::Contexts::ProjectContext next{again};
    // The first project is still alive at this point, so the ids have to be in the preferences
    // file already, and not only once that project is destroyed. These three locals are destroyed
    // in reverse order, the project before its context and its world.
    Tamsel::Brovan::Game::Composition::BrovanProject relaunched{next};
    ASSERT_TRUE(relaunched.Compose(error)) << error;
    EXPECT_EQ(ids(), first);
}

// The file is overwritten after the fixture was built, which works because settings are read
// during Compose and not at construction.
TEST_F(BrovanProjectTest, ARefusedSettingsFileStopsTheCompositionWithTheFilesMessage) {
    data.Write("Settings/TaskManagerSettings.json", R"({"_checkCompletedTaskInterval": 0})");
    std::string error;
    Platform::Engine::LogCapture logged;
    EXPECT_FALSE(project.Compose(error));
    // A null kernel shows that the failed composition left no kernel behind for a caller to use.
    EXPECT_EQ(project.kernel(), nullptr);
    // The reason is looked for in the log, with the file and the field by name, because the error
    // string of a failed object file only refers to the log.
    EXPECT_TRUE(logged.Contains("Data/Settings/TaskManagerSettings.json: _checkCompletedTaskInterval")) << error;
}

// People views, pools and menus are authored: a pool with its template, the controllers over it, a person's
// machines over the runtime's component and its graph, a routine runner and a drag-to-turn target.
TEST_F(BrovanProjectTest, ASceneThatPlacesPoolsControllersAndMachinesLoadsWithTheirFields) {
    // References in the data are written as paths: "Views/Template" leads to a child, "Person" to
    // a root object, and "." to the object that holds the component. The checks below follow each
    // of these to the object it should have reached.
    const char* const scene = R"({"objects": [
      {"name": "Views", "components": [
         {"type": "ObjectPool", "initialElements": 2, "reparentOnFree": false, "pooledPosition": [0, -100, 0],
          "pooledParent": "Views", "template": "Views/Template"},
         {"type": "GenericPooledController"},
         {"type": "PooledByTypeController", "Pools": [{"Type": "Client", "Pool": "."}]}],
       "children": [{"name": "Template", "active": false}]},
      {"name": "Person", "components": [
         {"type": "MachineComponent", "graph": "Fsm/Tests/Plain", "manualUpdate": true},
         {"type": "AsyncLoadedFsm", "folderPath": "Fsm/Tests/Sub", "prefix": "Sub_", "isManualUpdate": true}],
       "children": [{"name": "Tutorial", "components": [{"type": "MachineComponent", "graph": "Fsm/Tests/Plain"},
                                                      {"type": "Fsm", "isManualUpdate": false}]}]},
      {"name": "Runner", "components": [{"type": "TaskService"}, {"type": "RotateTargetByTouch", "target": "Person"}]}]})";
    // The text is first read without a world, so a mistake in it shows up with the reader's own
    // message before the scene is loaded.
    auto read = Platform::SceneData::SceneDataReader::Read(scene, "Authored.json", components);
    ASSERT_TRUE(read.scene) << read.error;

    Platform::Engine::LogCapture log;
    SceneManager& scenes = SceneManager::Of(world);
    // Replaces the source set by the fixture. It answers every name with the same text, so the
    // name given to LoadScene does not matter.
    scenes.SetSource([&](std::string_view) -> std::optional<SceneManager::SceneText> {
        return SceneManager::SceneText{scene, "Authored.json"};
    });
    ASSERT_TRUE(scenes.LoadScene("Authored", Platform::SceneManagement::LoadSceneMode::Single));
    EXPECT_EQ(log.Count(Platform::Engine::LogType::Error), 0u);
    auto* views = world.Find("Views");
    ASSERT_NE(views, nullptr);
    auto* pool = views->GetComponent<Tamsel::Core::Game::Utils::Pools::ObjectPool>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->initialElements, 2);
    EXPECT_FALSE(pool->reparentOnFree);
    EXPECT_EQ(pool->template_.Get(), world.Find("Views")->FindChild("Template"));
    auto* byType = views->GetComponent<Tamsel::Frameworks::MVC::PooledByTypeController>();
    ASSERT_NE(byType, nullptr);
    ASSERT_EQ(byType->Pools.size(), 1u);
    EXPECT_EQ(byType->Pools[0].Pool.Get(), views->GetComponent<Tamsel::Frameworks::MVC::GenericPooledController>());
    // No project context is started in this test, so the controller is initialised by hand. The
    // pool then has to hold two elements, the number its initialElements gives.
    byType->Initialize();
    EXPECT_EQ(pool->pooledElements.size(), 2u) << "the pool grew to its initial size";

    auto* person = world.Find("Person");
    ASSERT_NE(person, nullptr);
    auto* runtime = person->GetComponent<Platform::Fsm::MachineComponent>();
    ASSERT_NE(runtime, nullptr);
    ASSERT_NE(runtime->machine(), nullptr) << "the graph was read when the component woke";
    EXPECT_TRUE(runtime->manualUpdate());
    auto* machine = person->GetComponent<Tamsel::Fsm::AsyncLoadedFsm>();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->prefix, "Sub_");
    auto* tutorial = person->FindChild("Tutorial")->GetComponent<Tamsel::Fsm::Fsm>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->isManualUpdate);
    auto* turner = world.Find("Runner")->GetComponent<Tamsel::Core::Game::Utils::RotateTargetByTouch>();
    ASSERT_NE(turner, nullptr);
    EXPECT_EQ(turner->target.Get(), person);
    EXPECT_NE(world.Find("Runner")->GetComponent<Tamsel::Kernel::Tasking::TaskService>(), nullptr);

    // A field the type does not describe is refused.
    auto refused = Platform::SceneData::SceneDataReader::Read(
        R"({"objects": [{"name": "P", "components": [{"type": "ObjectPool", "size": 3}]}]})", "Bad.json", components);
    // The misspelt or unknown field must fail the whole read, and the error has to name it so that
    // whoever edits the data can find it.
    EXPECT_FALSE(refused.scene);
    EXPECT_NE(refused.error.find("size"), std::string::npos) << refused.error;
}

// Only reads the scene files and creates no objects, so a failure points to the data or to a type
// missing from RegisterTypes. The expectation inside the loop does not stop the test, so one run
// reports every file that is refused.
TEST_F(BrovanProjectTest, EveryShippedSceneReadsCleanlyWithTheGamesComponents) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(Platform::Engine::Application::dataPath() / "Scenes")) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        auto text = Platform::Engine::ReadFile(entry.path());
        ASSERT_TRUE(text);
        auto read = Platform::SceneData::SceneDataReader::Read(*text, entry.path().filename().string(), components);
        EXPECT_TRUE(read.scene) << read.error;
    }
    // Guards against a wrong or empty folder, where the loop would check nothing and the test
    // would still pass.
    EXPECT_GE(files, 4);
}

TEST_F(BrovanProjectTest, EveryBuilderTeamLoadsFromTheShippedTemplatesWithItsColourAndTheSlotsAnimations) {
    // Compose is not called here, so the template files are connected by hand, with the fixture's
    // component registry.
    Platform::Assets::UseTemplateFiles(world, components);
    std::string error;
    auto settings = Platform::Settings::SettingsFile::Load<Tamsel::Brovan::Builders::BuilderViewsPoolService::Settings>(
        "BuilderViewsPoolSettings", error);
    ASSERT_TRUE(settings) << error;
    // Pins the number of teams, so a team dropped from the settings fails the test instead of just
    // shortening the loop.
    ASSERT_EQ(settings->poolsSetup.size(), 4u);
    Platform::Engine::LogCapture log;
    for (const auto& setup : settings->poolsSetup) {
        Platform::Engine::SceneObject* team = Platform::Engine::Templates::Of(world).Load(setup.builderTemplate);
        ASSERT_TRUE(team) << setup.builderTemplate;
        auto* view = team->GetComponent<Tamsel::Brovan::Builders::BuilderView>();
        ASSERT_TRUE(view) << setup.builderTemplate;
        EXPECT_EQ(view->type, setup.type) << setup.builderTemplate;
        EXPECT_EQ(view->workers.size(), 2u);
        EXPECT_EQ(view->interiorMaterialsChanger.size(), 2u);
        for (const auto& worker : view->workers) {
            // An unset worker gives a null animator, and the assertion below then fails with the
            // template's name instead of the test crashing.
            auto* animator = worker ? worker->GetComponent<Platform::Engine::Animator>() : nullptr;
            ASSERT_TRUE(animator) << setup.builderTemplate;
            EXPECT_TRUE(animator->HasState("hammer") && animator->HasState("paint")) << setup.builderTemplate;
        }
    }
    EXPECT_EQ(log.Count(Platform::Engine::LogType::Error), 0u);
}

// Whether a made machine is of the class `Machine`.
template <class Machine>
bool Carries(const Platform::Engine::SceneObject& o) {
    return o.GetComponent<Machine>() != nullptr;
}

// Checks two sets of templates: the pooled view of each kind of person with its machine, then
// every numbered look from the visual settings, including a short walk by a copy of each.
TEST_F(BrovanProjectTest, EveryPooledPeopleViewAndEveryLookOfItLoadsFromTheShippedTemplates) {
    namespace People = Tamsel::Brovan::Game::People;
    Platform::Assets::UseTemplateFiles(world, components);
    Platform::Engine::Templates& templates = Platform::Engine::Templates::Of(world);
    // The settings are read as plain JSON, so the names in the tables below are compared with the
    // strings as they stand in the files.
    auto settings = [](const char* file) {
        return nlohmann::json::parse(
            *Platform::Engine::ReadFile(Platform::Engine::Application::dataPath() / "Settings" / file));
    };
    Platform::Engine::LogCapture log;
    const nlohmann::json pools = settings("BrovanPeopleViewsPoolSettings.json")["poolsSetup"];
    EXPECT_GE(pools.size(), 5u);
    // These registrations come before the first machine is loaded, because the machine templates
    // are built from the game's own classes and actions.
    People::RegisterPeopleFsm();
    Tamsel::People::RegisterPeopleFsmActions();
    Tamsel::Brovan::Game::Employees::RegisterEmployeesFsm();
    Tamsel::Brovan::Game::Zones::RegisterGameZoneFsmActions();
    // Each kind's view carries its kind's root machine.
    using IsOfClass = bool (*)(const Platform::Engine::SceneObject&);
    // The kinds are mapped to function pointers, since each needs a check for a different class.
    // Some kinds share one: JUDGE and PROSECUTOR are both expected to carry CourtPeopleFsm. A new
    // kind in the pool settings needs an entry here, or the lookup below fails.
    const std::map<std::string, IsOfClass> classes{
        {"CLIENT", &Carries<People::ClientFsm>},
        {"CLIENT_MURDER", &Carries<People::ClientFsm>},
        {"RECEPTIONIST", &Carries<People::ReceptionistFsm>},
        {"LAWYER", &Carries<People::LawyerFsm>},
        {"PARALEGAL", &Carries<People::ManufacturerFsm>},
        {"ARCHIVE", &Carries<People::ManufacturerFsm>},
        {"DELIVERY", &Carries<People::DeliveryFsm>},
        {"SPECIAL_CLIENT", &Carries<People::SpecialClientFsm>},
        {"PARTNER", &Carries<People::PartnerFsm>},
        {"JUDGE", &Carries<People::CourtPeopleFsm>},
        {"PROSECUTOR", &Carries<People::CourtPeopleFsm>},
        {"MANAGER", &Carries<People::ManagerFsm>},
    };
    for (const auto& pool : pools) {
        const std::string path = pool["template"];
        Platform::Engine::SceneObject* view = templates.Load(path);
        ASSERT_TRUE(view) << path;
        auto* peopleView = view->GetComponent<People::BrovanPeopleView>();
        ASSERT_TRUE(peopleView) << path;
        // The view only names its machine. The machine is a template of its own and comes from
        // FsmTemplates, not from the engine's templates used for the view.
        Platform::Engine::SceneObject* machine = Tamsel::Fsm::FsmTemplates::Of(world).Load(peopleView->machine);
        ASSERT_TRUE(machine) << path;
        // Has to come before at(), which would throw for an unknown kind and lose the message with
        // the path.
        ASSERT_TRUE(classes.count(pool["peopleType"])) << path;
        EXPECT_TRUE(classes.at(pool["peopleType"])(*machine)) << path;
        EXPECT_TRUE(view->GetComponentInChildren<Platform::Engine::Rigidbody>(true)) << path;
        EXPECT_TRUE(view->GetComponentInChildren<Platform::PathFinding::PathRequester>(true)) << path;
    }
    const nlohmann::json looks = settings("BrovanVisualSettings.json")["peopleVisuals"];
    for (const auto& visuals : looks) {
        if (visuals["peopleType"] == "SPECIAL_CLIENT") continue; // authored with the special cases
        for (int i = 1; i <= visuals["templatesCount"].get<int>(); ++i) {
            // Numbers below 10 get a leading zero: with the prefix "Look_", number 7 gives
            // "Look_07" and number 12 gives "Look_12". Counting starts at 1 and includes
            // templatesCount, so a count higher than the number of files fails at the first
            // missing one.
            const std::string path = visuals["templatesFolder"].get<std::string>() + "/" +
                                     visuals["templatePrefix"].get<std::string>() + (i < 10 ? "0" : "") +
                                     std::to_string(i);
            Platform::Engine::SceneObject* look = templates.Load(path);
            ASSERT_TRUE(look) << path;
            auto* data = look->GetComponent<People::BrovanPeopleVisualData>();
            ASSERT_TRUE(data) << path;
            EXPECT_NE(data->Gender(), Tamsel::Brovan::People::eBrovanPeopleGender::UNDEFINED) << path;
            EXPECT_TRUE(data->FindAlertTransform()) << path;
            EXPECT_TRUE(data->FindTrolleyTransform()) << path;
            auto* animator = look->GetComponent<Platform::Engine::Animator>();
            ASSERT_TRUE(animator) << path;
            // Looks among the behaviours held by the animator, so the informer has to be attached
            // there and not to the object as a component.
            EXPECT_FALSE(
                animator->GetBehaviours<Tamsel::Brovan::Game::Utils::Animations::PeopleAnimationFinishedInformer>()
                    .empty())
                << path;
            // A copy walks while it is told to move and stands again when it stops.
            Platform::Engine::Animator& copy = *world.Instantiate(*look).GetComponent<Platform::Engine::Animator>();
            // The copy is ticked once with no time passing before any parameter changes. The
            // template itself is left untouched, as all ticks and parameters go to the copy.
            copy.Tick(0.0f);
            copy.SetBool("isMoving", true);
            copy.Tick(0.1f);
            EXPECT_EQ(copy.GetCurrentAnimatorStateInfo().name, "walk") << path;
            copy.SetBool("isMoving", false);
            copy.Tick(0.1f);
            // Compared with the animator's own default state and not with a fixed name, so looks
            // may call their standing state what they like.
            EXPECT_EQ(copy.GetCurrentAnimatorStateInfo().name, copy.defaultState()) << path;
        }
    }
    // Narrower than the check in the builders' test: only an error whose text contains "#" fails
    // here, and other errors do not.
    EXPECT_FALSE(log.Contains("#", Platform::Engine::LogType::Error));
}

} // namespace
