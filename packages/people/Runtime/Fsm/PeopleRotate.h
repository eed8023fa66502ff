#pragma once

#include "packages/people/Runtime/Fsm/PeopleFsmBaseAction.h"

namespace Tamsel::People {

// Turns the person to the rotation; the end of the turn comes as "NAVIGATION_COMPLETED".
class PeopleRotate final : public PeopleFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;

protected:
    void Step() override;

private:
    Platform::Fsm::MachineQuaternion rotation;
};

} // namespace Tamsel::People
