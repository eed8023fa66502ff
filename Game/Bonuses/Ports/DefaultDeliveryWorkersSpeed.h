#pragma once

#include "Game/Bonuses/Ports/IDeliveryWorkersSpeed.h"

namespace Tamsel::Brovan::Game::Bonuses {

// Stand-in until the documents land: there is no delivery worker.
class DefaultDeliveryWorkersSpeed : public IDeliveryWorkersSpeed {
public:
    void UpdateDeliveryWorkersSpeed() override {}
};

} // namespace Tamsel::Brovan::Game::Bonuses
