#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Tamsel::BuildJob {

// The state of one build: the factor of each speed level, the seconds of building needed at factor 1, the
// progress made so far (already weighted by the speed) and the current speed level.
struct BuildJobModel {
    BuildJobModel(std::vector<float> speedFactors, float duration)
        : speedFactors(std::move(speedFactors)), duration(duration) {}

    std::vector<float> speedFactors;
    float duration;
    float timeElapsed = 0.0f;
    std::int32_t speedLevel = 0;
};

} // namespace Tamsel::BuildJob
