#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"

namespace Tamsel::Brovan::Game::People {

// Takes the person out of its zone's line, when it stands in it; the others step forward.
class PeopleExitQueue final : public BrovanPeopleFsmBaseAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Brovan::Game::People
