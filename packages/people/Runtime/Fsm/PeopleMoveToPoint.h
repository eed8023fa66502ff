#pragma once

#include "packages/people/Runtime/Fsm/PeopleFsmBaseAction.h"

namespace Tamsel::People {

// Walks the person to the point, turning to the rotation at the end when asked; the arrival comes later as
// "NAVIGATION_COMPLETED".
class PeopleMoveToPoint final : public PeopleFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;

protected:
    void Step() override;

private:
    Platform::Fsm::MachineVector3 worldPoint;
    Platform::Fsm::MachineBool hasToLook;
    Platform::Fsm::MachineQuaternion rotation;
    Platform::Fsm::MachineBool hasToChangeSpeed;
    Platform::Fsm::MachineFloat speed;
};

} // namespace Tamsel::People
