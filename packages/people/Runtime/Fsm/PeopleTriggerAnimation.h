#pragma once

#include "packages/people/Runtime/Fsm/PeopleAnimationFsmBaseAction.h"

namespace Tamsel::People {

// Sets an animator trigger; the animation's end sends the event to this action's machine.
class PeopleTriggerAnimation final : public PeopleAnimationFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;

protected:
    void Step() override;

private:
    Platform::Fsm::MachineString triggerName;
};

} // namespace Tamsel::People
