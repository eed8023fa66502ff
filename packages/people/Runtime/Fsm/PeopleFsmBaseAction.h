#pragma once

#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::People {

class IPeopleSystem;
class PeopleController;

// The base of the module's actions: on entering its state it finds the person of `peopleId` and runs the
// action's step, or logs that it cannot; either way it finishes in the same frame.
class PeopleFsmBaseAction : public Platform::Fsm::Action {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() final;

protected:
    // The step, with Person found.
    virtual void Step() = 0;

    Platform::Fsm::MachineInt peopleId;
    PeopleController* Person = nullptr;
    IPeopleSystem* peopleSystem = nullptr;
};

} // namespace Tamsel::People
