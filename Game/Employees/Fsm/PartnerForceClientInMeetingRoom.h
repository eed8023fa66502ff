#pragma once

#include "Game/Employees/Fsm/PartnerPlaceClientBase.h"

namespace Tamsel::Brovan::Game::Employees {

// Places the case's client on a free client place of the meeting room at once.
class PartnerForceClientInMeetingRoom final : public PartnerPlaceClientBase {
protected:
    bool Teleport() const override { return true; }
};

} // namespace Tamsel::Brovan::Game::Employees
