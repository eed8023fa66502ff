// The game scene and a court scene as the game runs them: the kernel enters the game scene from the scene data
// files, whose context holds the save (over a temporary folder, local file only), the session service and the
// away time, under a project context that holds recording stand-ins of the game systems (or nothing, and the
// scene's own stand-ins serve); steps write "step <name>" and "done <name>" into the same trace as the systems.

#include "Core/Frameworks/Assertion/AssertionSystemSettings.h"
#include "Core/Frameworks/Assertion/DiAssertionSystemInstaller.h"
#include "Core/Frameworks/Clans/DiClanSystemInstaller.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/Injection/InjectionComponents.h"
#include "Core/Game/Json/DIJsonInstaller.h"
#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/KernelComponents.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Kernel/SceneController.h"
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Server/Calls/DICoreServerInstaller.h"
#include "Core/Game/Server/SecretSettings.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Game/Installers/BrovanGlobalGameDataInstaller.h"
#include "Game/Installers/GameInstallersRegistration.h"
#include "Game/ResourceFx/ResourceFxComponents.h"
#include "Game/ResourceFx/ResourcesEffectsService.h"
#include "Game/Root/GameRootComponents.h"
#include "Game/Root/GameSystem.h"
#include "Game/Root/Testing/RecordingGameSystems.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/Ports/ICitySystemPersistentService.h"
#include "Game/Save/Ports/IPersistentDataPort.h"
#include "Game/Save/Ports/IZonesSystemPersistentService.h"
#include "Game/Tasks/GameTasksComponents.h"
#include "Game/TimedJobs/BrovanTimedJobView.h"
#include "Game/TimedJobs/TimedJobsComponents.h"
#include "Modules/Session/Runtime/Primary/SessionService.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Modules/TaskService/Runtime/Primary/TaskServiceComponents.h"
#include "Modules/Trial/Runtime/Primary/TrialComponents.h"
#include "Modules/Zones/Runtime/Primary/ZonesComponents.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/UI/UIComponents.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/Contexts/ContextComponents.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/ProjectContext/ProjectContext.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/Settings/SettingsFile.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Platform::SceneManagement::LoadSceneMode;
using Platform::SceneManagement::SceneManager;
using Testing::RecordingGameSystems;
using Strings = std::vector<std::string>;

constexpr std::int32_t FirstRunTime = 1'767'225'600;

const char* const kernelObjects = R"({"objects": [
  {"name": "Kernel", "components": [{"type": "Kernel", "tasks": "./Boot"}],
   "children": [{"name": "Boot", "components": [{"type": "TaskManager", "taskContainer": "."}]}]}]})";
const char* const bootScene = R"({"objects": [{"name": "Splash"}]})";
const char* const kernelSettingsText = R"({
  "initialSceneId": 0,
  "scenes": [
    {"sceneName": "Boot", "id": 0, "loadType": "SYNC"},
    {"sceneName": "Brovan - Game", "id": 1, "sceneControllerName": "GameSceneController", "loadType": "ASYNC"},
    {"sceneName": "Brovan - Court", "id": 2, "sceneControllerName": "CourtSceneController", "loadType": "ADDITIVE_ASYNC"}
  ]})";

// Whether the entries stand in the trace in this order (others may come between).
::testing::AssertionResult InOrder(const Strings& trace, const Strings& entries) {
    auto at = trace.begin();
    for (const std::string& entry : entries) {
        at = std::find(at, trace.end(), entry);
        if (at == trace.end()) return ::testing::AssertionFailure() << "'" << entry << "' is missing or out of order";
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// The entries of the trace from the first `first` on, `count` of them.
Strings Slice(const Strings& trace, const std::string& first, std::size_t count) {
    auto at = std::find(trace.begin(), trace.end(), first);
    const std::size_t left = static_cast<std::size_t>(trace.end() - at);
    return Strings(at, at + static_cast<std::ptrdiff_t>(std::min(count, left)));
}

// One run of the program over a data folder: its world, the project context, the kernel, the boot scene.
class GameRun {
public:
    // The game systems are the recording ones, or the game scene's stand-ins of the systems not built yet.
    GameRun(const std::filesystem::path& folder, RecordingGameSystems& systems, std::int32_t serverTime, bool standIns)
        : systems(systems), preferences(folder / "prefs.json") {
        Platform::Engine::Application::SetPersistentDataPath(folder);
        Tamsel::Core::RegisterKernelComponents(registry);
        Tamsel::Core::RegisterInjectionComponents(registry);
        Platform::Contexts::RegisterContextComponents(registry);
        RegisterGameRootComponents(registry);
        Tasks::RegisterGameTasksComponents(registry);
        Installer::RegisterGameInstallerComponents(registry);
        Tamsel::Brovan::Zones::RegisterZonesComponents(registry);
        // The scene's canvas with the resource effects, and the timed jobs' views.
        Platform::SceneData::RegisterEngineComponents(registry);
        Platform::UI::RegisterUIComponents(registry);
        ResourceFx::RegisterResourceFxComponents(registry);
        TimedJobs::RegisterTimedJobsComponents(registry);
        Tamsel::Brovan::Trial::RegisterTrialComponents(registry);
        Tamsel::Kernel::Tasking::RegisterTaskServiceComponents(registry);
        Installer::RegisterGameInstallers(installers);
        SceneManager& scenes = SceneManager::Of(world);
        scenes.SetRegistry(registry);
        scenes.SetInstallerRegistry(installers);
        scenes.SetSource([](std::string_view name) -> std::optional<SceneManager::SceneText> {
            if (name == "TestKernel") return SceneManager::SceneText{kernelObjects, "TestKernel"};
            if (name == "Boot") return SceneManager::SceneText{bootScene, "Boot"};
            return SceneManager::FromDataFolder(name);
        });

        std::string error;
        kernelSettings =
            *Platform::Settings::SettingsFile::Parse<Tamsel::Core::KernelSettings>(kernelSettingsText, "kernel", error);
        taskSettings._enableTaskLogs = true;
        serverSettings.serverList[Tamsel::Core::eSelectedServer::local] = "http://127.0.0.1:9/";
        serverSettings.SetServerHash("", "Tq3Ld8Wm2Zx7Kp4Rv9Ns");
        secrets.saveEncodeKey = "TestPassPhrase000001";
        secrets.saveSalt = "testsaltx";

        Platform::DI::DiContainer& c = context.container();
        Tamsel::Messaging::DIMessageBusInstaller().InstallBindings(c);
        Tamsel::Frameworks::Clans::DiClanSystemInstaller().InstallBindings(c);
        Tamsel::Json::DIJsonInstaller().InstallBindings(c);
        c.Bind<Tamsel::Frameworks::Assertion::Systems::AssertionSystemSettings>().FromInstance(assertionSettings);
        c.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(analytics);
        Tamsel::Frameworks::Assertion::Installers::DiAssertionSystemInstaller().InstallBindings(c);
        c.Bind<Tamsel::Core::GameSettings>().FromInstance(gameSettings);
        c.Bind<Tamsel::Core::KernelSettings>().FromInstance(kernelSettings);
        c.Bind<Tamsel::Core::TaskManagerSettings>().FromInstance(taskSettings);
        c.Bind<Platform::Engine::DeviceClock>().FromInstance(deviceClock);
        serverObject = &world.CreateObject("Server", world.dontDestroyOnLoadScene());
        auto& server = serverObject->AddComponent<Tamsel::Core::DICoreServerInstaller>();
        server.settings = &serverSettings;
        server.BindUserModel = false; // the game-data installer binds the game's own profile
        server.InstallBindings(c);
        c.Bind<Tamsel::Core::SecretSettings>().FromInstance(secrets);
        c.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
        Installer::BrovanGlobalGameDataInstaller().InstallBindings(c);
        if (!standIns) systems.Bind(c, {.saveServices = false, .session = false, .away = false});

        context.InstantiateObjects("TestKernel", [&](const std::vector<Platform::Engine::SceneObject*>& made) {
            kernel = made.at(0)->GetComponent<Tamsel::Core::Kernel>();
            c.BindInterfacesAndSelfTo<Tamsel::Core::Kernel>().FromInstance(kernel);
        });
        scenes.LoadScene("Boot", LoadSceneMode::Single);
        logListener = Platform::Engine::Log::AddListener(
            [this](const Platform::Engine::LogMessage& line) { Note(line.message); });
        context.Start();
        c.Resolve<Tamsel::Core::ServerTimeController>().SetServerReferenceTime(serverTime);
        world.Run(3);
    }
    // The call engine goes before the services it uses, then the project context with the scenes.
    ~GameRun() {
        world.DestroyImmediate(*serverObject);
        Platform::Engine::Log::RemoveListener(logListener);
    }

    Platform::DI::DiContainer& project() { return context.container(); }
    // The game scene's context, while the scene is loaded.
    Platform::DI::DiContainer& game() {
        Platform::Engine::Scene* scene = world.GetSceneByName("Brovan - Game");
        Platform::DI::DiContainer* container = scene ? SceneManager::Of(world).ContainerFor(*scene) : nullptr;
        if (!container) throw std::logic_error("the game scene is not loaded");
        return *container;
    }
    template <class T>
    T& Resolve() {
        return game().Resolve<T>();
    }
    // The sessions counted on this device so far; -1 before the first.
    int Sessions() const { return preferences.GetInt(Tamsel::Brovan::Session::SessionService::SESSION_COUNT_KEY, -1); }
    GameSystem* Game() const { return world.FindObjectOfType<GameSystem>(); }
    Tamsel::Core::SceneController* Controller(int sceneId) {
        return kernelSettings.GetSceneById(sceneId)->sceneController(world);
    }

    // The kernel enters the game scene; true once play has started and the scene change has ended.
    bool EnterGame() {
        kernel->EnterScene(1, nullptr);
        return world.RunUntil([this] { return Game() && Game()->IsPlaying() && !kernel->changingMainScene; }, 300);
    }
    // Back to the boot scene: the game scene's exit steps run, then the scene goes.
    bool LeaveGame() {
        kernel->EnterScene(0, nullptr);
        return world.RunUntil(
            [this] { return !kernel->changingMainScene && !SceneManager::Of(world).IsLoaded("Brovan - Game"); }, 300);
    }

    RecordingGameSystems& systems;
    Platform::SceneData::ComponentRegistry registry;
    Platform::Contexts::InstallerRegistry installers;
    Tamsel::Core::KernelSettings kernelSettings;
    Tamsel::Core::TaskManagerSettings taskSettings;
    Tamsel::Core::GameSettings gameSettings;
    Tamsel::Core::CoreServerSettings serverSettings;
    Tamsel::Core::SecretSettings secrets;
    Tamsel::Frameworks::Assertion::Systems::AssertionSystemSettings assertionSettings;
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Platform::Engine::Preferences preferences;
    Platform::Engine::World world;
    Platform::Engine::DeviceClock deviceClock{world.time(), static_cast<double>(FirstRunTime)};
    Platform::Contexts::ProjectContext context{world};
    Tamsel::Core::Kernel* kernel = nullptr;

private:
    // "#Tasks# <step> started at ..." and "#Tasks# <step> completed. ..." into the trace.
    void Note(const std::string& message) {
        const std::string tag = "#Tasks# ";
        if (message.rfind(tag, 0) != 0) return;
        for (const auto& [marker, word] : {std::pair{" started at ", "step "}, std::pair{" completed. ", "done "}})
            if (auto at = message.find(marker); at != std::string::npos && message.find(' ', tag.size()) == at)
                systems.trace.push_back(word + message.substr(tag.size(), at - tag.size()));
    }

    Platform::Engine::SceneObject* serverObject = nullptr;
    int logListener = 0;
};

class GameSceneTest : public ::testing::Test {
protected:
    std::unique_ptr<GameRun> Start(std::int32_t serverTime = FirstRunTime, bool standIns = false) {
        systems.trace.clear();
        return std::make_unique<GameRun>(folder.path(), systems, serverTime, standIns);
    }
    std::filesystem::path SaveFile() const { return folder / "Save" / "LocalSave.json"; }

    Platform::Testing::TemporaryFolder folder{"brovan_gamescene"};
    RecordingGameSystems systems;
};

TEST_F(GameSceneTest, EnteringTheGameSceneStartsANewGameAndTicksAtSixtyFramesASecondAndLeavingItDisposes) {
    auto run = Start();
    ASSERT_EQ(run->Sessions(), -1) << "a new device";
    ASSERT_TRUE(run->EnterGame());
    const Strings& trace = systems.trace;
    // Load, initialise, restore, settle the time away, start play, then the menus and the tutorial.
    EXPECT_TRUE(InOrder(trace, {"step LoadData",
                                "done LoadData",
                                "step InitializeGame",
                                "flags Initialize",
                                "done InitializeGame",
                                "step LoadPersistents",
                                "done LoadPersistents",
                                "step SimulateOffline",
                                "done SimulateOffline",
                                "step StartGame",
                                "quests RefreshActiveQuestGroup",
                                "managers InitializeScene",
                                "done StartGame",
                                "step ShowMainMenu",
                                "header Show",
                                "ui ShowMainMenu",
                                "step EnableSeasonServices",
                                "prizeClaim Unlock",
                                "step TryStartCurrentSeason",
                                "step TryShowSalesMenu",
                                "step TryShowSeasonOfferMenu",
                                "step TryStartTutorial",
                                "tutorialsHelper TryStartAnyTutorial"}));
    Strings initialization = RecordingGameSystems::InitializeOrder();
    std::erase(initialization, "prestige Initialize");         // the save's stand-in here
    std::erase(initialization, "timedJobs Initialize");        // the scene's own timed jobs
    std::erase(initialization, "resourcesEffects Initialize"); // and its own resource effects
    EXPECT_EQ(Slice(trace, "flags Initialize", initialization.size()), initialization);
    EXPECT_TRUE(InOrder(trace, {"done LoadPersistents", "music StopMusic", "music PlayMusic"}));
    EXPECT_TRUE(InOrder(trace, {"done LoadPersistents", "sound SetVolume 0.500000", "music SetVolume 0.250000"}));
    EXPECT_EQ(systems.Only({"away", "money", "ui ShowWelcome", "newVersionPopup"}), Strings{})
        << "a game never saved has no time away";
    EXPECT_GE(run->Sessions(), 1) << "play counted a session";
    EXPECT_EQ(run->Resolve<Tamsel::Brovan::Session::ISessionService>().GetSessionCount(), run->Sessions());
    const auto root = run->Resolve<Tamsel::Save::ISaveService>().GetPersistentModel<BrovanGamePersistentModel>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->timestamp, 0) << "a new game";

    EXPECT_EQ(Platform::Engine::Application::targetFrameRate(), 60);
    systems.trace.clear();
    systems.deltaTimes.clear();
    auto job = run->Resolve<Tamsel::TimedJobs::ITimedJobsSystem>().Create(0.5f, {}, nullptr);
    job->Start();
    run->world.Run(60);
    EXPECT_TRUE(job->IsFinished()) << "the game root ticks the scene's timed jobs";
    EXPECT_TRUE(run->Resolve<Tamsel::TimedJobs::ITimedJobsSystem>().CurrentJobs().empty());
    Strings sixtyFrames;
    for (int frame = 0; frame < 60; ++frame)
        sixtyFrames.insert(sixtyFrames.end(), RecordingGameSystems::TickOrder().begin(),
                           RecordingGameSystems::TickOrder().end());
    std::erase(sixtyFrames, "timedJobs Tick");
    EXPECT_EQ(systems.Only({"ui", "music", "camera", "city", "zones", "video", "people", "vip", "marketing",
                            "investigation", "balance", "seasons", "skills", "lawyers", "energy"}),
              sixtyFrames);
    EXPECT_EQ(systems.deltaTimes, std::vector<float>(sixtyFrames.size(), 1.0f / 60.0f));

    auto viewed = run->Resolve<Tamsel::TimedJobs::ITimedJobsSystem>().Create(1.0f, {}, nullptr);
    EXPECT_NE(dynamic_cast<TimedJobs::BrovanTimedJobView*>(viewed->SpawnInWorld()), nullptr)
        << "jobs take their views from the scene's pool";
    viewed->Finish();
    auto& effects = run->Resolve<Tamsel::Brovan::Zones::IResourcesEffectsService>();
    EXPECT_NE(dynamic_cast<ResourceFx::ResourcesEffectsService*>(&effects), nullptr);
    effects.AddCurrencyAnimatedFromUiPoint(Tamsel::Brovan::Zones::eResourceType::MONEY, 30, {0.0f, 0.0f}, "Vip");
    run->world.Run(61);
    EXPECT_EQ(systems.Only({"money"}), Strings{"money 30 Vip Vip"}) << "the scene's money trail lands and credits";
    systems.trace.clear();
    ASSERT_TRUE(run->LeaveGame());
    EXPECT_TRUE(InOrder(trace, {"step HideHeader", "header Hide", "step DisposeGame", "energy Dispose", "city Dispose",
                                "marketing Dispose", "reducer Dispose", "push Dispose", "done DisposeGame"}));
    Strings disposal = RecordingGameSystems::DisposeOrderToTheCity();
    disposal.insert(disposal.end(), RecordingGameSystems::DisposeOrderAfterTheCity().begin(),
                    RecordingGameSystems::DisposeOrderAfterTheCity().end());
    std::erase(disposal, "timedJobs Dispose");
    std::erase(disposal, "resourcesEffects Dispose");
    EXPECT_EQ(Slice(trace, "energy Dispose", disposal.size()), disposal);
    EXPECT_EQ(run->Game(), nullptr) << "the game scene has gone";
}

TEST_F(GameSceneTest, ACourtSceneIsStagedOverTheGameAndLeftAgain) {
    auto run = Start();
    ASSERT_TRUE(run->EnterGame());
    systems.LoadCity();
    SceneManager& scenes = SceneManager::Of(run->world);
    auto loading = scenes.LoadSceneAsync("Brovan - Court", LoadSceneMode::Additive);
    ASSERT_TRUE(run->world.RunUntil([&] { return loading->isDone(); }, 20));
    Tamsel::Core::SceneController* court = run->Controller(2);
    ASSERT_NE(court, nullptr);

    systems.trace.clear();
    court->Enter();
    ASSERT_TRUE(run->world.RunUntil([&] { return court->enterTasks->bootCompleted(); }, 60));
    run->world.Run(2);
    EXPECT_TRUE(
        InOrder(systems.trace, {"step HideHeader", "header Hide", "step LoadCourtZones", "zones Create COURT_BENCH_01",
                                "zone COURT_BENCH_01 RefreshZoneLogic level 1", "zones Create COURT_GALLERY_01",
                                "zone COURT_GALLERY_01 RefreshZoneLogic level 0", "step SetCourtCameraBounds",
                                "done SetCourtCameraBounds", "music PlayMusicLoop CourtTheme"}));
    EXPECT_TRUE(run->Game()->IsPlaying()) << "the game plays on under the court";
    EXPECT_EQ(systems.zones.registered.size(), 2u);

    systems.trace.clear();
    court->Exit();
    ASSERT_TRUE(run->world.RunUntil([&] { return court->exitTasks->bootCompleted(); }, 60));
    EXPECT_TRUE(InOrder(systems.trace,
                        {"theatre MakeCharactersLeave", "zones Remove COURT_BENCH_01", "zones Remove COURT_GALLERY_01",
                         "city SetupCameraBounds", "music StopMusic", "music PlayMusic", "header Show"}));
    EXPECT_TRUE(systems.zones.registered.empty());
    EXPECT_FALSE(systems.ui.header.blockShow);
    auto unloading = scenes.UnloadSceneAsync("Brovan - Court");
    ASSERT_NE(unloading, nullptr);
    ASSERT_TRUE(run->world.RunUntil([&] { return unloading->isDone(); }, 20));
    EXPECT_TRUE(scenes.IsLoaded("Brovan - Game"));
    EXPECT_FALSE(scenes.IsLoaded("Brovan - Court"));
    EXPECT_TRUE(run->Game()->IsPlaying());
}

// A record for each system's port, as its system would have it: the run that saves hands them to the
// stand-ins, the next run must have them back.
void PlayedSomething(GameRun& run) {
    Platform::DI::DiContainer& c = run.game();
    auto root = run.Resolve<Tamsel::Save::ISaveService>().GetPersistentModel<BrovanGamePersistentModel>();
    root->statistics->intValues["cases"] = 7;
    c.Resolve<ICitySystemPersistentService>().LoadPersistentData(2);
    c.Resolve<IZonesSystemPersistentService>().LoadPersistentData(
        BrovanZonesPersistentData{{"RECEPTION_01", {}}, {"OFFICE_01", {}}});
    c.Resolve<IPersistentDataPort<CurrenciesPersistentData>>().LoadPersistentData(
        CurrenciesPersistentData{{"MONEY", {}}});
    FlagsPersistentModel flags;
    flags.flags["header"]["money"] = true;
    c.Resolve<IPersistentDataPort<FlagsPersistentModel>>().LoadPersistentData(flags);
    c.Resolve<IPersistentDataPort<VideoProfitsSaveModel>>().LoadPersistentData(VideoProfitsSaveModel{42.5f});
    ManagerServicePersistentModel managers;
    managers.unlockedManagers = {"MANAGER_1"};
    c.Resolve<IPersistentDataPort<ManagerServicePersistentModel>>().LoadPersistentData(managers);
    TutorialsPersistentData tutorials;
    tutorials.completedTutorials = {"TUTORIAL_1", "TUTORIAL_2"};
    c.Resolve<IPersistentDataPort<TutorialsPersistentData>>().LoadPersistentData(tutorials);
    c.Resolve<IPersistentDataPort<EmployeesSystemPersistentModel>>().LoadPersistentData(
        EmployeesSystemPersistentModel{{{}, {}}});
    c.Resolve<IPersistentDataPort<ClientsSystemPersistentModel>>().LoadPersistentData(
        ClientsSystemPersistentModel{{{}}});
    InvestigationSystemPersistentModel investigations;
    investigations.investigations = {{"INV_1"}, {"INV_2"}};
    c.Resolve<IPersistentDataPort<InvestigationSystemPersistentModel>>().LoadPersistentData(investigations);
    c.Resolve<IPersistentDataPort<LawyersSystemPersistentModel>>().LoadPersistentData(
        LawyersSystemPersistentModel{{{}, {}, {}}, {}});
    MarketingSystemPersistentModel marketing;
    marketing.persistentCampaign = MarketingSystemPersistentModel::Campaign{};
    c.Resolve<IPersistentDataPort<MarketingSystemPersistentModel>>().LoadPersistentData(marketing);
    SeasonsSystemPersistentModel seasons;
    seasons.currentSeason = SeasonsSystemPersistentModel::Season{};
    c.Resolve<IPersistentDataPort<SeasonsSystemPersistentModel>>().LoadPersistentData(seasons);
    c.Resolve<IPersistentDataPort<EnergySystemPersistentModel>>().LoadPersistentData(
        EnergySystemPersistentModel{3, 1, 2.5f, {{2, 10.0f}}, {}});
    c.Resolve<IPersistentDataPort<SkillsSystemPersistentModel>>().LoadPersistentData(
        SkillsSystemPersistentModel{{{}, {}}});
    c.Resolve<IPersistentDataPort<ProgressTimeReducerPersistentData>>().LoadPersistentData(std::nullopt);
}

// The root of the last save as JSON, without its time stamp.
nlohmann::json LastSaved(GameRun& run) {
    auto saved = run.Resolve<Tamsel::Save::ISaveService>().GetLastSerializedModel<BrovanGamePersistentModel>();
    if (!saved) return nullptr;
    nlohmann::json text =
        nlohmann::json::parse(*run.project().Resolve<Tamsel::Json::IJsonSystem>().SerializeObject(*saved));
    text.erase("timestamp");
    return text;
}

TEST_F(GameSceneTest, ASaveWrittenByOneRunIsRestoredByTheNextWithEverySystemsRecordIntact) {
    nlohmann::json firstSave;
    std::int32_t savedAt = 0;
    {
        auto run = Start();
        ASSERT_TRUE(run->EnterGame());
        PlayedSomething(*run);
        run->Game()->SaveGame(false);
        ASSERT_TRUE(std::filesystem::exists(SaveFile()));
        firstSave = LastSaved(*run);
        savedAt =
            run->Resolve<Tamsel::Save::ISaveService>().GetLastSerializedModel<BrovanGamePersistentModel>()->timestamp;
        ASSERT_TRUE(run->LeaveGame());
    }
    ASSERT_EQ(firstSave["version"], 2);
    ASSERT_EQ(firstSave["cityLevel"], 2);
    ASSERT_EQ(firstSave["investigations"]["investigations"].size(), 2u);
    ASSERT_TRUE(firstSave["progressTimeReducerCooldowns"].is_null());

    // Ten minutes later.
    auto run = Start(savedAt + 600);
    const int sessions = run->Sessions();
    ASSERT_TRUE(run->EnterGame());
    const auto root = run->Resolve<Tamsel::Save::ISaveService>().GetPersistentModel<BrovanGamePersistentModel>();
    EXPECT_EQ(root->timestamp, savedAt);
    // The time away is settled from the restored save, after the restore and before play: ten minutes are
    // over the minimum, so the welcome-back menu has it (the offline simulation earns nothing yet).
    EXPECT_TRUE(InOrder(systems.trace, {"done InitializeGame", "done LoadPersistents", "step SimulateOffline",
                                        "ui ShowWelcomeMenu 0", "done SimulateOffline", "step StartGame"}));
    EXPECT_EQ(run->Resolve<Tamsel::Brovan::Session::ISessionService>().GetSessionCount(), sessions + 1);

    // What every system was handed back is what the first run saved.
    run->Game()->SaveGame(false);
    EXPECT_EQ(LastSaved(*run), firstSave);
    ASSERT_TRUE(run->LeaveGame());
}

TEST_F(GameSceneTest, WithTheStandInsOfTheSystemsNotBuiltYetTheGameRunsHeadlessAndSaves) {
    std::int32_t savedAt = 0;
    for (int run = 0; run < 2; ++run) {
        auto game = Start(FirstRunTime + run * 600, true);
        Platform::Engine::LogCapture log;
        ASSERT_TRUE(game->EnterGame()) << run;
        EXPECT_EQ(log.Contains("#Save# Loaded save data from local file"), run == 1) << "the last run's save";
        auto& save = game->Resolve<Tamsel::Save::ISaveService>();
        // The main menu's stand-in saved when the game showed it.
        ASSERT_NE(save.GetLastSerializedModel<BrovanGamePersistentModel>(), nullptr) << run;
        EXPECT_GE(save.GetLastSerializedModel<BrovanGamePersistentModel>()->timestamp, FirstRunTime + run * 600);
        EXPECT_GT(save.GetPersistentModel<BrovanGamePersistentModel>()->timestamp, savedAt);
        game->world.Run(60);
        game->Game()->SaveGame(true);
        savedAt = save.GetLastSerializedModel<BrovanGamePersistentModel>()->timestamp;
        EXPECT_GT(savedAt, 0);
        ASSERT_TRUE(game->LeaveGame()) << run;
    }
    EXPECT_TRUE(systems.Only({"flags", "ui", "zones"}).empty()) << "no recording system was bound";
}

} // namespace
