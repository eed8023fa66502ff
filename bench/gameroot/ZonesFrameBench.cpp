// One frame of the zones registry as the game root ticks it: 30 zones of a small firm, 4 of them building
// (their widgets and views the module's defaults). The frame's budget is 100 µs; the zones' part should stay
// under 3 µs.

#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Secondary/IZoneSettings.h"
#include "packages/zones/Runtime/Secondary/IZoneStaticModelsService.h"
#include "packages/zones/Runtime/ZonesGameDefaultInstaller.h"
#include "packages/zones/Runtime/ZonesModuleInstaller.h"
#include "Platform/DI/DiContainer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Zones;

struct OneRow : IZoneStaticModelsService {
    OneRow() {
        row->id = "ROOM";
        row->maxLevel = 5;
        // Builds far longer than the run, so that the four keep building.
        row->buildDuration = {1.0e9f, 1.0e9f, 1.0e9f, 1.0e9f, 1.0e9f};
    }
    std::shared_ptr<const ZoneStaticModel> FindZoneStaticModel(const std::string&) const override { return row; }
    std::shared_ptr<ZoneStaticModel> row = std::make_shared<ZoneStaticModel>();
};

struct NormalSpeed : IZoneSettings {
    const std::vector<float>& BuildSpeedFactors() const override { return factors; }
    std::vector<float> factors{1.0f};
};

void BM_ZonesFrame(benchmark::State& state) {
    OneRow rows;
    NormalSpeed settings;
    Platform::DI::DiContainer container;
    container.Bind<IZoneStaticModelsService>().FromInstance(rows);
    container.Bind<IZoneSettings>().FromInstance(settings);
    ZonesModuleInstaller().InstallBindings(container);
    ZonesGameDefaultInstaller::InstallDefaultPorts(container);
    auto& zones = container.Resolve<IZonesSystem>();
    for (int i = 0; i < 30; ++i) {
        ZoneController* zone = zones.Create("ROOM_" + std::to_string(i), "ROOM");
        zone->Model().level = 1;
        if (i % 8 == 0) zone->Build().LevelUp();
    }
    for (auto _ : state) zones.Tick(1.0f / 60.0f);
    state.counters["building"] =
        static_cast<double>(zones.Find([](const ZoneController& z) { return z.Build().IsBuilding(); }).size());
    zones.Dispose();
}

BENCHMARK(BM_ZonesFrame)->Unit(benchmark::kMicrosecond);

} // namespace
