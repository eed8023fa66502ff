/*
 * Keeps level overrides in a vector that FindFinalLevel searches by halves, so it must be sorted
 * by original level. Set appends at the end and leaves the order broken; each Add sorts once after
 * its last Set. Remove keeps the order of what is left.
 */
#include "packages/zones/Runtime/Primary/ZoneLevelOverrideService.h"

#include <algorithm>

namespace Tamsel::Zones {

namespace {

bool ByOriginalLevel(const ZoneLevelOverrideService::LevelSetup& a, const ZoneLevelOverrideService::LevelSetup& b) {
    return a.originalLevel < b.originalLevel;
}

} // namespace

void ZoneLevelOverrideService::Set(std::int32_t originalLevel, std::int32_t finalLevel) {
    // Dropping the old entry first keeps one entry per original level.
    Remove(originalLevel);
    levels.push_back({originalLevel, finalLevel});
}

void ZoneLevelOverrideService::Add(std::int32_t originalLevel, std::int32_t finalLevel) {
    Set(originalLevel, finalLevel);
    std::stable_sort(levels.begin(), levels.end(), ByOriginalLevel);
}

void ZoneLevelOverrideService::Add(const std::map<std::int32_t, std::int32_t>& overridesCollection) {
    for (const auto& [originalLevel, finalLevel] : overridesCollection) Set(originalLevel, finalLevel);
    std::stable_sort(levels.begin(), levels.end(), ByOriginalLevel);
}

void ZoneLevelOverrideService::Add(const std::vector<std::int32_t>& overrideLevels) {
    // The list {1, 1, 2} sets 1 to 1, 2 to 1 and 3 to 2.
    for (std::size_t i = 0; i < overrideLevels.size(); ++i) Set(static_cast<std::int32_t>(i) + 1, overrideLevels[i]);
    std::stable_sort(levels.begin(), levels.end(), ByOriginalLevel);
}

void ZoneLevelOverrideService::Remove(std::int32_t originalLevel) {
    std::erase_if(levels, [originalLevel](const LevelSetup& s) { return s.originalLevel == originalLevel; });
}

std::int32_t ZoneLevelOverrideService::FindFinalLevel(std::int32_t originalLevel) const {
    if (levels.empty() || originalLevel < levels.front().originalLevel) return originalLevel;
    // The last override at or below the level.
    auto above = std::upper_bound(levels.begin(), levels.end(), LevelSetup{originalLevel, 0}, ByOriginalLevel);
    // The early return ensures that the first entry is not above the level, so there is an entry
    // before the bound.
    const LevelSetup& below = *std::prev(above);
    if (below.originalLevel == originalLevel) return below.finalLevel;
    // With 3 set to 5 and 6 set to 7, level 4 gives 4 + (5 - 3) = 6 and level 9 gives 9 + (7 - 6)
    // = 10.
    return originalLevel + (below.finalLevel - below.originalLevel);
}

} // namespace Tamsel::Zones
