// The frame's contact pass: 500 boxes walking among 60 trigger areas (rooms, doors), every box moving every
// frame. The goal is well under the core loop's budget (100 µs): under 15 µs.

#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/PhysicsScene.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/World.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace Platform::Engine;

struct Floor {
    static constexpr int paths = 64;

    World world;
    std::vector<SceneObject*> walkers;
    // Each walker's places over the frames of a loop, worked out before the timing.
    std::vector<std::vector<glm::vec3>> places;

    explicit Floor(int walkerCount) {
        // Ten by six rooms, 4 wide, 10 apart.
        for (int x = 0; x < 10; ++x)
            for (int z = 0; z < 6; ++z) {
                SceneObject& room = world.CreateObject("Room");
                room.transform().localPosition = {x * 10.0f, 0.0f, z * 10.0f};
                BoxCollider& box = room.AddComponent<BoxCollider>();
                box.size = {4.0f, 3.0f, 4.0f};
                box.isTrigger = true;
            }
        for (int i = 0; i < walkerCount; ++i) {
            SceneObject& walker = world.CreateObject("Walker");
            walker.AddComponent<Rigidbody>();
            walker.AddComponent<BoxCollider>().size = {0.5f, 1.8f, 0.5f};
            walkers.push_back(&walker);
        }
        for (int frame = 0; frame < paths; ++frame) {
            places.emplace_back();
            for (std::size_t i = 0; i < walkers.size(); ++i) {
                const float angle = static_cast<float>(i) * 0.37f + static_cast<float>(frame) * 0.05f;
                const float radius = 5.0f + static_cast<float>(i % 40);
                places.back().push_back({45.0f + radius * std::cos(angle), 0.0f, 25.0f + radius * std::sin(angle)});
            }
        }
        Place(0);
        PhysicsScene::Of(world).Simulate();
    }

    // Each walker on its own circle through the floor, a step further each frame.
    void Place(int frame) {
        const std::vector<glm::vec3>& now = places[static_cast<std::size_t>(frame % paths)];
        for (std::size_t i = 0; i < walkers.size(); ++i) walkers[i]->transform().localPosition = now[i];
    }
};

void BM_ContactPassAllMoving(benchmark::State& state) {
    Floor floor(static_cast<int>(state.range(0)));
    PhysicsScene& physics = PhysicsScene::Of(floor.world);
    int frame = 0;
    for (auto _ : state) {
        floor.Place(++frame);
        physics.Simulate();
    }
    state.counters["walkers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ContactPassAllMoving)->Arg(500)->Unit(benchmark::kMicrosecond);

// The same floor standing still: one look at each walker.
void BM_ContactPassStill(benchmark::State& state) {
    Floor floor(500);
    PhysicsScene& physics = PhysicsScene::Of(floor.world);
    for (auto _ : state) physics.Simulate();
}
BENCHMARK(BM_ContactPassStill)->Unit(benchmark::kMicrosecond);

} // namespace
