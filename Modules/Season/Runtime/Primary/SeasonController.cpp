/*
 * Runs one season: it gathers points, claims the prizes they reach, and moves to the post-season
 * and the end, by the clock in Tick or by conditions in OnSeasonMilestoneAchieved. New points lead
 * to a claim through the claim service, and a successful answer picks the next goal and checks
 * again, so one large gain can claim several prizes in turn. What has been claimed is read from
 * the player's profile, while the model holds the points, the timestamps and the next goal.
 */
#include "Modules/Season/Runtime/Primary/SeasonController.h"

#include "Modules/Season/Runtime/Primary/ISeasonEventsListener.h"
#include "Modules/Season/Runtime/Primary/SeasonPrizeController.h"
#include "Modules/Season/Runtime/Secondary/ISeasonCaseService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonEndConditionsService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPointsMultiplierService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPremiumPurchaseService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPrizeClaimService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPrizeControllerFactory.h"
#include "Modules/Season/Runtime/Secondary/ISeasonStartConditionsService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonTimeProvider.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"

#include <algorithm>

namespace Tamsel::Brovan::Season {

namespace {

// The listener a new controller starts with, so that events can be called without a null check.
struct NobodyListens : ISeasonEventsListener {
    void OnSeasonStarted(SeasonController&) override {}
    void OnPostSeasonStarted(SeasonController&) override {}
    void OnSeasonFinished(SeasonController&) override {}
    void OnPrizeClaimed(SeasonController&, SeasonPrizeController&) override {}
    void OnPointsAdded(SeasonController&) override {}
};

ISeasonEventsListener& Nobody() {
    static NobodyListens nobody;
    return nobody;
}

} // namespace

SeasonController::SeasonController(std::shared_ptr<SeasonModel> model, Ports ports)
    : model(std::move(model)), ports(ports), events(&Nobody()) {}

SeasonController::~SeasonController() = default;

// Use this rather than the constructor alone, which makes no prize controllers and sets no goal.
std::unique_ptr<SeasonController> SeasonController::Create(std::shared_ptr<const SeasonStaticModel> row, Ports ports) {
    auto season =
        std::make_unique<SeasonController>(std::make_shared<SeasonModel>(std::move(row), ports.endConditions), ports);
    season->CreatePrizeControllers();
    season->SetGoalData();
    return season;
}

std::int32_t SeasonController::Now() const { return ports.time.GetCurrentTimestamp(); }

// A start of 0 means not started. The comparison is strict: a season stamped 1000 counts as
// started from 1001.
bool SeasonController::HasStarted() const { return model->startTimestamp > 0 && model->startTimestamp < Now(); }

bool SeasonController::PostSeasonTimeStarted() const {
    return HasStarted() && model->ShouldStartPostSeasonTimestamp() < Now();
}

bool SeasonController::SeasonTimeEnded() const { return HasStarted() && model->EndTimestamp() < Now(); }

// The profile's claim data belongs to the season it names; without this check another season's
// indexes would count as claims here.
bool SeasonController::HoldsThisSeason() const { return ports.profile && ports.profile->currentSeasonId == Id(); }

// With nothing claimed the result is -1, which makes the search for the next prize begin at row 0.
std::int32_t SeasonController::LastFreePrizeClaimed() const {
    return HoldsThisSeason() ? ports.profile->seasonFreePrizeIndex : -1;
}

std::int32_t SeasonController::LastPremiumPrizeClaimed() const {
    return HoldsThisSeason() ? ports.profile->seasonPremiumPrizeIndex : -1;
}

bool SeasonController::PremiumPassPurchased() const {
    return HoldsThisSeason() && ports.profile->seasonPremiumPassPurchased;
}

// Forcing skips only the start conditions. Each successful call sets the points to 0 and stamps a
// new start before the listener hears of it.
bool SeasonController::TryStartSeason(bool forceStart) {
    if (!forceStart && !ports.startConditions.CanStartSeason(*this)) return false;
    model->seasonPoints = 0.0;
    model->startTimestamp = Now();
    ports.caseService.CreateCase(model->StaticModel().caseId);
    events->OnSeasonStarted(*this);
    return true;
}

// Works from timestamps, not from the elapsed time passed in. When both times have gone by since
// the last tick, the post-season is reported first and the end right after it.
void SeasonController::Tick(float) {
    if (!_isInPostSeason && PostSeasonTimeStarted()) StartPostSeason();
    if (!_finished && SeasonTimeEnded()) FinishSeason();
}

void SeasonController::OnSeasonMilestoneAchieved() {
    if (!_isInPostSeason && ports.endConditions.AreStartPostSeasonConditionsMet(*this)) StartPostSeason();
    if (!_finished && ports.endConditions.AreEndConditionsMet(*this)) FinishSeason();
}

// The flag comes first, so that every check made while the listeners react sees the season inactive.
void SeasonController::StartPostSeason() {
    _isInPostSeason = true;
    model->postSeasonStartTimestamp = Now();
    events->OnPostSeasonStarted(*this);
}

// The flag is set before the listener is told, so the end is reported once and prize checks made
// from the listener already stop.
void SeasonController::FinishSeason() {
    _finished = true;
    events->OnSeasonFinished(*this);
}

// The multiplier applies to the gain alone: 10 points at 1.5 add 15. The listener hears of the
// points before any claim they set off.
void SeasonController::AddSeasonPoints(double amount) {
    model->seasonPoints += static_cast<double>(ports.pointsMultiplier.GetPointsMultiplier()) * amount;
    events->OnPointsAdded(*this);
    CheckPrizeClaim();
}

// Points are compared and not spent, so goals are running totals: with goals 100 and 250, a rise
// to 300 claims the first, then the second once the first has succeeded.
void SeasonController::CheckPrizeClaim() {
    if (!HasStarted() || _finished || _hasAllPrizes || !ports.prizeClaim.CanClaimPrizes()) return;
    if (model->seasonPoints >= model->nextGoal) StartPrizeClaim(model->nextGoalIndex);
}

void SeasonController::StartPrizeClaim(std::int32_t listIndex) {
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= _prizes.size()) return;
    const auto& prize = _prizes[static_cast<std::size_t>(listIndex)];
    if (!prize) return;
    // The claim may be answered after the season is gone, so the callbacks hold a weak token
    // instead of this.
    std::weak_ptr<SeasonController*> alive = _alive;
    ports.prizeClaim.TryClaimPrize(
        prize,
        [alive](SeasonPrizeController& claimed) {
            if (auto season = alive.lock()) (*season)->OnPrizeClaimSuccessful(claimed);
        },
        [alive] {
            if (auto season = alive.lock()) (*season)->OnPrizeClaimFailed();
        });
}

void SeasonController::OnPrizeClaimSuccessful(SeasonPrizeController& prize) {
    events->OnPrizeClaimed(*this, prize);
    // The goal is worked out from the profile, so the claimed index must have moved there by now,
    // or the same prize would be picked and claimed again.
    SetGoalData();
    CheckPrizeClaim();
}

// Does not check for a claim again, which keeps a failing claim from repeating at once; the next
// points added try again.
void SeasonController::OnPrizeClaimFailed() { SetGoalData(); }

// Marks prizes the profile counts as claimed; it does not take the mark off any.
void SeasonController::RecheckClaimedPrizes() {
    for (const auto& prize : _prizes)
        if (prize && IsPrizeAlreadyClaimed(prize->model)) prize->SetAsClaimed();
}

// The pass brings premium rows into the search, so the goal may move back to an earlier row
// already reached. It is therefore set before the claim check, and onSuccess runs last.
void SeasonController::OnPremiumPassPurchased(std::function<void()> onSuccess) {
    std::weak_ptr<SeasonController*> alive = _alive;
    ports.premiumPurchase.RegisterPremiumPassPurchase([alive, onSuccess = std::move(onSuccess)] {
        auto season = alive.lock();
        if (!season) return;
        (*season)->SetGoalData();
        (*season)->CheckPrizeClaim();
        if (onSuccess) onSuccess();
    });
}

void SeasonController::OnGetAllMissingPrizesPurchased(std::function<void()> onSuccess) {
    // Raised before the purchase is registered, so that the claim check after it finds the
    // remaining goals reached.
    model->seasonPoints = model->MaxPrizeGoal() + 1.0;
    OnPremiumPassPurchased(std::move(onSuccess));
}

void SeasonController::CreatePrizeControllers() {
    _prizes.clear();
    // One entry per model row, in the same order, since nextGoalIndex is found in the model's list
    // and used in this one.
    for (const SeasonPrizeModel& prize : model->prizes) _prizes.push_back(ports.prizeControllers.Create(prize));
}

SeasonPrizeController* SeasonController::PrizeController(std::int32_t listIndex) const {
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= _prizes.size()) return nullptr;
    return _prizes[static_cast<std::size_t>(listIndex)].get();
}

// Finds the first row of the wanted kind after index, or the row count when there is none. In a
// list of free, premium, free, index 0 gives 2 for free and 1 for premium.
std::int32_t SeasonController::GetNextPrizeIndex(std::int32_t index, bool premium) const {
    const auto count = static_cast<std::int32_t>(model->prizes.size());
    if (index >= count) return count;
    for (std::int32_t next = std::max(index + 1, 0); next < count; ++next)
        if (model->prizes[static_cast<std::size_t>(next)].isPremium == premium) return next;
    return count;
}

// Takes the nearer of the next free row and, with the pass, the next premium row. For free,
// premium, free with only row 0 claimed, the goal is row 1 with the pass and row 2 without it.
void SeasonController::SetGoalData() {
    std::int32_t next = GetNextPrizeIndex(LastFreePrizeClaimed(), false);
    if (PremiumPassPurchased()) next = std::min(next, GetNextPrizeIndex(LastPremiumPrizeClaimed(), true));
    model->nextGoalIndex = next;
    _hasAllPrizes = static_cast<std::size_t>(next) >= model->prizes.size();
    // Once no prize is left the old goal value stays, so _hasAllPrizes has to be checked before
    // nextGoal is used.
    if (!_hasAllPrizes) model->nextGoal = model->prizes[static_cast<std::size_t>(next)].goal;
}

// One index per kind is enough because each kind is claimed in list order: a last free claim at 4
// covers every free prize up to 4.
bool SeasonController::IsPrizeAlreadyClaimed(const SeasonPrizeModel& prize) const {
    if (prize.isPremium) return PremiumPassPurchased() && LastPremiumPrizeClaimed() >= prize.listIndex;
    return LastFreePrizeClaimed() >= prize.listIndex;
}

SeasonPersistentModel SeasonController::GeneratePersistentData() const {
    return {Id(), model->startTimestamp, model->seasonPoints, model->postSeasonStartTimestamp};
}

// Puts back the points and timestamps alone, leaving the goal and both flags as they are. The
// record's season id is not compared, so the caller must pass the record of this season.
void SeasonController::LoadPersistentData(const SeasonPersistentModel& record) {
    model->seasonPoints = record.seasonPoints;
    model->startTimestamp = record.startTimestamp;
    model->postSeasonStartTimestamp = record.postSeasonStartTimestamp;
}

} // namespace Tamsel::Brovan::Season
