#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace Tamsel::Zones {

// Turns a zone's logical level into the visual level its view shows: a list of overrides, at most one per
// original level, kept in ascending order of original level.
class ZoneLevelOverrideService {
public:
    struct LevelSetup {
        std::int32_t originalLevel = 0;
        std::int32_t finalLevel = 0;
    };

    // Sets the override of one level, replacing the one it had.
    void Add(std::int32_t originalLevel, std::int32_t finalLevel);
    // Sets every pair of the map (original level to final level).
    void Add(const std::map<std::int32_t, std::int32_t>& overridesCollection);
    // Element i becomes the override of level i + 1.
    void Add(const std::vector<std::int32_t>& overrideLevels);
    void Remove(std::int32_t originalLevel);
    void Clear() { levels.clear(); }

    // With no overrides, or below the first, the level itself; an overridden level, its final level; above
    // the last, the level moved by the last override's offset. A level between two overrides (only the map
    // form leaves such gaps) keeps the offset of the nearest override below it.
    std::int32_t FindFinalLevel(std::int32_t originalLevel) const;

    const std::vector<LevelSetup>& Levels() const { return levels; }

private:
    void Set(std::int32_t originalLevel, std::int32_t finalLevel);

    std::vector<LevelSetup> levels;
};

} // namespace Tamsel::Zones
