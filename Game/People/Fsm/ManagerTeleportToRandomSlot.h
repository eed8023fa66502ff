#pragma once

#include "Game/People/Fsm/ManagerSlotAction.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"

namespace Tamsel::Brovan::Game::People {

// Jumps a manager to a random slot it may use in the money vault; a failure sends nothing.
class ManagerTeleportToRandomSlot final : public ManagerSlotAction<PeopleTeleportToSlotBase> {
protected:
    std::string GetZoneId() const override { return Zones::BrovanZonesConstants::VAULT_ID; }
};

} // namespace Tamsel::Brovan::Game::People
