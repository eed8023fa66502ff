// One frame of the city and its zones as the game root ticks them, in the composed game: the shipped first city
// loaded with its 13 rooms made from the demo game data, two of them building. The frame's budget is 100 µs; the
// city's and the zones' part should stay under 5 µs.

#include "bench/gameroot/ComposedGame.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CityAndZonesFrame(benchmark::State& state) {
    Tamsel::Bench::ComposedGame game;
    if (!game.ok()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    auto& cities = game.game->Resolve<Tamsel::City::ICitySystem>();
    auto& zones = game.game->Resolve<Tamsel::Zones::IZonesSystem>();
    for (const char* id : {"DIVORCE_OFFICE_01", "ARCHIVE_STORAGE_01"})
        if (Tamsel::Zones::ZoneController* zone = zones.Find(id)) zone->Build().LevelUp();
    const float frame = 1.0f / 60.0f;
    for (auto _ : state) {
        cities.Tick(frame);
        zones.Tick(frame);
    }
    std::size_t building = 0;
    const auto all = zones.Find([](const auto&) { return true; });
    for (Tamsel::Zones::ZoneController* zone : all)
        if (zone->HasBuild() && zone->Build().IsBuilding()) ++building;
    state.counters["zones"] = static_cast<double>(all.size());
    state.counters["building"] = static_cast<double>(building);
}

// 25 s of frames: the two builds (30 s of game time each) stay under way.
BENCHMARK(BM_CityAndZonesFrame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

} // namespace
