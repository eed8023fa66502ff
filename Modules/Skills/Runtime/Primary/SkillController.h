#pragma once

#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/SkillModel.h"
#include "Modules/Skills/Runtime/Primary/SkillPersistentModel.h"

#include <memory>

namespace Tamsel::Brovan::Skills {

class ISkillActivationCostService;
class ISkillApplicatorService;
class ISkillsEventsListener;

// One skill: activated for its cost, it starts its cooldown and stays active as its kind says until the features
// have used it up. Inert without the player's data of it.
class SkillController : public IActiveSkill {
public:
    struct Services {
        ISkillActivationCostService& activationCost;
        ISkillsEventsListener& listener;
        ISkillApplicatorService& applicator;
    };

    SkillController(std::unique_ptr<SkillModel> model, Services services);
    ~SkillController() override;

    SkillModel& Model() { return *model; }
    const SkillModel& Model() const { return *model; }
    bool IsActive() const { return isActive; }
    bool IsOnCooldown() const { return isOnCooldown; }
    float CooldownTimeLeft() const { return cooldownTimeLeft; }

    // Takes the player's data of the skill.
    void Refresh(std::shared_ptr<const SkillDynamicModel> dynamicModel);
    // Runs the cooldown down (telling the listener when it ends), then the kind's own time.
    void Tick(float deltaTime);
    // Not without data, while active or on cooldown; else whether the cost can be paid.
    bool CanActivate() const;
    // The cost at the current level.
    float GetActivationCost() const;
    // Pays and activates; false, with nothing changed, when it cannot.
    bool TryActivate();
    // Active, on its full cooldown, the kind's start, the effects at once, then the listener.
    void Activate();
    // Activates without cost when it could be activated.
    void ActivateForFree();
    void Deactivate();

    SkillPersistentModel GeneratePersistentData() const;
    void LoadPersistentData(const SkillPersistentModel& persistentData);

    // The row's value.
    float Value() const override;
    const std::string& ProcedureAffected() const override;

protected:
    virtual void RefreshInternal() {}
    virtual void TickInternal(float) {}
    virtual void ActivateInternal() {}
    virtual void DeactivateInternal() {}
    virtual bool CanActivateInternal() const { return true; }

private:
    std::unique_ptr<SkillModel> model;
    Services services;
    bool isActive = false;
    bool isOnCooldown = false;
    float cooldownTimeLeft = 0.0f;
};

} // namespace Tamsel::Brovan::Skills
