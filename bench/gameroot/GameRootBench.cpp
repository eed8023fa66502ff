// One frame of the game root (the tick of every game system in its order) with the systems that exist: the
// stand-ins of the systems not built yet, which do nothing, the zones registry without zones, and the walk
// module with 0, 100, 1000 and 2500 units walking legs of two cells, its job parallel.

#include "bench/walk/BenchUnit.h"
#include "Game/Installers/BrovanGameInstaller.h"
#include "Game/Installers/BrovanInstaller.h"
#include "Game/Installers/GameSystemsStandInInstaller.h"
#include "Game/Root/GameSystem.h"
#include "Game/Save/Ports/DefaultPrestigeService.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "packages/zones/Runtime/Secondary/IZoneStaticModelsService.h"
#include "packages/zones/Runtime/ZonesModuleInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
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

// The game data has no rooms here.
class NoRows : public Tamsel::Zones::IZoneStaticModelsService {
public:
    std::shared_ptr<const Tamsel::Zones::ZoneStaticModel> FindZoneStaticModel(const std::string&) const override {
        return nullptr;
    }
};

void BM_GameRootFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Platform::DI::DiContainer container;
    NoSessions sessions;
    NoSave save;
    NoRows rows;
    container.Bind<Tamsel::Zones::IZoneStaticModelsService>().FromInstance(rows);
    Tamsel::Brovan::Game::Installer::BrovanGameInstaller::InstallStandIns(container);
    Tamsel::Zones::ZonesModuleInstaller().InstallBindings(container);
    Tamsel::Brovan::Game::Installer::GameSystemsStandInInstaller().InstallBindings(container);
    Tamsel::Brovan::Installer::BrovanInstaller().InstallBindings(container);
    container.Bind<Tamsel::Brovan::Game::IPrestigeService>().To<Tamsel::Brovan::Game::DefaultPrestigeService>().AsSingle();
    container.Bind<Tamsel::Brovan::Session::ISessionService>().FromInstance(sessions);
    container.Bind<Tamsel::Save::ISaveService>().FromInstance(save);
    container.Bind<Tamsel::Walk::UnitWalkSystem>().AsSingle();
    container.Build();
    {
        Platform::Engine::World world;
        auto& root = world.CreateObject("GameSystem").AddComponent<GameSystem>();
        container.Inject(root);
        root.Initialize();
        root.StartGame();

        auto& walk = container.Resolve<Tamsel::Walk::UnitWalkSystem>();
        std::vector<std::unique_ptr<Tamsel::Walk::Bench::BenchUnit>> units;
        for (int i = 0; i < count; ++i) {
            units.push_back(std::make_unique<Tamsel::Walk::Bench::BenchUnit>(world, i, 2.0f));
            units.back()->walk.Initialize(walk);
            units.back()->walk.MoveWithPath(units.back()->path);
        }
        // Into the walks, so that segments end on every frame.
        for (int frame = 0; frame < 30; ++frame) root.Tick(1.0f / 60.0f);
        for (auto _ : state) root.Tick(1.0f / 60.0f);
        state.counters["walking"] = walk.ActiveUnitCount();
        units.clear();
    }
}

BENCHMARK(BM_GameRootFrame)->ArgName("units")->Arg(0)->Arg(100)->Arg(1000)->Arg(2500)->Unit(benchmark::kMicrosecond);

} // namespace
