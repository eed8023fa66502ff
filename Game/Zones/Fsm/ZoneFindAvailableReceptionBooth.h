#pragma once

#include "Game/Zones/Fsm/BrovanZoneFsmBaseAction.h"

namespace Tamsel::Brovan::Game::Zones {

// A random reception booth that can call a client now.
class ZoneFindAvailableReceptionBooth final : public BrovanZoneFsmBaseAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Brovan::Game::Zones
