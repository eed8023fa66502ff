/*
 * Runs one game zone on top of the base zone controller: it answers whether the zone may be built
 * or upgraded, keeps its storage, and drives the markers, money effect and chairs on its view.
 * Inject must come before Initialize, because the storage is made with the bonus provider found
 * there. ShowViewCurrentLevel is the main path to the screen: it picks one of four displays, then
 * refreshes the build indicator and the upgrade marker. On load, LoadInternal fills the storage
 * and PostLoad later cuts it to capacity.
 */
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneViewData.h"
#include "Modules/Zones/Runtime/Primary/ZoneBuildIndicator.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Secondary/IUpgradableZoneView.h"
#include "Modules/Zones/Runtime/Secondary/IZoneBonusProvider.h"
#include "Modules/Zones/Runtime/Secondary/IZoneCanLevelUpService.h"
#include "Modules/Zones/Runtime/Secondary/IZoneCurrencyProvider.h"
#include "Modules/Zones/Runtime/Secondary/IZoneDependenciesService.h"
#include "Modules/Zones/Runtime/Secondary/IZoneMoneyFx.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "Platform/Common/Saturating.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneObject.h"

#include <utility>

namespace Tamsel::Brovan::Zones {

namespace {

// The storage of a zone that was never injected counts no bonus.
class NoZoneBonus : public IZoneBonusProvider {
public:
    std::int32_t GetStorageBonusAmount(const std::string&, const std::string&) override { return 0; }
    std::int32_t GetUpgradeQueueAmount(const std::string&) override { return 0; }
};

// It has no state, so one object serves every zone, and its static lifetime lets a storage keep a
// reference to it.
NoZoneBonus noZoneBonus;

} // namespace

// The cast reads Model() because the parameter has already been moved into the base. gameModel is
// a second, non-owning pointer to that same model.
BrovanZoneController::BrovanZoneController(std::unique_ptr<Tamsel::Zones::ZoneModel> model)
    : ZoneController(std::move(model)), gameModel(dynamic_cast<BrovanZoneModel*>(&Model())) {}

// Defined here because the header only forward declares ZoneStorageSubController, and unique_ptr
// needs the full type to delete it.
BrovanZoneController::~BrovanZoneController() = default;

void BrovanZoneController::Inject(Platform::DI::DiContainer& c) {
    ZoneController::Inject(c);
    container = &c;
    dependencies = &c.Resolve<IZoneDependenciesService>();
    canLevelUp = &c.Resolve<IZoneCanLevelUpService>();
    bonusProvider = &c.Resolve<IZoneBonusProvider>();
    currencyProvider = &c.Resolve<IZoneCurrencyProvider>();
    // A context without marker templates shows no markers.
    upgradeMarkers = c.TryResolve<IUpgradableZoneViewPool>();
    // Optional too: ShowMoneyFx does nothing without this pool.
    moneyEffects = c.TryResolve<IZoneMoneyFxPool>();
}

BrovanZoneView* BrovanZoneController::View() const { return dynamic_cast<BrovanZoneView*>(BaseView()); }

std::vector<BrovanZoneController*> BrovanZoneController::GameChildren() const {
    std::vector<BrovanZoneController*> children;
    if (!HasHierarchy()) return children;
    for (Tamsel::Zones::ZoneController* child : Hierarchy().Children())
        if (auto* game = dynamic_cast<BrovanZoneController*>(child)) children.push_back(game);
    return children;
}

// With parentLevelRequired 2, a parent at level 1 blocks and one at level 2 allows. A zone without
// a parent passes before its model is looked at.
bool BrovanZoneController::ParentAllowsToBuild() const {
    const Tamsel::Zones::ZoneController* parent = ParentZone();
    if (!parent) return true;
    return gameModel && parent->Model().level >= gameModel->brovanStaticModel().parentLevelRequired;
}

// The zone's own level is not looked at, so callers test IsBuilt themselves, as TryShowLevelZero
// does.
bool BrovanZoneController::CanBuild() const {
    return ParentAllowsToBuild() && dependencies && dependencies->AreAllDependenciesMet(*this);
}

// Unlike CanBuild, this leaves the parent's level out and stops at the maximum level.
bool BrovanZoneController::CanLevelUp() const {
    return !IsAtMaxLevel() && dependencies && dependencies->AreAllDependenciesMet(*this);
}

bool BrovanZoneController::CanShowBuildIndicator() const {
    return !IsAtMaxLevel() && ParentAllowsToBuild() && dependencies && dependencies->AreZoneDependenciesMet(*this);
}

// The cost goes through the virtual GetBuildMoneyCost, so a kind that overrides it changes this
// answer too. Money equal to the cost is enough.
bool BrovanZoneController::HasEnoughCurrencyToBuild() const {
    return gameModel && currencyProvider && GetBuildMoneyCost(gameModel->NextLevel()) <= currencyProvider->GetMoney();
}

bool BrovanZoneController::ShouldShowUpgradableZoneView() const {
    const bool building = HasBuild() && Build().IsBuilding();
    return IsBuilt() && !building && CanLevelUp() && canLevelUp && canLevelUp->ZoneMeetRequirementsToLevelUp(*this) &&
           HasEnoughCurrencyToBuild();
}

// A row value of 3 and a bonus of 2 give 5 chairs; a sum too large for the type stops at its
// limit. A missing model or provider counts as 0.
std::int32_t BrovanZoneController::GetActiveChairsCount() const {
    const std::int32_t initial = gameModel ? gameModel->brovanStaticModel().initialQueueSize : 0;
    return Platform::SaturatingAdd(initial, bonusProvider ? bonusProvider->GetUpgradeQueueAmount(Model().id) : 0);
}

void BrovanZoneController::RefreshBuildIndicators(const Tamsel::Zones::IZonesSystem& zones) {
    for (BrovanZoneController* zone :
         zones.Find<BrovanZoneController>([](const BrovanZoneController&) { return true; }))
        zone->RefreshBuildIndicator();
}

// The indicator hangs on the view's current data, so it is looked up on each call and not kept.
// Any missing link ends the call quietly.
void BrovanZoneController::RefreshBuildIndicator() {
    const BrovanZoneView* view = View();
    const BrovanZoneViewData* data = view ? view->ViewData() : nullptr;
    ZoneBuildIndicator* indicator = data ? data->BuildIndicator.Get() : nullptr;
    if (!indicator) return;
    if (CanShowBuildIndicator())
        indicator->Show();
    else
        indicator->Hide();
}

// The marker is taken from the pool once, the first time a built zone is checked, and kept until
// Dispose. Pivot and scale are read only at that moment; later calls just show or hide it.
void BrovanZoneController::CheckUpgradableZoneView() {
    if (!IsBuilt() || !upgradeMarkers) return;
    if (!upgradeMarker) {
        upgradeMarker = upgradeMarkers->Spawn();
        // A failed spawn leaves the pointer null, so the next check tries again.
        if (!upgradeMarker) return;
        const BrovanZoneView* view = View();
        const Platform::Engine::SceneObject* pivot = view ? view->upgradeIndicatorPivot.Get() : nullptr;
        upgradeMarker->BindView(pivot ? &pivot->transform() : nullptr, view ? view->upgradeIndicatorScale : 1.0f);
    }
    if (ShouldShowUpgradableZoneView())
        upgradeMarker->Show();
    else
        upgradeMarker->Hide();
}

void BrovanZoneController::TryShowLevelZero() {
    if (!IsBuilt() && CanBuild() && BaseView()) ShowLevelZero();
}

void BrovanZoneController::ShowLevelZero() {
    if (Tamsel::Zones::IZoneView* view = BaseView()) view->ShowLevel(Tamsel::Zones::ZoneModel::NOT_BUILT_LEVEL);
    // Level 0's template brings slot views of its own.
    if (HasSlots()) Slots().RefreshSlots();
}

// An effect already held is played again; only a newly spawned one is bound to the view's pivot.
void BrovanZoneController::ShowMoneyFx() {
    if (!moneyEffects) return;
    if (!moneyFx) {
        moneyFx = Platform::Watched<IZoneMoneyFx>(moneyEffects->Spawn());
        IZoneMoneyFx* effect = moneyFx.Get();
        if (!effect) return;
        Platform::Engine::SceneObject* pivot = View() ? View()->moneyTransform.Get() : nullptr;
        effect->BindView(pivot ? &pivot->transform() : nullptr);
    }
    if (IZoneMoneyFx* effect = moneyFx.Get()) effect->Show();
}

void BrovanZoneController::UpdateChairs() {
    // The seats of the active chairs are the zone's waiting slots.
    if (BrovanZoneView* view = View()) view->UpdateChairs(GetActiveChairsCount());
    // Must follow the chair update: refreshed earlier, the slots would still match the former
    // number of active chairs.
    if (HasSlots()) Slots().RefreshSlots();
}

void BrovanZoneController::Initialize() {
    ZoneController::Initialize();
    storage = std::make_unique<ZoneStorageSubController>(*this, bonusProvider ? *bonusProvider : noZoneBonus);
    storage->Initialize();
}

// The storage is owned and gets its own Dispose before it is freed. The marker and the effect
// belong to their pools, so they are given back and not deleted, and the cleared pointers let
// later calls take new ones.
void BrovanZoneController::Dispose() {
    ZoneController::Dispose();
    if (storage) storage->Dispose();
    storage.reset();
    if (upgradeMarker && upgradeMarkers) upgradeMarkers->Despawn(*upgradeMarker);
    upgradeMarker = nullptr;
    // Get gives null once the effect has gone with its view; then there is nothing to give back.
    if (IZoneMoneyFx* effect = moneyFx.Get(); effect && moneyEffects) moneyEffects->Despawn(*effect);
    moneyFx.Reset();
}

void BrovanZoneController::LoadInternal(const Tamsel::Zones::ZoneSaveModel& record) {
    // A zone never loads below the level its view starts at: a build under way ends first.
    if (const Tamsel::Zones::IZoneView* view = BaseView(); view && Model().level < view->InitialLevel()) {
        if (HasBuild() && Build().IsBuilding()) Build().FinishBuildingProcess();
        // Written after the build has ended, so the level is InitialLevel whatever finishing did
        // to it. A zone loaded at 0 under a view that starts at 1 ends at 1.
        Model().level = view->InitialLevel();
    }
    // A record of another class, or a zone without a storage, skips this step.
    if (const auto* game = dynamic_cast<const BrovanZonePersistentModel*>(&record); game && storage)
        storage->LoadPersistentData(game->storage);
}

// The kind's hook runs after the cut, so it finds the storage already within its capacity.
void BrovanZoneController::PostLoad(const BrovanZonePersistentModel& record) {
    if (storage) storage->CutToCapacity();
    PostLoadInternal(record);
}

// Kinds supply their own record class through GeneratePersistentModel. If an override returns
// null, a plain record takes its place, so the storage always has somewhere to go.
std::unique_ptr<Tamsel::Zones::ZoneSaveModel> BrovanZoneController::SaveInternal() {
    std::unique_ptr<BrovanZonePersistentModel> record = GeneratePersistentModel();
    if (!record) record = std::make_unique<BrovanZonePersistentModel>();
    if (storage) record->storage = storage->GeneratePersistentData();
    return record;
}

void BrovanZoneController::ShowViewCurrentLevel() {
    Tamsel::Zones::IZoneView* view = BaseView();
    // Tested before IsBuilt, so a built zone that is being raised shows its construction and not
    // its finished level. The children are walked only in the built branch.
    if (HasBuild() && Build().IsBuilding()) {
        if (view) view->ShowBuildingForLevel(Model().level);
        RefreshZoneLogic();
    } else if (IsBuilt()) {
        if (view) view->ShowLevel(Model().level);
        // A child's show may change the tree: walk the children as they were.
        if (HasHierarchy()) {
            const std::vector<Tamsel::Zones::ZoneController*> children = Hierarchy().Children();
            for (Tamsel::Zones::ZoneController* child : children) child->ShowViewCurrentLevel();
        }
        RefreshZoneLogic();
    } else if (CanShowLevel0()) {
        ShowLevelZero();
    } else if (BrovanZoneView* game = View()) {
        // Neither built nor allowed to show level 0. The data is refreshed before
        // RefreshBuildIndicator below reads the indicator out of it.
        game->RefreshZoneViewData();
    }
    RefreshBuildIndicator();
    CheckUpgradableZoneView();
}

void BrovanZoneController::RefreshZoneLogicInternal() {
    RefreshBuildIndicator();
    UpdateChairs();
}

// Only a build under way advances here; a kind with more to simulate overrides this.
void BrovanZoneController::SimulationTick(float deltaTime) {
    if (HasBuild() && Build().IsBuilding()) Build().Tick(deltaTime);
}

// Without a game model the cost is 0, yet HasEnoughCurrencyToBuild still answers false, because it
// tests the model first.
double BrovanZoneController::GetBuildMoneyCost(std::int32_t level) const {
    return gameModel ? gameModel->GetBuildMoneyCost(level) : 0.0;
}

// The storage part stays empty here; SaveInternal fills it in.
std::unique_ptr<BrovanZonePersistentModel> BrovanZoneController::GeneratePersistentModel() const {
    return std::make_unique<BrovanZonePersistentModel>();
}

} // namespace Tamsel::Brovan::Zones
