#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace Tamsel::Json {
template <class C>
class Members;
}

namespace Tamsel::Walk {

// One timed leg of a walk: a straight line, or a quadratic curve around a corner. A plain value record; the
// walk system's slot table holds one per unit (its current segment), a unit's ring holds the rest.
struct UnitWalkSegment {
    // Where along the segment a unit stands at a time.
    enum class Place { AtStart, Along, AtEnd };

    // 1 while the entry belongs to a walk; the job moves a unit only while its slot's value is at least 1.
    std::int32_t inUse = 0;
    // 1 for a corner curve, 0 for a straight line.
    std::int32_t isCurve = 0;
    // The walk time at which the unit stands at Start; in a ring, -1 marks a free entry.
    double StartTime = 0.0;
    glm::vec3 Start{0.0f};
    // The unit vector from Start to End; zero when they are not more than 0.00001 apart.
    glm::vec3 Direction{0.0f};
    glm::vec3 End{0.0f};
    // The curve's control point (the path's corner); zero on a straight segment.
    glm::vec3 curvePivotPoint{0.0f};
    double EndTime = 0.0;
    // The duration in seconds.
    double MaxTimeToReachEnd = 0.0;
    // End - Start.
    glm::vec3 Displacement{0.0f};

    // At Start before StartTime or without a usable duration (0 or not a number), at End after
    // StartTime + MaxTimeToReachEnd, else along it at `fraction` (the time since the start over the duration,
    // in single precision).
    Place PlaceAt(double time, float& fraction) const;
    // The point on the straight line at the time (curves are not followed here).
    glm::vec3 GetPositionAt(double time) const;

    static void Describe(Json::Members<UnitWalkSegment>& m);
};

} // namespace Tamsel::Walk
