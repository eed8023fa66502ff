#pragma once

#include "Modules/Improvements/Runtime/Primary/ImprovementModel.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementTierStaticModel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tamsel::Brovan::Improvements {

// A tier: its row, its improvements in the row's order and the index of the last prize given (-1 for none).
class ImprovementTierModel {
public:
    ImprovementTierModel(std::shared_ptr<const ImprovementTierStaticModel> row,
                         std::vector<std::unique_ptr<ImprovementModel>> improvements);

    const ImprovementTierStaticModel& StaticModel() const { return *row; }
    std::vector<ImprovementModel*> Improvements() const;
    // Null for an id that is not in the tier.
    ImprovementModel* GetImprovement(const std::string& id) const;
    // The levels bought over the levels the improvements allow; a tier that allows none is complete.
    float GetProgress() const;
    bool IsPrizeAvailable(std::int32_t index) const { return index == lastGivenPrize + 1; }
    std::int32_t LastGivenPrize() const { return lastGivenPrize; }
    void SetLastGivenPrize(std::int32_t index) { lastGivenPrize = index; }

private:
    std::shared_ptr<const ImprovementTierStaticModel> row;
    std::vector<std::unique_ptr<ImprovementModel>> improvements;
    std::int32_t lastGivenPrize = -1;
};

} // namespace Tamsel::Brovan::Improvements
