/*
 * Takes one investigation from payment to bonus, with the model holding its state and the ports
 * answering for price, parents, speed and effects. A start is checked, paid and announced; ticks
 * then use up the time until the finish unlocks it. Loading only copies state, so it reaches
 * neither the applicator nor the listener.
 */
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"

#include "Modules/Investigation/Runtime/Secondary/IInvestigationApplicatorService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationEventsListener.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationPricingBonusProvider.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationRequirementsService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationSpeedService.h"

namespace Tamsel::Brovan::Investigation {

double InvestigationController::GetUnlockCost() const {
    return model->StaticModel().unlockCost * ports.pricing.GetInvestigationPricingMultiplier(*this);
}

bool InvestigationController::CanBeInvestigated() const {
    return !model->IsUnlocked && !model->InProgress &&
           ports.requirements.AreParentInvestigationsUnlocked(model->StaticModel().parentIds) &&
           ports.requirements.CanAffordPrice(GetUnlockCost());
}

void InvestigationController::StartInvestigation() {
    if (!CanBeInvestigated()) return;
    // Paying can still fail after the check above, so the model is touched only once the payment
    // went through.
    if (!ports.requirements.TryPayPrice(GetUnlockCost(), Id())) return;
    model->StartInvestigation();
    ports.listener.OnInvestigationStarted(*this);
}

void InvestigationController::Tick(float deltaTime) {
    if (!model->InProgress) return;
    // A speed factor of 2 and a delta of 0.5 take off 1 second.
    model->UnlockTimeLeft -= ports.speed.GetInvestigationSpeedBonus(*this) * deltaTime;
    if (model->UnlockTimeLeft <= 0.0f) FinishInvestigation();
}

void InvestigationController::FinishInvestigation() {
    // The flags change first, so the applicator and the listener already see it unlocked, and
    // later ticks skip it.
    model->FinishInvestigation();
    ports.applicator.ApplyInvestigationBonus(*this);
    ports.listener.OnInvestigationFinished(*this);
}

InvestigationPersistentModel InvestigationController::GeneratePersistentData() const {
    return InvestigationPersistentModel{Id(), model->IsUnlocked, model->UnlockTimeLeft, model->InProgress};
}

void InvestigationController::LoadPersistentData(const InvestigationPersistentModel& record) {
    model->IsUnlocked = record.isUnlocked;
    model->InProgress = record.inProgress;
    model->UnlockTimeLeft = record.unlockTimeLeft;
}

} // namespace Tamsel::Brovan::Investigation
