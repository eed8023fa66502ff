#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"

namespace Tamsel::Brovan::Game::People {

// Starts a job of the person's own zone, of the duration the zone works out, that the person hears of.
class PeopleStartAssociatedZoneJob final : public BrovanPeopleFsmBaseAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Brovan::Game::People
