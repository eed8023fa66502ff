#pragma once

#include "packages/people/Runtime/Fsm/PeopleFsmBaseAction.h"

namespace Tamsel::People {

// Stops the person where it stands.
class PeopleStopMoving final : public PeopleFsmBaseAction {
protected:
    void Step() override;
};

} // namespace Tamsel::People
