#include "packages/walk/Runtime/UnitWalkJob.h"

#include "Platform/Engine/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Tamsel::Walk {
namespace {

const glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};

// The rotation that turns +z to the direction with its up towards world up; none when the direction is zero
// or upright, where no such rotation is defined (the unit then keeps its rotation).
bool LookRotation(const glm::vec3& direction, glm::quat& rotation) {
    const float length = glm::length(direction);
    if (!(length > 1e-6f)) return false;
    const glm::vec3 forward = direction / length;
    const glm::vec3 side = glm::cross(WorldUp, forward);
    if (!(glm::length(side) > 1e-6f)) return false;
    rotation = glm::quatLookAtLH(forward, WorldUp);
    return true;
}

} // namespace

void UnitWalkJob::Execute(int index, Platform::Engine::Transform& transform) const {
    if (Skips(index)) return;
    const UnitWalkSegment& s = segments[static_cast<std::size_t>(index)];
    float f = 0.0f;
    switch (s.PlaceAt(time, f)) {
    case UnitWalkSegment::Place::AtStart: transform.SetPosition(s.Start); return;
    case UnitWalkSegment::Place::AtEnd: transform.SetPosition(s.End); return;
    case UnitWalkSegment::Place::Along: break;
    }
    if (s.isCurve != 1) {
        transform.SetPosition(s.Start + s.Displacement * f);
        return;
    }
    const float g = 1.0f - f;
    transform.SetPosition(g * g * s.Start + 2.0f * f * g * s.curvePivotPoint + f * f * s.End);
    const glm::vec3 tangent = 2.0f * g * (s.curvePivotPoint - s.Start) + 2.0f * f * (s.End - s.curvePivotPoint);
    glm::quat rotation;
    if (LookRotation(tangent, rotation)) transform.SetRotation(rotation);
}

} // namespace Tamsel::Walk
