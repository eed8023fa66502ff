#pragma once

#include "packages/walk/Runtime/UnitWalkSegment.h"

#include <cstddef>
#include <span>

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Walk {

// The walk's parallel job: places the transform of the unit in slot i on entry i of its copy of the slot
// table at its time. It reads nothing but its copy and its time and writes nothing but the transform it is
// handed: the position, and on a curve the rotation along the curve.
struct UnitWalkJob {
    std::span<const UnitWalkSegment> segments;
    // The walk clock of this frame.
    double time = 0.0;

    // A unit out of a walk is not touched, so its transform is not looked up.
    bool Skips(int index) const {
        return index < 0 || static_cast<std::size_t>(index) >= segments.size() ||
               segments[static_cast<std::size_t>(index)].inUse < 1;
    }
    void Execute(int index, Platform::Engine::Transform& transform) const;
};

} // namespace Tamsel::Walk
