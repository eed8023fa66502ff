#pragma once

#include "Modules/Improvements/Runtime/Primary/ImprovementStaticModel.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementTierPersistentModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tamsel::Brovan::Improvements {

// One improvement of a tier: its row and the level bought (0 when made).
class ImprovementModel {
public:
    explicit ImprovementModel(std::shared_ptr<const ImprovementStaticModel> row) : row(std::move(row)) {}

    const ImprovementStaticModel& StaticModel() const { return *row; }
    const std::string& Id() const { return row->id; }
    std::int32_t Level() const { return level; }
    bool IsAtMaxLevel() const { return level >= row->maxLevel; }
    // level / maxLevel; 1 for an improvement that allows no level.
    float Progress() const;
    eImprovementType Type() const { return row->type; }
    const std::string& StatToImprove() const { return row->statToImprove; }
    float StatImproveFactor() const { return row->improveFactor; }
    std::string Name() const;
    std::string Description() const;
    // initialPrice x (1 + priceFactor)^level: the power in single precision, the product in double.
    double GetLevelUpPrice() const;
    bool CanLevelUp() const { return level < row->maxLevel; }
    // One level more while below the maximum; whether it rose.
    bool LevelUp();
    float GetCurrentStatImproveFactorPercentage() const;
    float GetNextLevelStatImproveFactorPercentage() const;

    // The saved level, clamped to 0..maxLevel (logged): a game-data update may have lowered the maximum, and a
    // level past it would leave the tier's progress above 1 for good.
    void LoadPersistentData(const ImprovementPersistentModel& record);
    ImprovementPersistentModel GeneratePersistentData() const { return {row->id, level}; }

private:
    std::shared_ptr<const ImprovementStaticModel> row;
    std::int32_t level = 0;
};

} // namespace Tamsel::Brovan::Improvements
