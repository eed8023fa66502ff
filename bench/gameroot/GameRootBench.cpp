// One frame of the game root (the tick of every game system in its order) with the systems that exist: the
// stand-ins of the systems not built yet, which do nothing, the zones registry without zones, the walk module
// with 0, 100, 1000 and 2500 units walking legs of two cells, its job parallel, and the timed jobs with 0 and 500 jobs
// running, each told to a zone's listener that hands it on to the job's worker. "allocations" counts what one frame
// allocates.

#include "Game/Lawyers/ILawyersSystem.h"
#include "Game/People/BrovanPeopleInstaller.h"
#include "Game/People/BrovanPeopleStaticModelsService.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "Modules/Clients/Runtime/Primary/IMarketingSystem.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsService.h"
#include "packages/people/Runtime/Primary/PeopleModuleInstaller.h"
#include "packages/people/Runtime/Secondary/PeopleGameDefaultInstaller.h"
#include "bench/gameroot/AllocationCounter.h"
#include "bench/gameroot/BenchInvestigations.h"
#include "bench/walk/BenchUnit.h"
#include "Core/Game/UI/FilteredInputModule.h"
#include "packages/camera/Runtime/Primary/ICameraService.h"
#include "packages/city/Runtime/Primary/CitiesDictionary.h"
#include "packages/city/Runtime/Primary/CitySystem.h"
#include "packages/city/Runtime/Secondary/ICityPathfindingSystem.h"
#include "packages/city/Runtime/Secondary/ICityProgressService.h"
#include "packages/city/Runtime/Secondary/ICityStaticModelsService.h"
#include "packages/select/Runtime/Primary/SelectService.h"
#include "packages/select/Runtime/Secondary/ISelectServiceEventsListener.h"
#include "Platform/Engine/Gestures.h"
#include "Game/Employees/BrovanEmployeesGameInstaller.h"
#include "Game/Balance/BalanceGameInstaller.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Game/Installers/BrovanGameInstaller.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Settings/BalanceSettings.h"
#include "Game/Installers/BrovanInstaller.h"
#include "Game/Installers/GameSystemsStandInInstaller.h"
#include "Game/Root/GameSystem.h"
#include "Game/Save/Ports/IPrestigeService.h"
#include "Game/Statistics/BrovanStatisticsGameInstaller.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Energy/Runtime/Primary/EnergyModuleInstaller.h"
#include "Modules/Energy/Runtime/Secondary/DefaultEnergyEventsListener.h"
#include "Modules/Energy/Runtime/Secondary/DefaultEnergyStatsProvider.h"
#include "Modules/Skills/Runtime/Primary/SkillsModuleInstaller.h"
#include "Game/Skills/SkillsGameInstaller.h"
#include "Modules/Flags/Runtime/Primary/FlagsModuleInstaller.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Modules/Video/Runtime/Primary/VideoGameInstaller.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsGameDefaultInstaller.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsModuleInstaller.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEventsListener.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "packages/zones/Runtime/Secondary/IZoneStaticModelsService.h"
#include "packages/zones/Runtime/ZonesModuleInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Tamsel::Brovan::Game::GameSystem;

// Play counts no session here.
class NoSessions : public Tamsel::Brovan::Session::ISessionService {
public:
    void AddActiveSessionToCount() override {}
    int GetSessionCount() const override { return 0; }
    int GetDaysSinceFirstSession() const override { return 0; }
    float GetHoursSinceFirstSession() const override { return 0.0f; }
};

// No stars.
class NoPrestige : public Tamsel::Brovan::Game::IPrestigeService {
public:
    std::int32_t CurrentPrestige() const override { return 0; }
    void Initialize() override {}
    void RefreshPrestige() override {}
    void AddStar() override {}
    std::string BonusName() const override { return {}; }
};

// The currencies are not ticked: a game without any keeps the frame the same.
class NoCurrencies : public Tamsel::Brovan::Currency::ICurrencyService {
public:
    void Initialize() override {}
    void Dispose() override {}
    void LoadPersistentData(const Tamsel::Brovan::Currency::CurrenciesSaveData&) override {}
    Tamsel::Brovan::Currency::CurrenciesSaveData GeneratePersistentData() const override { return {}; }
    Tamsel::Currency::ICurrencyController* GetCurrencyController(const std::string&) override { return nullptr; }
    Tamsel::Currency::ICurrencyController* MoneyController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* GemsController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* LawyerTokenController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* InvestigatorsCurrencyController() override {
        return nullptr;
    }
};

// A frame saves nothing.
class NoSave : public Tamsel::Save::ISaveService {
public:
    void Initialize() override {}
    void Dispose() override {}
    void Load(Tamsel::Save::ISaveDataEventListener*) override {}
    void Save(Tamsel::Save::ISaveDataEventListener*) override {}
    void ForceSaveInRemote(Tamsel::Save::ISaveDataEventListener*) override {}
    void ResetPersistentModel() override {}
    std::shared_ptr<Tamsel::Save::GamePersistentModelBase> PersistentModelBase() const override { return nullptr; }
    std::shared_ptr<Tamsel::Save::GamePersistentModelBase> LastSerializedModelBase() const override { return nullptr; }
};

using Tamsel::TimedJobs::TimedJobController;

// The person doing a job.
class Worker : public Tamsel::TimedJobs::ITimedJobEventsListener {
public:
    void OnJobStarted(TimedJobController&) override {}
    void OnJobProgress(TimedJobController&) override { ++progress; }
    void OnJobFinished(TimedJobController&) override {}
    std::int64_t progress = 0;
};

// A zone's side of its jobs: each job's events handed on to the listener its creator gave.
class ZoneJobs : public Tamsel::TimedJobs::ITimedJobEventsListener {
public:
    void OnJobStarted(TimedJobController& job) override { Find(job).OnJobStarted(job); }
    void OnJobProgress(TimedJobController& job) override { Find(job).OnJobProgress(job); }
    void OnJobFinished(TimedJobController& job) override { Find(job).OnJobFinished(job); }
    Tamsel::TimedJobs::ITimedJobEventsListener& Find(TimedJobController& job) { return *listenersByJob.at(job.Id()); }
    std::unordered_map<std::int32_t, Tamsel::TimedJobs::ITimedJobEventsListener*> listenersByJob;
};

// The game data has no rooms here.
class NoRows : public Tamsel::Zones::IZoneStaticModelsService {
public:
    std::shared_ptr<const Tamsel::Zones::ZoneStaticModel> FindZoneStaticModel(const std::string&) const override {
        return nullptr;
    }
};

// No city rows: the city registry holds no city, so the frame pays only its tick.
class NoCities : public Tamsel::City::ICityStaticModelsService,
                 public Tamsel::City::ICityPathfindingSystem,
                 public Tamsel::Select::ISelectServiceEventsListener,
                 public Tamsel::Camera::ICameraService {
public:
    int CitiesCount() const override { return 0; }
    std::shared_ptr<const Tamsel::City::CityStaticModel> FindCityStaticModel(int) const override { return nullptr; }
    void Rebuild() override {}
    void OnSceneObjectSelected(Platform::Engine::SceneObject&) override {}
    Platform::Engine::Camera* Camera() const override { return nullptr; }
    void CenterOnPoint(const glm::vec3&, float, float) override {}
};

// No client comes: the bench measures the frame of an empty firm.
class NoClients : public Tamsel::Brovan::Clients::IClientsSystem, public Tamsel::Brovan::Clients::IMarketingSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

// No lawyer is hired: the draft's tick is measured with the lawyers' own bench once it stands.
class NoLawyers : public Tamsel::Brovan::Game::Lawyers::ILawyersSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

// The game root playing, in a container with the stand-ins and the systems built so far, five investigations
// researching.
struct PlayingGame {
    PlayingGame() {
        container.Bind<Tamsel::City::ICitySystem>().FromInstance(cities);
        container.Bind<Tamsel::Select::ISelectService>().FromInstance(select);
        container.Bind<Tamsel::Zones::IZoneStaticModelsService>().FromInstance(rows);
        container.Bind<Tamsel::Brovan::Clients::IClientsSystem>().FromInstance(clients);
        container.Bind<Tamsel::Brovan::Clients::IMarketingSystem>().FromInstance(clients);
        container.Bind<Tamsel::Brovan::Game::Lawyers::ILawyersSystem>().FromInstance(lawyers);
        investigations.Bind(container);
        Tamsel::Brovan::Game::Installer::BrovanGameInstaller::InstallStandIns(container);
        Tamsel::People::PeopleModuleInstaller().InstallBindings(container);
        Tamsel::People::PeopleGameDefaultInstaller().InstallBindings(container);
        Tamsel::Brovan::Game::People::BrovanPeopleInstaller().InstallBindings(container);
        container.Bind<Tamsel::Brovan::People::PeopleRequestsService>().AsSingle();
        Tamsel::Zones::ZonesModuleInstaller().InstallBindings(container);
        Tamsel::TimedJobs::TimedJobsGameDefaultInstaller().InstallBindings(container);
        Tamsel::TimedJobs::TimedJobsModuleInstaller().InstallBindings(container);
        Tamsel::Brovan::Game::Installer::GameSystemsStandInInstaller().InstallBindings(container);
        Tamsel::Brovan::Installer::BrovanInstaller().InstallBindings(container);
        container.Bind<Tamsel::Brovan::Game::IPrestigeService>().FromInstance(prestige);
        // The energy at its base values, heard by nobody: a new game generates a point every five seconds.
        container.Bind<Tamsel::Brovan::Energy::IEnergyStatsProvider>()
            .To<Tamsel::Brovan::Energy::DefaultEnergyStatsProvider>()
            .AsSingle();
        container.Bind<Tamsel::Brovan::Energy::IEnergyEventsListener>()
            .To<Tamsel::Brovan::Energy::DefaultEnergyEventsListener>()
            .AsSingle();
        Tamsel::Brovan::Energy::EnergyModuleInstaller().InstallBindings(container);
        // The skills over no rows: the frame pays their tick over an empty registry.
        Tamsel::Brovan::Skills::SkillsModuleInstaller().InstallBindings(container);
        Tamsel::Brovan::Game::Skills::SkillsGameInstaller().InstallBindings(container);
        Tamsel::Brovan::Flags::FlagsModuleInstaller().InstallBindings(container);
        // The local video service stands in for the ads and reads the video boost.
        Tamsel::Brovan::Video::VideoGameInstaller().InstallBindings(container);
        // The hourly salaries, with nobody hired.
        container.Bind<Tamsel::Brovan::Game::Settings::BalanceSettings>().FromInstance(balance);
        // No game data: the waits' reduction tiers are read from it.
        container.Bind<Tamsel::Brovan::Game::BrovanGameStaticModel>().FromInstance(gameData);
        Tamsel::Brovan::Game::Balance::BalanceGameInstaller().InstallBindings(container);
        container.Bind<Tamsel::Brovan::Session::ISessionService>().FromInstance(sessions);
        container.Bind<Tamsel::Save::ISaveService>().FromInstance(save);
        container.Bind<Tamsel::Brovan::Currency::ICurrencyService>().FromInstance(currencies);
        Tamsel::Brovan::Game::Statistics::BrovanStatisticsGameInstaller().InstallBindings(container);
        container.Bind<Tamsel::People::IPeopleStaticModelsService>()
            .To<Tamsel::Brovan::Game::People::BrovanPeopleStaticModelsService>()
            .AsSingle();
        Tamsel::Brovan::Game::Employees::BrovanEmployeesGameInstaller().InstallBindings(container);
        container.Bind<Tamsel::Walk::UnitWalkSystem>().AsSingle();
        container.Build();
        root = &world.CreateObject("GameSystem").AddComponent<GameSystem>();
        container.Inject(*root);
        root->Initialize();
        Tamsel::Bench::BenchInvestigations::StartAll(
            container.Resolve<Tamsel::Brovan::Investigation::IInvestigationSystem>());
        root->StartGame();
    }
    void Frame() { root->Tick(1.0f / 60.0f); }

    NoSessions sessions;
    Tamsel::Bench::BenchInvestigations investigations;
    Tamsel::Brovan::Game::Settings::BalanceSettings balance;
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices modelServices;
    Tamsel::Brovan::Game::BrovanGameStaticModel gameData{modelServices.Services()};
    NoPrestige prestige;
    NoSave save;
    NoCurrencies currencies;
    NoRows rows;
    NoClients clients;
    NoLawyers lawyers;
    NoCities noCities;
    Tamsel::City::CityModelFactory cityModels;
    Tamsel::City::CityControllerFactory cityControllers{Tamsel::City::CityController::Services{}};
    Tamsel::City::CitiesDictionary cityRows{noCities, cityModels, cityControllers};
    Tamsel::City::CityProgressService cityProgress;
    Tamsel::City::CitySystem cities{cityRows, noCities, cityProgress};
    Tamsel::Core::UI::FilteredInputModule input;
    Platform::DI::DiContainer container;
    // Goes first: the game root still uses the systems while the world ends.
    Platform::Engine::World world;
    Tamsel::Select::SelectService select{Platform::Engine::Gestures::Of(world), noCities, noCities, input};
    GameSystem* root = nullptr;
};

void BM_GameRootFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    PlayingGame game;
    auto& walk = game.container.Resolve<Tamsel::Walk::UnitWalkSystem>();
    std::vector<std::unique_ptr<Tamsel::Walk::Bench::BenchUnit>> units;
    for (int i = 0; i < count; ++i) {
        units.push_back(std::make_unique<Tamsel::Walk::Bench::BenchUnit>(game.world, i, 2.0f));
        units.back()->walk.Initialize(walk);
        units.back()->walk.MoveWithPath(units.back()->path);
    }
    // Into the walks, so that segments end on every frame.
    for (int frame = 0; frame < 30; ++frame) game.Frame();
    for (auto _ : state) game.Frame();
    state.counters["walking"] = walk.ActiveUnitCount();
    units.clear();
}

BENCHMARK(BM_GameRootFrame)->ArgName("units")->Arg(0)->Arg(100)->Arg(1000)->Arg(2500)->Unit(benchmark::kMicrosecond);

void BM_GameRootFrameWithTimedJobs(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    PlayingGame game;
    auto& jobs = game.container.Resolve<Tamsel::TimedJobs::ITimedJobsSystem>();
    ZoneJobs zones[10];
    std::vector<Worker> workers(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ZoneJobs& zone = zones[i % 10];
        // Long enough to run through the whole measurement.
        auto job = jobs.Create(1.0e9f, {}, &zone);
        zone.listenersByJob[job->Id()] = &workers[static_cast<std::size_t>(i)];
        job->Start();
    }
    for (int frame = 0; frame < 30; ++frame) game.Frame();
    const std::int64_t before = Tamsel::Bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        game.Frame();
        ++frames;
    }
    state.counters["allocations"] =
        static_cast<double>(Tamsel::Bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["running"] = static_cast<double>(jobs.CurrentJobs().size());
}

BENCHMARK(BM_GameRootFrameWithTimedJobs)->ArgName("jobs")->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
