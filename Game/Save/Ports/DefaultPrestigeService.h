#pragma once

#include "Game/Save/Ports/IPrestigeService.h"

namespace Tamsel::Brovan::Game {

// Stand-in until prestige lands.
class DefaultPrestigeService : public IPrestigeService {
public:
    void Initialize() override {}
    void RefreshPrestige() override {}
};

} // namespace Tamsel::Brovan::Game
