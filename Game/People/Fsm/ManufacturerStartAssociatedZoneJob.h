#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"

namespace Tamsel::Brovan::Game::People {

// Starts a job of the worker's generator, at the generator's own speed, that the worker hears of.
class ManufacturerStartAssociatedZoneJob final : public BrovanPeopleFsmBaseAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Brovan::Game::People
