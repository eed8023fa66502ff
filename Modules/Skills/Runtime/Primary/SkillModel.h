#pragma once

#include "Modules/Skills/Runtime/Primary/SkillDynamicModel.h"
#include "Modules/Skills/Runtime/Primary/SkillStaticModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Skills {

// A skill's row and the player's data of it (none until the server sends some). What is derived from the data
// is 0 or false without it, unless said.
class SkillModel {
public:
    explicit SkillModel(std::shared_ptr<const SkillStaticModel> staticModel) : staticModel(std::move(staticModel)) {}
    virtual ~SkillModel() = default;

    std::shared_ptr<const SkillStaticModel> staticModel;
    std::shared_ptr<const SkillDynamicModel> DynamicModel;

    bool HasDynamicModel() const { return DynamicModel != nullptr; }
    std::int32_t Level() const { return DynamicModel ? DynamicModel->level : 0; }
    std::int32_t Tokens() const { return DynamicModel ? DynamicModel->tokens : 0; }
    bool IsUnlocked() const { return DynamicModel && DynamicModel->level > 0; }
    bool IsAtMaxLevel() const;
    // The row's maximum level; 1 without data.
    std::int32_t MaxLevel() const;

    float GetCooldown(std::int32_t level) const;
    float GetDuration(std::int32_t level) const;
    float GetActivationCost(std::int32_t level) const;
    // The tokens that level needs, whole; 0 once the skill is at its maximum level.
    std::int32_t GetTokens(std::int32_t level) const;
    bool ShowZoneTypesContains(const std::string& zoneType) const;

    // The whole part below the value, saturated at the int range (0 for not a number): amounts and costs are
    // floats in the data.
    static std::int32_t FloorToInt(float value);

    // The value of a per-level array: 0 for level 0 or an empty array, else the value at level - 1 clamped to
    // the array, so levels past its end use its last value.
    template <class T>
    static T GetValueFromArray(const std::vector<T>& array, std::int32_t level) {
        if (array.empty() || level == 0) return T{};
        std::int64_t i = level < 0 ? 0 : static_cast<std::int64_t>(level) - 1;
        if (i >= static_cast<std::int64_t>(array.size())) i = static_cast<std::int64_t>(array.size()) - 1;
        return array[static_cast<std::size_t>(i)];
    }
};

} // namespace Tamsel::Brovan::Skills
