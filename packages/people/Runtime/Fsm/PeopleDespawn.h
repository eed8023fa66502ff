#pragma once

#include "packages/people/Runtime/Fsm/PeopleFsmBaseAction.h"

namespace Tamsel::People {

// Despawns the person from the registry.
class PeopleDespawn final : public PeopleFsmBaseAction {
protected:
    void Step() override;
};

} // namespace Tamsel::People
