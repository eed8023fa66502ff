/*
 * Derives a skill's figures for a level from its row through GetValueFromArray. Floats become
 * whole numbers in two ways: tokens are cut towards zero, while FloorToInt goes down.
 */
#include "Modules/Skills/Runtime/Primary/SkillModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tamsel::Brovan::Skills {

bool SkillModel::IsAtMaxLevel() const { return DynamicModel && DynamicModel->level >= staticModel->maxLevel; }

std::int32_t SkillModel::MaxLevel() const { return DynamicModel ? staticModel->maxLevel : 1; }

// With cooldowns of 30 and 20, level 1 gives 30, level 2 and above 20, and level 0 gives 0.
float SkillModel::GetCooldown(std::int32_t level) const { return GetValueFromArray(staticModel->cooldown, level); }

float SkillModel::GetDuration(std::int32_t level) const { return GetValueFromArray(staticModel->duration, level); }

float SkillModel::GetActivationCost(std::int32_t level) const {
    return GetValueFromArray(staticModel->activationCost, level);
}

std::int32_t SkillModel::GetTokens(std::int32_t level) const {
    // The player's own level decides the first test, not the level asked for. The second guards
    // front(), which is undefined on an empty vector.
    if (IsAtMaxLevel() || staticModel->prices.empty()) return 0;
    const double tokens = std::trunc(GetValueFromArray(staticModel->prices.front(), level));
    // A price past the int range (or not a number) is data gone wrong: it saturates rather than wraps.
    if (std::isnan(tokens)) return 0;
    // Clamped as doubles, which hold both int limits exactly; a float would round the upper one up
    // to 2147483648, too large for the cast.
    return static_cast<std::int32_t>(std::clamp(tokens, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

std::int32_t SkillModel::FloorToInt(float value) {
    // Must come before the clamp, which lets a NaN through to an undefined cast. Otherwise 3.9
    // gives 3 and -1.5 gives -2.
    if (std::isnan(value)) return 0;
    const double floored = std::floor(static_cast<double>(value));
    return static_cast<std::int32_t>(std::clamp(floored, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

bool SkillModel::ShowZoneTypesContains(const std::string& zoneType) const {
    return std::find(staticModel->showZoneTypes.begin(), staticModel->showZoneTypes.end(), zoneType) !=
           staticModel->showZoneTypes.end();
}

} // namespace Tamsel::Brovan::Skills
