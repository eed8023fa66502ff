#pragma once

#include "Game/Employees/Fsm/PartnerPlaceClientBase.h"

namespace Tamsel::Brovan::Game::Employees {

// Asks the case's client to walk to a free client place of the meeting room.
class PartnerRequestClientMoveToMeetingRoom final : public PartnerPlaceClientBase {
protected:
    bool Teleport() const override { return false; }
};

} // namespace Tamsel::Brovan::Game::Employees
