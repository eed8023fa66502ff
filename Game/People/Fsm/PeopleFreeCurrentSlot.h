#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"

namespace Tamsel::Brovan::Game::People {

// Frees the slot the person holds.
class PeopleFreeCurrentSlot final : public BrovanPeopleFsmBaseAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Brovan::Game::People
