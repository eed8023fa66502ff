#pragma once

#include "packages/walk/Runtime/UnitWalkSegment.h"

#include <cstdint>
#include <vector>

namespace Tamsel::Walk {

// The walk of one unit: its ring of timed segments and where reading and writing stand in it.
class UnitWalkModel {
public:
    static constexpr int MAX_SEGMENTS = 2500;

    explicit UnitWalkModel(bool useCurves = false) : useCurves(useCurves), Segments(MAX_SEGMENTS) {}

    bool useCurves;
    // Ring index of the current segment.
    std::int32_t CurrentReadSegment = 0;
    // Ring index at which the next segment will be written.
    std::int32_t CurrentWriterSegment = 0;
    // The ring: always MAX_SEGMENTS entries, made with the model and never resized. Indices advance modulo
    // MAX_SEGMENTS.
    std::vector<UnitWalkSegment> Segments;

    static int Next(int index) { return index + 1 == MAX_SEGMENTS ? 0 : index + 1; }

    // In JSON the ring is the run of entries in use from index 0, which is what a replay reads; the entries
    // after it read back as free.
    static void Describe(Json::Members<UnitWalkModel>& m);
};

} // namespace Tamsel::Walk
