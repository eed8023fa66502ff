/*
 * Owns a tier's improvements and answers lookups and total progress from them. Nothing is cached,
 * so each call sees the current levels.
 */
#include "Modules/Improvements/Runtime/Primary/ImprovementTierModel.h"

namespace Tamsel::Brovan::Improvements {

ImprovementTierModel::ImprovementTierModel(std::shared_ptr<const ImprovementTierStaticModel> row,
                                           std::vector<std::unique_ptr<ImprovementModel>> improvements)
    : row(std::move(row)), improvements(std::move(improvements)) {}

// The pointers are borrowed: they are valid only while this model lives.
std::vector<ImprovementModel*> ImprovementTierModel::Improvements() const {
    std::vector<ImprovementModel*> all;
    for (const auto& improvement : improvements) all.push_back(improvement.get());
    return all;
}

// A linear search in the row's order; the first match wins.
ImprovementModel* ImprovementTierModel::GetImprovement(const std::string& id) const {
    for (const auto& improvement : improvements)
        if (improvement->Id() == id) return improvement.get();
    return nullptr;
}

float ImprovementTierModel::GetProgress() const {
    std::int32_t levels = 0;
    std::int32_t maxLevels = 0;
    // Sums levels before dividing, so improvements with more levels weigh more: 2 of 3 and 1 of 5
    // give 3/8 = 0.375.
    for (const auto& improvement : improvements) {
        levels += improvement->Level();
        maxLevels += improvement->StaticModel().maxLevel;
    }
    if (maxLevels <= 0) return 1.0f;
    return static_cast<float>(levels) / static_cast<float>(maxLevels);
}

} // namespace Tamsel::Brovan::Improvements
