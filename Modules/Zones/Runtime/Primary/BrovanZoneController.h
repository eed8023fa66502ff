#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonePersistentModel.h"
#include "Modules/Zones/Runtime/Secondary/IZoneMoneyFx.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Common/Watched.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Zones {

class BrovanZoneView;
class IUpgradableZoneView;
class IUpgradableZoneViewPool;
class IZoneBonusProvider;
class IZoneCanLevelUpService;
class IZoneCurrencyProvider;
class IZoneDependenciesService;
class ZoneStorageSubController;

// A room of the firm: the zones module's zone with a document storage, the building rules the game asks, the
// build and upgrade markers on its view, waiting chairs that follow the queue bonus and the game's save
// record. The zone kinds derive from it.
//
// A zone whose model is not a game model, or that was never injected, answers its rules with false and has
// no markers.
class BrovanZoneController : public Tamsel::Zones::ZoneController {
public:
    explicit BrovanZoneController(std::unique_ptr<Tamsel::Zones::ZoneModel> model);
    ~BrovanZoneController() override;

    // The zones module's collaborators and the game's building rules, bonuses, money and marker pools.
    void Inject(Platform::DI::DiContainer& container);

    // Null when the model is of another class.
    BrovanZoneModel* brovanModel() const { return gameModel; }
    // Made in Initialize, dropped in Dispose.
    ZoneStorageSubController& Storage() const { return *storage; }
    bool HasStorage() const { return storage != nullptr; }
    // The bound view as the game's zone view, or null.
    BrovanZoneView* View() const;
    // The children in the zone tree that are game zones, in order.
    std::vector<BrovanZoneController*> GameChildren() const;

    bool HasParent() const { return ParentZone() != nullptr; }
    // No parent, or the parent has reached the row's parentLevelRequired.
    bool ParentAllowsToBuild() const;
    bool CanShowLevel0() const { return !HasParent() || CanBuild(); }
    bool CanBuild() const;
    bool CanLevelUp() const;
    // The zone dependency alone: an investigation still locked does not hide the build indicator.
    bool CanShowBuildIndicator() const;
    bool HasEnoughCurrencyToBuild() const;
    // Built, not building, can level up, meets the level-up requirements and has the money.
    bool ShouldShowUpgradableZoneView() const;
    // The row's waiting chairs plus the queue bonus.
    std::int32_t GetActiveChairsCount() const;

    virtual void RefreshBuildIndicator();
    // Every game zone of the registry, in its order: a zone level may have waited for what just changed.
    static void RefreshBuildIndicators(const Tamsel::Zones::IZonesSystem& zones);
    virtual void CheckUpgradableZoneView();
    // Level 0 while the zone is not built and can be built.
    void TryShowLevelZero();
    void ShowMoneyFx();
    void UpdateChairs();
    // Once people and lawyers are restored.
    void PostLoad(const BrovanZonePersistentModel& record);
    // The upgrade marker and the money effect, once taken from their pools.
    IUpgradableZoneView* UpgradableZoneView() const { return upgradeMarker; }
    // Null when none is held, or it has gone with the view it hung under.
    IZoneMoneyFx* MoneyFx() const { return moneyFx.Get(); }

    void Initialize() override;
    void Dispose() override;
    void LoadInternal(const Tamsel::Zones::ZoneSaveModel& record) override;
    std::unique_ptr<Tamsel::Zones::ZoneSaveModel> SaveInternal() override;
    void ShowViewCurrentLevel() override;
    void RefreshZoneLogicInternal() override;

    // One step of the offline simulation: the build under way advances.
    virtual void SimulationTick(float deltaTime);
    virtual double GetBuildMoneyCost(std::int32_t level) const;
    // After one of the zone's improvements gained a level.
    virtual void RefreshAfterImprovementUpgrade() {}
    // A new, empty record of the kind.
    virtual std::unique_ptr<BrovanZonePersistentModel> GeneratePersistentModel() const;
    // Once every system has loaded.
    virtual void PostLoadInternal(const BrovanZonePersistentModel&) {}

protected:
    Platform::DI::DiContainer* Container() const { return container; }
    const IZoneDependenciesService* Dependencies() const { return dependencies; }

private:
    // The empty room of level 0 and the slots of its template.
    void ShowLevelZero();

    BrovanZoneModel* gameModel;
    Platform::DI::DiContainer* container = nullptr;
    const IZoneDependenciesService* dependencies = nullptr;
    const IZoneCanLevelUpService* canLevelUp = nullptr;
    IZoneBonusProvider* bonusProvider = nullptr;
    const IZoneCurrencyProvider* currencyProvider = nullptr;
    IUpgradableZoneViewPool* upgradeMarkers = nullptr;
    IZoneMoneyFxPool* moneyEffects = nullptr;
    std::unique_ptr<ZoneStorageSubController> storage;
    IUpgradableZoneView* upgradeMarker = nullptr;
    Platform::Watched<IZoneMoneyFx> moneyFx;
};

} // namespace Tamsel::Brovan::Zones
