#pragma once

#include "Modules/Improvements/Runtime/Primary/ImprovementTierController.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementTierPersistentModel.h"
#include "Modules/Zones/Runtime/Secondary/IZoneImprovementSubController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}
namespace Tamsel::Brovan::Events {
class IGameplayEventsListener;
}
namespace Tamsel::Brovan::Improvements {
class ImprovementsSystem;
}
namespace Tamsel::Brovan::Prestige {
class IPrestigeService;
}
namespace Tamsel::Zones {
class ZoneController;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
class IBrovanZoneSaveDataService;
} // namespace Tamsel::Brovan::Zones
namespace Tamsel::Brovan::Game::Statistics {
class BrovanStatisticsService;
}

namespace Tamsel::Brovan::Game::Improvements {

// A zone's ladder of improvement tiers (its row's improvementTiers): the current tier's levels bought with
// money, its prizes' stars, and the step to the next tier once the tier is complete and a build of the zone
// ends. A zone whose row names no tier has a complete tier and nothing to buy.
class BrovanZoneImprovementSubController : public Brovan::Zones::IZoneImprovementSubController {
public:
    static constexpr const char* ITEM_TYPE = "Improvement";

    struct Services {
        Brovan::Improvements::ImprovementsSystem& system;
        Brovan::Currency::ICurrencyService& currency;
        Brovan::Prestige::IPrestigeService* prestige = nullptr;
        Statistics::BrovanStatisticsService* statistics = nullptr;
        const Brovan::Zones::IBrovanZoneSaveDataService* saveData = nullptr;
        Brovan::Events::IGameplayEventsListener* gameplay = nullptr;
    };

    BrovanZoneImprovementSubController(Brovan::Zones::BrovanZoneController& zone, Services services);
    // The optional services are looked up when the zone is made.
    BrovanZoneImprovementSubController(Brovan::Zones::BrovanZoneController& zone, Platform::DI::DiContainer& container);
    ~BrovanZoneImprovementSubController() override;

    // The sub-controller of a zone with improvements whose tier is one of these; null otherwise.
    static BrovanZoneImprovementSubController* Of(Tamsel::Zones::ZoneController& zone);

    // The zone's first tier.
    void Initialize() override;
    void Dispose() override;

    float CurrentTierProgress() const override { return Progress(); }
    // A prize of the current tier is due and not claimed yet.
    bool OwesPrize() const override { return GetPendingPrizeIndex() != -1; }
    float Progress() const;
    // The current tier's place in the row's list; -1 without a tier.
    std::int32_t TierIndex() const;
    const Brovan::Improvements::ImprovementTierStaticModel* CurrentTierStaticModel() const;
    bool IsLastTier() const;
    const std::string& ZoneId() const;
    Brovan::Improvements::ImprovementTierController* CurrentTier() const { return currentTierController.get(); }
    // Empty once the sub-controller is gone: what a server call's reply checks before it touches the tier.
    std::weak_ptr<BrovanZoneImprovementSubController*> Handle() const { return self; }

    Brovan::Improvements::ImprovementModel* GetImprovement(const std::string& id) const;
    double GetLevelUpPrice(const std::string& id) const;
    std::vector<Brovan::Improvements::ImprovementModel*> GetAllImprovements() const;
    const std::vector<float>& GetProgressPrizes() const;
    std::int32_t GetPendingPrizeIndex() const;
    // Below the maximum, and the money covers the price.
    bool CanLevelUpImprovement(const std::string& id) const;
    // Pays the price ("Improvement", the improvement id) for one level and tells the gameplay listener; false
    // when the level cannot be bought or paid.
    bool LevelUpImprovement(const std::string& id);
    // Marks the prize given and sets the zone's "{zone}_STARS".
    void SetLastPrizeGiven(std::int32_t index);
    std::int32_t GetImprovementStars() const;
    // After a build of the zone: a complete tier that is not the last is replaced by the next one.
    bool CheckGoNextTier();
    // A build of the zone has ended while its complete tier (not the last) is current: the tier is due to move
    // on, and does once its prizes are claimed, also after a reload.
    void MarkNextTierDue();
    bool IsNextTierDue() const { return nextTierDue; }
    Brovan::Zones::BrovanZoneController& Zone() const { return zone; }

    // Saves of version 1 map a tier of the row's old list to the tier at its position in the current list; a
    // mapped tier starts afresh.
    void LoadPersistentData(const Brovan::Improvements::ImprovementTierPersistentModel& record) override;
    Brovan::Improvements::ImprovementTierPersistentModel GeneratePersistentData() const override;

private:
    const std::vector<std::string>& TierIds() const;
    void CreateTier(const std::string& tierId);

    Brovan::Zones::BrovanZoneController& zone;
    Services services;
    std::unique_ptr<Brovan::Improvements::ImprovementTierController> currentTierController;
    bool nextTierDue = false;
    std::shared_ptr<BrovanZoneImprovementSubController*> self =
        std::make_shared<BrovanZoneImprovementSubController*>(this);
};

} // namespace Tamsel::Brovan::Game::Improvements
