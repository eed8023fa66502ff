// One frame of the city and its zones as the game root ticks them, with the shipped first city loaded: its 13
// rooms made from the demo game data, two of them building. The frame's budget is 100 µs; the city's and the
// zones' part should stay under 5 µs.

#include "BrovanPaths.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Game/Camera/DefaultBrovanCameraService.h"
#include "Game/City/CityComponents.h"
#include "Game/City/CitySceneService.h"
#include "Game/City/CityStaticModelsService.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Model/BrovanZoneStaticModelsService.h"
#include "Game/Time/BrovanTimeService.h"
#include "Modules/PathFinding/Runtime/PathFindingComponents.h"
#include "Modules/Zones/Runtime/Primary/ZonesComponents.h"
#include "packages/city/Runtime/CityModuleInstaller.h"
#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "packages/city/Runtime/Secondary/CityListener.h"
#include "packages/city/Runtime/Secondary/ICityPathfindingSystem.h"
#include "packages/city/Runtime/Secondary/ICityPersistentDataService.h"
#include "packages/city/Runtime/Secondary/ICityProgressService.h"
#include "packages/queue/Runtime/Primary/QueueComponents.h"
#include "packages/scenefinder/Runtime/SceneFinderModuleInstaller.h"
#include "packages/template-loader/Runtime/Primary/TemplateCollectionLoader.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsGameDefaultInstaller.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsModuleInstaller.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/ZonesGameDefaultInstaller.h"
#include "packages/zones/Runtime/ZonesModuleInstaller.h"
#include "Platform/Assets/TemplateFiles.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

struct NoGrid : Tamsel::City::ICityPathfindingSystem {
    void Rebuild() override {}
};

struct DemoCity {
    DemoCity() {
        Platform::Engine::Log::SetEnabled(false);
        Platform::SceneData::RegisterEngineComponents(registry);
        Tamsel::Brovan::Zones::RegisterZonesComponents(registry);
        Tamsel::Brovan::Game::City::RegisterCityComponents(registry);
        Tamsel::Queue::RegisterQueueComponents(registry);
        Tamsel::Brovan::Modules::Pathfinding::RegisterPathFindingComponents(registry);
        Platform::SceneManagement::SceneManager::Of(world).SetRegistry(registry);
        Platform::Assets::UseTemplateFiles(world, registry);
        const auto path = std::filesystem::path(BROVAN_DATA_DIR) / "GameData" / "gamedata-1.json";
        const std::string bundle = Platform::Engine::ReadFile(path).value_or("");
        model.SetAndSave("gamedata-1.json", services.signer.Md5(bundle), bundle);

        using namespace Tamsel;
        c.Bind<Platform::Engine::World>().FromInstance(world);
        c.Bind<Brovan::Game::BrovanGameStaticModel>().FromInstance(model);
        c.Bind<Zones::IZoneStaticModelsService>().To<Brovan::Game::BrovanZoneStaticModelsService>().AsSingle();
        c.Bind<TemplateCollection::TemplateCollectionLoader::Factory>().AsSingle();
        c.Bind<Time::ITimeService>().To<Brovan::Game::Time::BrovanTimeService>().AsSingle();
        c.Bind<Brovan::Game::Camera::IBrovanCameraService>()
            .To<Brovan::Game::Camera::DefaultBrovanCameraService>()
            .AsSingle();
        TimedJobs::TimedJobsModuleInstaller().InstallBindings(c);
        TimedJobs::TimedJobsGameDefaultInstaller().InstallBindings(c);
        Zones::ZonesModuleInstaller().InstallBindings(c);
        Zones::ZonesGameDefaultInstaller().InstallBindings(c);
        SceneFinder::SceneFinderModuleInstaller().InstallBindings(c);
        c.Bind<City::ICityEventListener>().To<City::CityListener>().AsSingle();
        c.Bind<City::ICitySceneService>().To<Brovan::Game::City::CitySceneService>().AsSingle();
        c.Bind<City::ICityStaticModelsService>().To<Brovan::Game::City::CityStaticModelsService>().AsSingle();
        c.Bind<City::ICityPersistentDataService>().To<City::CityPersistentDataService>().AsSingle();
        c.Bind<City::ICityProgressService>().To<City::CityProgressService>().AsSingle();
        c.Bind<City::ICityPathfindingSystem>().FromInstance(grid);
        City::CityModuleInstaller().InstallBindings(c);
        c.Build();
        cities = &c.Resolve<City::ICitySystem>();
        zones = &c.Resolve<Zones::IZonesSystem>();
        zones->Initialize();
        cities->Initialize();
        Platform::Async::Task<City::CityController*> loading = cities->LoadCity(1);
        world.RunUntil([&] { return loading.IsCompleted(); }, 600);
        for (const char* id : {"DIVORCE_OFFICE_01", "ARCHIVE_STORAGE_01"})
            if (Zones::ZoneController* zone = zones->Find(id)) zone->Build().LevelUp();
    }
    ~DemoCity() {
        Platform::Async::Task<> disposed = cities->Dispose();
        world.RunUntil([&] { return disposed.IsCompleted(); }, 600);
        zones->Dispose();
        Platform::Engine::Log::SetEnabled(true);
    }

    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    Tamsel::Brovan::Game::BrovanGameStaticModel model{services.Services()};
    Platform::SceneData::ComponentRegistry registry;
    NoGrid grid;
    // The world outlives the services: the scene service stops its routines on it as it goes.
    Platform::Engine::World world;
    Platform::DI::DiContainer c;
    Tamsel::City::ICitySystem* cities = nullptr;
    Tamsel::Zones::IZonesSystem* zones = nullptr;
};

void BM_CityAndZonesFrame(benchmark::State& state) {
    DemoCity city;
    const float frame = 1.0f / 60.0f;
    for (auto _ : state) {
        city.cities->Tick(frame);
        city.zones->Tick(frame);
    }
    std::size_t building = 0;
    for (Tamsel::Zones::ZoneController* zone : city.zones->Find([](const auto&) { return true; }))
        if (zone->HasBuild() && zone->Build().IsBuilding()) ++building;
    state.counters["zones"] = static_cast<double>(city.zones->Find([](const auto&) { return true; }).size());
    state.counters["building"] = static_cast<double>(building);
}

BENCHMARK(BM_CityAndZonesFrame)->Unit(benchmark::kMicrosecond);

} // namespace
