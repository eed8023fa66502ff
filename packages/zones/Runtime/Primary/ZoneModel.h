#pragma once

#include "packages/zones/Runtime/Primary/ZoneStaticModel.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Zones {

// The runtime model of one zone: its own id (unique in the scene; zones may share a row), its row and its
// level. The game's zone kinds extend it.
class ZoneModel {
public:
    static constexpr std::int32_t NOT_BUILT_LEVEL = 0;

    // A null row reads as an empty one.
    ZoneModel(std::string id, std::shared_ptr<const ZoneStaticModel> templateModel);
    virtual ~ZoneModel() = default;

    const std::string id;
    std::int32_t level = NOT_BUILT_LEVEL;

    const ZoneStaticModel& Template() const { return *templateModel; }

    float GetBuildDuration(std::int32_t level) const { return GetValueFromArray(templateModel->buildDuration, level); }
    float GetJobDuration(std::int32_t level) const { return GetValueFromArray(templateModel->jobDuration, level); }

    // 0 for a negative level, else the level's index in a per-level array.
    static std::int32_t ConvertLevelToIndex(std::int32_t level) { return level < 0 ? 0 : level - 1; }

    // The per-level value: the element type's default for an empty array or level 0; otherwise the element
    // of the level, a level past the end reading the last one and a negative level the first.
    template <class T>
    static T GetValueFromArray(const std::vector<T>& array, std::int32_t level) {
        if (array.empty() || level == NOT_BUILT_LEVEL) return T{};
        const auto last = static_cast<std::int32_t>(array.size()) - 1;
        return array[static_cast<std::size_t>(std::clamp(ConvertLevelToIndex(level), 0, last))];
    }

private:
    std::shared_ptr<const ZoneStaticModel> templateModel;
};

} // namespace Tamsel::Zones
