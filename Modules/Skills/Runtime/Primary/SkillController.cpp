/*
 * Runs a skill's life cycle on two separate flags: activation sets both, Tick clears the cooldown
 * and Deactivate the active state, so either may end first. On activation and deactivation the
 * kind's hook runs first, then the applicator, then the listener.
 */
#include "Modules/Skills/Runtime/Primary/SkillController.h"

#include "Modules/Skills/Runtime/Secondary/ISkillActivationCostService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillApplicatorService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillsEventsListener.h"

namespace Tamsel::Brovan::Skills {

SkillController::SkillController(std::unique_ptr<SkillModel> model, Services services)
    : model(std::move(model)), services(services) {}

SkillController::~SkillController() = default;

void SkillController::Refresh(std::shared_ptr<const SkillDynamicModel> dynamicModel) {
    model->DynamicModel = std::move(dynamicModel);
    RefreshInternal();
}

void SkillController::Tick(float deltaTime) {
    // Without data the cooldown stands still as well, even one restored by LoadPersistentData.
    if (!model->HasDynamicModel()) return;
    if (isOnCooldown) {
        cooldownTimeLeft -= deltaTime;
        if (cooldownTimeLeft <= 0.0f) {
            // Cleared before the call, so the listener sees the skill off cooldown. The time is
            // not reset to zero: 0.5 left and a tick of 0.75 leave -0.25.
            isOnCooldown = false;
            services.listener.OnFinishedCooldown(*this);
        }
    }
    TickInternal(deltaTime);
}

bool SkillController::CanActivate() const {
    if (!model->HasDynamicModel() || isActive || isOnCooldown) return false;
    return services.activationCost.CanAffordActivationCost(*this, GetActivationCost()) && CanActivateInternal();
}

float SkillController::GetActivationCost() const { return model->GetActivationCost(model->Level()); }

bool SkillController::TryActivate() {
    if (!CanActivate()) return false;
    // Spending can still be refused after the check, and no state has been set by then.
    if (!services.activationCost.SpendActivationCost(*this, GetActivationCost())) return false;
    Activate();
    return true;
}

// Checks for data alone; the callers here test the active flag and the cooldown first.
void SkillController::Activate() {
    if (!model->HasDynamicModel()) return;
    isActive = true;
    // The cooldown runs from the activation, while the skill is still active.
    isOnCooldown = true;
    cooldownTimeLeft = model->GetCooldown(model->Level());
    ActivateInternal();
    // Must follow the hook: a use applied during this call spends a charge that ActivateInternal
    // has to have added.
    services.applicator.ApplySkill(*this);
    services.listener.OnActivated(*this);
}

void SkillController::ActivateForFree() {
    if (!model->HasDynamicModel() || isActive || isOnCooldown || !CanActivateInternal()) return;
    Activate();
}

void SkillController::Deactivate() {
    if (!model->HasDynamicModel()) return;
    isActive = false;
    DeactivateInternal();
    services.applicator.DeapplySkill(*this);
    services.listener.OnDeactivated(*this);
}

// The active flag is not part of the record, and loading leaves it as it is.
SkillPersistentModel SkillController::GeneratePersistentData() const {
    return {model->staticModel->id, isOnCooldown, cooldownTimeLeft};
}

void SkillController::LoadPersistentData(const SkillPersistentModel& persistentData) {
    isOnCooldown = persistentData.isOnCooldown;
    cooldownTimeLeft = persistentData.cooldownTimeLeft;
}

float SkillController::Value() const { return model->staticModel->value; }

const std::string& SkillController::ProcedureAffected() const { return model->staticModel->procedureAffected; }

} // namespace Tamsel::Brovan::Skills
