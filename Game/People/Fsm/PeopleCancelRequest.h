#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"

namespace Tamsel::Brovan::Game::People {

// Cancels the person's current request: both people hear "REQUEST_CANCELED".
class PeopleCancelRequest final : public BrovanPeopleFsmBaseAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Brovan::Game::People
