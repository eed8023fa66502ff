/*
 * Scans a map into a grid, puts walkers on random walkable cells and steps a world for the asked
 * number of frames. A frame handler runs the shared walk system and hands idle walkers new
 * targets, while the main loop steps the world and prints. The walkers' own counters are summed at
 * the end.
 */
#include "Apps/walkdemo/WalkDemo.h"

#include "Apps/walkdemo/DemoWalker.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/World.h"
#include "Platform/PathFinding/GridMap.h"
#include "Platform/PathFinding/PathFinder.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brovan::WalkDemo {
namespace {

using Platform::PathFinding::GridCell;
using Platform::PathFinding::GridMap;
using Tamsel::Walk::UnitWalkController;
using Tamsel::Walk::UnitWalkSystem;

constexpr std::string_view Glyphs = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

void Print(std::FILE* out, const GridMap& grid, const std::vector<std::unique_ptr<DemoWalker>>& walkers,
           const Platform::Engine::World& world, int walking) {
    std::vector<std::string> rows;
    for (int z = 0; z < grid.height(); ++z) {
        std::string row;
        for (int x = 0; x < grid.width(); ++x) row += grid.IsWalkable({x, z}) ? ' ' : '#';
        rows.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        const GridCell cell = grid.CellAt(walkers[i]->Position());
        // A position outside the grid has no character in the rows, so indexing with it would run
        // out of bounds.
        if (!grid.Contains(cell)) continue;
        char& c = rows[static_cast<std::size_t>(cell.z)][static_cast<std::size_t>(cell.x)];
        const char glyph = i < Glyphs.size() ? Glyphs[i] : '@';
        // The first unit in a cell replaces the map character, even a '#', and a later one turns
        // it into '*'. Index 10 shows as 'a', 61 as 'Z', and from 62 on the glyph is '@'.
        c = (c == ' ' || c == '#') ? glyph : '*';
    }
    std::fprintf(out, "frame %lld, %.2f s, %d walking\n", static_cast<long long>(world.time().frameCount()),
                 world.time().time(), walking);
    for (const std::string& row : rows) std::fprintf(out, "%s\n", row.c_str());
}

} // namespace

int WalkDemo::Run(std::FILE* out) {
    Platform::Engine::World world;
    Platform::Engine::SceneObject& finderObject = world.CreateObject("PathFinder");
    // Kept inactive until the graph is added, since activation is what scans.
    finderObject.SetActive(false);
    auto& finder = finderObject.AddComponent<Platform::PathFinding::PathFinder>();
    finder.AddGraph(options.map);
    finderObject.SetActive(true); // wakes and scans
    if (!finder.graphs().front().grid()) {
        std::fprintf(stderr, "walkdemo: no walkable grid at \"%s\"\n", options.map.c_str());
        return 1;
    }
    const GridMap& grid = *finder.graphs().front().grid();
    const std::vector<GridCell> free = grid.WalkableCells();
    // Without this check randomPoint would have no cell to pick from.
    if (free.empty()) {
        std::fprintf(stderr, "walkdemo: the grid \"%s\" has no walkable cell\n", options.map.c_str());
        return 1;
    }

    // Speeds, start points and targets all draw from this one generator, so adding or reordering a
    // draw changes the whole run for a given seed.
    Platform::Engine::Random random(options.seed);
    auto randomPoint = [&] {
        return grid.CellCenter(free[static_cast<std::size_t>(random.Next(static_cast<int>(free.size())))]);
    };

    UnitWalkSystem system;
    system.Initialize(world.time().deltaTime());
    std::vector<std::unique_ptr<DemoWalker>> walkers;
    for (int i = 0; i < options.units; ++i) {
        walkers.push_back(std::make_unique<DemoWalker>(world, "walker " + std::to_string(i), random.Range(1.5f, 3.0f)));
        DemoWalker& walker = *walkers.back();
        walker.SetPosition(randomPoint());
        walker.Walk().Initialize(system);
    }

    // The walk's frame steps as the game root runs them, then a new target for every unit that stands idle
    // (arrived, or its path failed).
    int walking = 0;
    const int handler = world.AddFrameHandler([&] {
        system.EndJob();
        system.ProcessEvents();
        system.StartJob(world.time().deltaTime());
        // Counted before the loop below, so walks started in this frame are not in it.
        walking = system.ActiveUnitCount();
        for (auto& walker : walkers) {
            UnitWalkController& walk = walker->Walk();
            // Skips units that hold no job handle, are still walking or about to, or are waiting
            // for a path.
            if (walk.JobHandle() == UnitWalkController::NO_JOB_HANDLE || system.IsUnitActiveOrPending(walk) ||
                !walker->PathRequester()->IsDone())
                continue;
            // Set before the move, so an error reported during that call would still leave the
            // flag false.
            walker->SetIsMoving(true);
            walk.MoveWithPathfinding(walker->Position(), randomPoint(), "", "");
        }
    });

    for (int frame = 1; frame <= options.frames; ++frame) {
        world.Step();
        // Frames count from 1: with every at 60, pictures come after frames 60, 120 and so on.
        // Testing for 0 first avoids a modulo by zero.
        if (options.every > 0 && frame % options.every == 0) Print(out, grid, walkers, world, walking);
    }
    // The handler refers to locals of Run that are destroyed before the world, so it must not
    // outlive them.
    world.RemoveFrameHandler(handler);

    int arrivals = 0, errors = 0;
    for (const auto& walker : walkers) {
        arrivals += walker->arrivals();
        errors += walker->errors();
    }
    std::fprintf(out, "walkdemo: %d units, %d frames, %d arrivals, %d failed paths\n", options.units, options.frames,
                 arrivals, errors);
    return 0;
}

} // namespace Brovan::WalkDemo
