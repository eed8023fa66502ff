/*
 * Computes an improvement's progress, texts, price and bonus percentages from its shared row and
 * its own level. The level changes in two places, LevelUp and LoadPersistentData, and both keep it
 * within the row's maximum.
 */
#include "Modules/Improvements/Runtime/Primary/ImprovementModel.h"

#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>
#include <cmath>

namespace Tamsel::Brovan::Improvements {

namespace {
constexpr const char* SHEET = "IMPROVEMENTS";
}

float ImprovementModel::Progress() const {
    if (row->maxLevel <= 0) return 1.0f;
    return static_cast<float>(level) / static_cast<float>(row->maxLevel);
}

std::string ImprovementModel::Name() const {
    return Platform::Localization::Localization::GetText(row->localizationKey + "_NAME", SHEET);
}

std::string ImprovementModel::Description() const {
    return Platform::Localization::Localization::GetText(row->localizationKey + "_DESC", SHEET);
}

double ImprovementModel::GetLevelUpPrice() const {
    // With initialPrice 100, priceFactor 0.5 and level 2 the growth is 1.5^2 = 2.25 and the price
    // 225; at level 0 it is the initial price.
    const float growth = std::pow(1.0f + row->priceFactor, static_cast<float>(level));
    return static_cast<double>(row->initialPrice) * static_cast<double>(growth);
}

void ImprovementModel::LoadPersistentData(const ImprovementPersistentModel& record) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. A
    // saved 7 with a maximum of 5 loads as 5.
    level = std::clamp(record.level, 0, std::max(row->maxLevel, 0));
    if (level != record.level)
        Platform::Engine::Log::Warning("#Improvement# the saved level " + std::to_string(record.level) + " of " +
                                       row->id + " is outside 0.." + std::to_string(row->maxLevel) + ": it loads as " +
                                       std::to_string(level));
}

bool ImprovementModel::LevelUp() {
    if (!CanLevelUp()) return false;
    ++level;
    return true;
}

float ImprovementModel::GetCurrentStatImproveFactorPercentage() const {
    return row->improveFactor * static_cast<float>(level) * 100.0f;
}

float ImprovementModel::GetNextLevelStatImproveFactorPercentage() const {
    // With improveFactor 0.25 at level 2 the current value is 50 and this one 75; it does not
    // check the maximum.
    return row->improveFactor * static_cast<float>(level + 1) * 100.0f;
}

} // namespace Tamsel::Brovan::Improvements
