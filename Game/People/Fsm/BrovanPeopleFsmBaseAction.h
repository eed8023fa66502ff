#pragma once

#include "Platform/Fsm/Action.h"

namespace Tamsel::Brovan::People {
class BrovanPeopleController;
}

namespace Tamsel::Brovan::Game::People {

// The base of the game's people actions: they act on the person whose view carries their machine, which
// the machine hands them whenever it is given a controller, so they never look their person up.
class BrovanPeopleFsmBaseAction : public Platform::Fsm::Action {
public:
    // None until the machine has been given a person, or when its controller is not a game person.
    Brovan::People::BrovanPeopleController* Person = nullptr;
};

} // namespace Tamsel::Brovan::Game::People
