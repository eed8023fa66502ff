#pragma once

#include "Game/Zones/Fsm/BrovanZoneFsmBaseAction.h"

namespace Tamsel::Brovan::Game::Zones {

// An office that can take one more client into its line.
class ZoneFindOfficeWithoutAssignedCase final : public BrovanZoneFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineBool selectRandom;
};

} // namespace Tamsel::Brovan::Game::Zones
