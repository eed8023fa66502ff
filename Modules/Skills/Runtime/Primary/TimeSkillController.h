/*
 * Runs a timed skill: activation loads the seconds of the current level, ticks take the frame time
 * off while the skill is active, and it deactivates once none are left.
 */
#pragma once

#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Modules/Skills/Runtime/Primary/TimeSkillModel.h"

namespace Tamsel::Brovan::Skills {

// Active for the level's duration in seconds; the features' uses do not shorten it.
class TimeSkillController : public SkillController {
public:
    // The cast holds because this constructor accepts nothing but a TimeSkillModel, which the base
    // has already stored.
    TimeSkillController(std::unique_ptr<TimeSkillModel> model, Services services)
        : SkillController(std::move(model), services), time(static_cast<TimeSkillModel&>(Model())) {}

    float ActiveTimeLeft() const { return time.activeTimeLeft; }
    void EffectApplied() override {}

protected:
    void ActivateInternal() override { time.activeTimeLeft = Model().GetDuration(Model().Level()); }
    void TickInternal(float deltaTime) override {
        if (!IsActive()) return;
        time.activeTimeLeft -= deltaTime;
        if (time.activeTimeLeft <= 0.0f) Deactivate();
    }

private:
    TimeSkillModel& time;
};

} // namespace Tamsel::Brovan::Skills
