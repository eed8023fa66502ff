#pragma once

#include "packages/walk/Runtime/SceneObjectNavigationUnit.h"
#include "packages/walk/Runtime/Secundary/INavigationEventsListener.h"
#include "packages/walk/Runtime/UnitWalkController.h"
#include "Platform/Engine/World.h"

#include <string>
#include <vector>

namespace Tamsel::Walk::Bench {

// A unit on an endless zig-zag of legs of a given length, walked again from the start whenever it ends.
class BenchUnit : public SceneObjectNavigationUnit, public INavigationEventsListener {
public:
    BenchUnit(Platform::Engine::World& world, int index, float leg)
        : SceneObjectNavigationUnit(world.CreateObject("unit"), 1.5f + static_cast<float>(index % 11) * 0.1f),
          walk(nullptr, *this, *this, false) {
        const float x = static_cast<float>(index % 50), z = static_cast<float>(index / 50);
        const float step = leg / 1.41421356f; // a diagonal leg of that length
        for (int i = 0; i < 64; ++i)
            path.push_back({x + static_cast<float>(i % 2) * step, 0.0f, z + static_cast<float>(i) * step});
    }

    void OnNavigationCompleted() override { walk.MoveWithPath(path); }
    void OnNavigationSegmentCompleted(const glm::vec3&) override {}
    void OnNavigationError(const std::string&) override {}

    UnitWalkController walk;
    std::vector<glm::vec3> path;
};

} // namespace Tamsel::Walk::Bench
