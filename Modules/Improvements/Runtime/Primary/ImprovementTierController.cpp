/*
 * Runs one zone's tier on top of its model: it raises levels and passes them to the applicator,
 * scales prices by the zone's multiplier, finds the due prize and converts the state to and from a
 * save record. The model holds the levels and the last prize given, while the applicator and the
 * bonuses are outside services reached with localId.
 */
#include "Modules/Improvements/Runtime/Primary/ImprovementTierController.h"

#include "Modules/Improvements/Runtime/Secondary/IImprovementApplicatorService.h"
#include "Modules/Improvements/Runtime/Secondary/IImprovementBonusProvider.h"
#include "Platform/Engine/Log.h"

#include <algorithm>

namespace Tamsel::Brovan::Improvements {

// Takes ownership of the model but keeps references to the two services, which must outlive the
// controller.
ImprovementTierController::ImprovementTierController(std::unique_ptr<ImprovementTierModel> model, std::string localId,
                                                     IImprovementApplicatorService& applicator,
                                                     const IImprovementBonusProvider& bonuses)
    : model(std::move(model)), localId(std::move(localId)), applicator(applicator), bonuses(bonuses) {}

bool ImprovementTierController::LevelUpImprovement(const std::string& id) {
    ImprovementModel* improvement = model->GetImprovement(id);
    if (!improvement || !improvement->LevelUp()) return false;
    // Runs after the level has risen, so the applicator sees the new level; a refused level-up
    // returns earlier and applies nothing.
    applicator.ApplyImprovement(*improvement, localId);
    return true;
}

bool ImprovementTierController::CanLevelUp(const std::string& id) const {
    const ImprovementModel* improvement = model->GetImprovement(id);
    return improvement && improvement->CanLevelUp();
}

double ImprovementTierController::GetLevelUpPrice(const std::string& id) const {
    const ImprovementModel* improvement = model->GetImprovement(id);
    if (!improvement) return 0.0;
    return improvement->GetLevelUpPrice() * static_cast<double>(bonuses.GetImprovementCostMultiplier(localId));
}

// Prizes fall due one at a time and in order. With thresholds 0.25, 0.5 and 1, progress 0.5 and
// last prize 0, next is 1 and 0.5 >= 0.5 returns 1. If none was given at progress 1 it returns 0,
// and prize 1 follows only after SetLastGivenPrize(0).
std::int32_t ImprovementTierController::GetPendingPrizeIndex() const {
    const float progress = model->GetProgress();
    const std::vector<float>& thresholds = model->StaticModel().progressPrizes;
    const std::int32_t next = model->LastGivenPrize() + 1;
    // Once the last prize is given, next equals the number of thresholds and must not index the
    // vector.
    if (next < 0 || next >= static_cast<std::int32_t>(thresholds.size())) return -1;
    return progress >= thresholds[static_cast<std::size_t>(next)] ? next : -1;
}

void ImprovementTierController::LoadPersistentData(const ImprovementTierPersistentModel& record) {
    // Goes through the tier's own improvements: one missing from the record keeps its level, and a
    // recorded id the tier does not have is ignored.
    for (ImprovementModel* improvement : model->Improvements())
        if (auto found = record.improvements.find(improvement->Id()); found != record.improvements.end())
            improvement->LoadPersistentData(found->second);
    // A prize index past the tier's prizes (or below none given) is clamped to them.
    const auto prizes = static_cast<std::int32_t>(model->StaticModel().progressPrizes.size());
    // With three prizes a saved 5 loads as 2; with no prizes both bounds are -1. A value below -1,
    // left as it is, would make next negative and keep every prize from falling due.
    const std::int32_t lastGiven = std::clamp(record.lastGivenPrize, -1, prizes - 1);
    if (lastGiven != record.lastGivenPrize)
        Platform::Engine::Log::Warning("#Improvement# the saved last prize " + std::to_string(record.lastGivenPrize) +
                                       " of tier " + model->StaticModel().id + " is outside -1.." +
                                       std::to_string(prizes - 1) + ": it loads as " + std::to_string(lastGiven));
    model->SetLastGivenPrize(lastGiven);
}

// Leaves nextTierDue empty, as this controller does not track it.
ImprovementTierPersistentModel ImprovementTierController::GeneratePersistentData() const {
    ImprovementTierPersistentModel record;
    record.staticId = model->StaticModel().id;
    for (const ImprovementModel* improvement : model->Improvements())
        record.improvements.insert_or_assign(improvement->Id(), improvement->GeneratePersistentData());
    record.lastGivenPrize = model->LastGivenPrize();
    return record;
}

} // namespace Tamsel::Brovan::Improvements
