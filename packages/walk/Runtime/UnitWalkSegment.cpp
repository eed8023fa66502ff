/*
 * Works out where a unit stands on a segment at a given time, and lists the segment's fields for
 * JSON. PlaceAt picks the start, the end or a fraction between them, and GetPositionAt turns that
 * into a point.
 */
#include "packages/walk/Runtime/UnitWalkSegment.h"

#include "Core/Game/Json/JsonMembers.h"

#include <cmath>

namespace Tamsel::Walk {

UnitWalkSegment::Place UnitWalkSegment::PlaceAt(double time, float& fraction) const {
    fraction = 0.0f;
    if (StartTime > time) return Place::AtStart;
    // A segment without length takes 0 seconds, or NaN when the speed is 0 too, and neither can be
    // divided by.
    if (std::isnan(MaxTimeToReachEnd) || MaxTimeToReachEnd == 0.0) return Place::AtStart;
    if (time > StartTime + MaxTimeToReachEnd) return Place::AtEnd;
    // With a start of 10 and a length of 4 seconds, time 11 gives 0.25.
    fraction = static_cast<float>(time - StartTime) / static_cast<float>(MaxTimeToReachEnd);
    return Place::Along;
}

glm::vec3 UnitWalkSegment::GetPositionAt(double time) const {
    float f = 0.0f;
    switch (PlaceAt(time, f)) {
    case Place::AtStart: return Start;
    case Place::AtEnd: return End;
    case Place::Along: break;
    }
    return Start + Displacement * f;
}

void UnitWalkSegment::Describe(Json::Members<UnitWalkSegment>& m) {
    m("inUse", &UnitWalkSegment::inUse);
    m("isCurve", &UnitWalkSegment::isCurve);
    m("StartTime", &UnitWalkSegment::StartTime);
    m("Start", &UnitWalkSegment::Start);
    m("Direction", &UnitWalkSegment::Direction);
    m("End", &UnitWalkSegment::End);
    m("curvePivotPoint", &UnitWalkSegment::curvePivotPoint);
    m("EndTime", &UnitWalkSegment::EndTime);
    m("MaxTimeToReachEnd", &UnitWalkSegment::MaxTimeToReachEnd);
    m("Displacement", &UnitWalkSegment::Displacement);
}

} // namespace Tamsel::Walk
