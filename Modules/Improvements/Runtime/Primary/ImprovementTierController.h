#pragma once

#include "Modules/Improvements/Runtime/Primary/ImprovementTierModel.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementTierPersistentModel.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Improvements {

class IImprovementApplicatorService;
class IImprovementBonusProvider;

// The tier of one zone (localId): levels raised with their effects applied, prices with the zone's discount,
// and the prize that is due.
class ImprovementTierController {
public:
    ImprovementTierController(std::unique_ptr<ImprovementTierModel> model, std::string localId,
                              IImprovementApplicatorService& applicator, const IImprovementBonusProvider& bonuses);

    ImprovementTierModel& Model() const { return *model; }
    const std::string& LocalId() const { return localId; }
    ImprovementModel* GetImprovement(const std::string& id) const { return model->GetImprovement(id); }
    float GetProgress() const { return model->GetProgress(); }
    // Raises the level and applies its effect; it does not pay. False at the maximum or for an unknown id.
    bool LevelUpImprovement(const std::string& id);
    bool CanLevelUp(const std::string& id) const;
    // The improvement's price times the zone's cost multiplier; 0 for an unknown id.
    double GetLevelUpPrice(const std::string& id) const;
    // The prize right after the last one given, once the progress has reached its threshold; -1 for none.
    std::int32_t GetPendingPrizeIndex() const;

    // The recorded levels of the tier's improvements and the last prize given, each clamped to the rows (logged);
    // effects are not applied again (the bonuses they added are saved with the statistics).
    void LoadPersistentData(const ImprovementTierPersistentModel& record);
    ImprovementTierPersistentModel GeneratePersistentData() const;

private:
    std::unique_ptr<ImprovementTierModel> model;
    std::string localId;
    IImprovementApplicatorService& applicator;
    const IImprovementBonusProvider& bonuses;
};

} // namespace Tamsel::Brovan::Improvements
