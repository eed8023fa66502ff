/*
 * Moves a zone through its list of improvement tiers, holding one tier controller at a time and
 * replacing it whole when the tier changes. A purchase goes from the price check through the money
 * controller to the tier, then to the gameplay listener. Initialize starts the first tier and
 * LoadPersistentData replaces it when the saved tier can be made, so loading comes after
 * Initialize. MarkNextTierDue notes that a step is owed and CheckGoNextTier makes it; both need a
 * progress of exactly 1. Without a tier the queries give neutral answers, such as progress 1,
 * price 0 and index -1.
 */
#include "Game/Improvements/BrovanZoneImprovementSubController.h"

#include "Game/Statistics/BrovanStatisticsService.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementsSystem.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/IBrovanImprovementZone.h"
#include "Modules/Zones/Runtime/Secondary/IBrovanZoneSaveDataService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Improvements {

using Brovan::Improvements::ImprovementModel;
using Brovan::Improvements::ImprovementTierPersistentModel;
using Brovan::Improvements::ImprovementTierStaticModel;

namespace {
// These are returned by reference when there is no model or tier, so they have to outlive the call
// that hands them out.
const std::vector<std::string> NO_TIERS;
const std::vector<float> NO_PRIZES;
} // namespace

BrovanZoneImprovementSubController::BrovanZoneImprovementSubController(Brovan::Zones::BrovanZoneController& zone,
                                                                       Services services)
    : zone(zone), services(services) {}

// The improvements system and the currency service are kept as references and have to be bound;
// statistics, save data and gameplay may be null and are tested before use.
BrovanZoneImprovementSubController::BrovanZoneImprovementSubController(Brovan::Zones::BrovanZoneController& zone,
                                                                       Platform::DI::DiContainer& c)
    : BrovanZoneImprovementSubController(zone, Services{c.Resolve<Brovan::Improvements::ImprovementsSystem>(),
                                                        c.Resolve<Brovan::Currency::ICurrencyService>(),
                                                        c.TryResolve<Brovan::Prestige::IPrestigeService>(),
                                                        c.TryResolve<Statistics::BrovanStatisticsService>(),
                                                        c.TryResolve<Brovan::Zones::IBrovanZoneSaveDataService>(),
                                                        c.TryResolve<Brovan::Events::IGameplayEventsListener>()}) {}

BrovanZoneImprovementSubController::~BrovanZoneImprovementSubController() = default;

BrovanZoneImprovementSubController* BrovanZoneImprovementSubController::Of(Tamsel::Zones::ZoneController& zone) {
    // A zone without improvements fails this first cast, and one with another kind of
    // sub-controller fails the second; both give null. The result still belongs to the zone.
    auto* improvable = dynamic_cast<Brovan::Zones::IBrovanImprovementZone*>(&zone);
    if (!improvable) return nullptr;
    // The zone hands its tier out for reading; the zone itself is not const, nor is the tier it owns.
    return const_cast<BrovanZoneImprovementSubController*>(
        dynamic_cast<const BrovanZoneImprovementSubController*>(&improvable->GetImprovementSubController()));
}

const std::vector<std::string>& BrovanZoneImprovementSubController::TierIds() const {
    const Brovan::Zones::BrovanZoneModel* model = zone.brovanModel();
    return model ? model->brovanStaticModel().improvementTiers : NO_TIERS;
}

const std::string& BrovanZoneImprovementSubController::ZoneId() const { return zone.Model().id; }

void BrovanZoneImprovementSubController::CreateTier(const std::string& tierId) {
    currentTierController = services.system.CreateTier(tierId, ZoneId());
    // The due mark belongs to the tier just left, so a new tier starts without it.
    nextTierDue = false;
}

void BrovanZoneImprovementSubController::Initialize() {
    currentTierController.reset();
    if (!TierIds().empty()) CreateTier(TierIds().front());
}

void BrovanZoneImprovementSubController::Dispose() { currentTierController.reset(); }

float BrovanZoneImprovementSubController::Progress() const {
    return currentTierController ? currentTierController->GetProgress() : 1.0f;
}

std::int32_t BrovanZoneImprovementSubController::TierIndex() const {
    if (!currentTierController) return -1;
    const std::vector<std::string>& ids = TierIds();
    // A tier whose id is not in the row's list also gives -1, the same answer as no tier at all.
    auto found = std::find(ids.begin(), ids.end(), currentTierController->Model().StaticModel().id);
    return found == ids.end() ? -1 : static_cast<std::int32_t>(found - ids.begin());
}

const ImprovementTierStaticModel* BrovanZoneImprovementSubController::CurrentTierStaticModel() const {
    return currentTierController ? &currentTierController->Model().StaticModel() : nullptr;
}

bool BrovanZoneImprovementSubController::IsLastTier() const {
    // With three tiers, index 2 is the last, as 2 + 1 = 3. No tier and an empty list also count as
    // last, as -1 + 1 = 0.
    return TierIndex() + 1 == static_cast<std::int32_t>(TierIds().size());
}

ImprovementModel* BrovanZoneImprovementSubController::GetImprovement(const std::string& id) const {
    return currentTierController ? currentTierController->GetImprovement(id) : nullptr;
}

double BrovanZoneImprovementSubController::GetLevelUpPrice(const std::string& id) const {
    return currentTierController ? currentTierController->GetLevelUpPrice(id) : 0.0;
}

std::vector<ImprovementModel*> BrovanZoneImprovementSubController::GetAllImprovements() const {
    return currentTierController ? currentTierController->Model().Improvements() : std::vector<ImprovementModel*>{};
}

const std::vector<float>& BrovanZoneImprovementSubController::GetProgressPrizes() const {
    return currentTierController ? currentTierController->Model().StaticModel().progressPrizes : NO_PRIZES;
}

std::int32_t BrovanZoneImprovementSubController::GetPendingPrizeIndex() const {
    return currentTierController ? currentTierController->GetPendingPrizeIndex() : -1;
}

bool BrovanZoneImprovementSubController::CanLevelUpImprovement(const std::string& id) const {
    if (!currentTierController || !currentTierController->CanLevelUp(id)) return false;
    const Tamsel::Currency::ICurrencyController* money = services.currency.MoneyController();
    return money && money->CanAffordCurrencyPrice(GetLevelUpPrice(id));
}

bool BrovanZoneImprovementSubController::LevelUpImprovement(const std::string& id) {
    // Without a tier this price is 0, but the check below then refuses, so nothing is bought for
    // free.
    const double price = GetLevelUpPrice(id);
    if (!CanLevelUpImprovement(id)) return false;
    Tamsel::Currency::ICurrencyController* money = services.currency.MoneyController();
    // Paid before the level is raised, so that a refused payment leaves the tier as it was.
    if (!money || !money->SpendAmount(price, ITEM_TYPE, id, "")) return false;
    if (!currentTierController->LevelUpImprovement(id)) return false;
    if (services.gameplay) services.gameplay->OnZoneImprovementUpgraded(ZoneId());
    return true;
}

void BrovanZoneImprovementSubController::SetLastPrizeGiven(std::int32_t index) {
    if (!currentTierController) return;
    currentTierController->Model().SetLastGivenPrize(index);
    // The stars are counted after the prize is marked, so the statistic includes it.
    if (services.statistics) services.statistics->OnStarsOnOfficeChange(zone.Model(), GetImprovementStars());
}

std::int32_t BrovanZoneImprovementSubController::GetImprovementStars() const {
    if (!currentTierController) return 0;
    const auto prizes = static_cast<std::int32_t>(GetProgressPrizes().size());
    // Counts the prizes given so far, taking each earlier tier to have as many as this one: at
    // tier index 1 with 3 prizes, a last given index of 0 makes 0 + 1 * 3 + 1 = 4 stars.
    return currentTierController->Model().LastGivenPrize() + TierIndex() * prizes + 1;
}

bool BrovanZoneImprovementSubController::CheckGoNextTier() {
    if (!currentTierController || Progress() != 1.0f || IsLastTier()) return false;
    const std::int32_t index = TierIndex();
    // IsLastTier is false for a tier missing from a filled list, so without this test the step
    // would land on the list's first tier.
    if (index < 0) return false;
    CreateTier(TierIds()[static_cast<std::size_t>(index + 1)]);
    return true;
}

void BrovanZoneImprovementSubController::MarkNextTierDue() {
    // Only sets the mark: the tier stays current, so its prizes can still be claimed, until
    // CheckGoNextTier replaces it.
    if (currentTierController && Progress() == 1.0f && !IsLastTier()) nextTierDue = true;
}

void BrovanZoneImprovementSubController::LoadPersistentData(const ImprovementTierPersistentModel& record) {
    std::string tierId = record.staticId;
    if (services.saveData && services.saveData->ShouldRecalculateImprovementTiers()) {
        const Brovan::Zones::BrovanZoneModel* model = zone.brovanModel();
        // With an old list a, b, c and a current list x, y, a record of b, at position 1, becomes
        // y. A record of c has no counterpart and keeps its id, as does an id the old list lacks.
        const std::vector<std::string>& old = model ? model->brovanStaticModel().oldImprovementTiers : NO_TIERS;
        const std::vector<std::string>& current = TierIds();
        auto found = std::find(old.begin(), old.end(), record.staticId);
        if (found != old.end() && static_cast<std::size_t>(found - old.begin()) < current.size())
            tierId = current[static_cast<std::size_t>(found - old.begin())];
    }
    // A record of a tier the rows no longer hold leaves the zone on the tier it has.
    std::unique_ptr<Brovan::Improvements::ImprovementTierController> loaded =
        tierId.empty() ? nullptr : services.system.CreateTier(tierId, ZoneId());
    if (!loaded) return;
    // Levels, prizes and the due mark belong to the saved tier, so they are taken over only when
    // the id came through the mapping unchanged.
    const bool sameTier = tierId == record.staticId;
    if (sameTier) loaded->LoadPersistentData(record);
    currentTierController = std::move(loaded);
    nextTierDue = sameTier && record.nextTierDue.value_or(false);
}

ImprovementTierPersistentModel BrovanZoneImprovementSubController::GeneratePersistentData() const {
    if (!currentTierController) return {};
    ImprovementTierPersistentModel record = currentTierController->GeneratePersistentData();
    // The mark is written only when set; a record without it reads as false on loading.
    if (nextTierDue) record.nextTierDue = true;
    return record;
}

} // namespace Tamsel::Brovan::Game::Improvements
