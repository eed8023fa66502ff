/*
 * Turns a time into the values of the tier that holds it. The three getters share one lookup and
 * differ in the field they read; when no tier matches, each logs an error and returns 0.
 */
#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReducerConfigProvider.h"

#include "Modules/ProgressTimeReducer/Runtime/Secondary/IProgressTimeReductionTierRows.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::ProgressTimeReducer {

ProgressTimeReducerConfigProvider::ProgressTimeReducerConfigProvider(Platform::DI::DiContainer& container)
    : ProgressTimeReducerConfigProvider(container.Resolve<IProgressTimeReductionTierRows>()) {}

std::shared_ptr<const ProgressTimeReductionTierStaticModel> ProgressTimeReducerConfigProvider::FindTier(
    std::int32_t time) const {
    const IProgressTimeReductionTierRows::Rows* tiers = rows.GetProgressTimeReductionTiers();
    // Missing rows are treated like a time outside the tiers, so the getters log and return 0.
    if (!tiers) return nullptr;
    for (const auto& [id, row] : *tiers)
        if (row && row->Contains(time)) return row;
    return nullptr;
}

// Asked with the time left, not the full duration, so a wait can pass into another tier as it runs
// down, while its cooldown and video limit are looked up by the full duration.
std::int32_t ProgressTimeReducerConfigProvider::GetReductionTime(std::int32_t timeRemaining) const {
    if (const auto tier = FindTier(timeRemaining)) return tier->timeReduction;
    Platform::Engine::Log::Error("Reduction time range for " + std::to_string(timeRemaining) + " not found");
    return 0;
}

std::int32_t ProgressTimeReducerConfigProvider::GetCooldown(std::int32_t maxProgressTime) const {
    if (const auto tier = FindTier(maxProgressTime)) return tier->cooldown;
    Platform::Engine::Log::Error("Reduction time range " + std::to_string(maxProgressTime) + " not found");
    return 0;
}

std::int32_t ProgressTimeReducerConfigProvider::GetAdsLimit(std::int32_t maxProgressTime) const {
    if (const auto tier = FindTier(maxProgressTime)) return tier->adsPerProgressLimit;
    Platform::Engine::Log::Error("Reduction time range " + std::to_string(maxProgressTime) + " not found");
    return 0;
}

} // namespace Tamsel::Brovan::ProgressTimeReducer
