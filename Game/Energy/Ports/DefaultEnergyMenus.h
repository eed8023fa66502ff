#pragma once

#include "Game/Energy/Ports/IEnergyMenus.h"

namespace Tamsel::Brovan::Game::Energy {

// Stand-in until the main menu and the skill menus land: no bar, no menu listens.
class DefaultEnergyMenus : public IEnergyMenus {
public:
    void RefreshMainMenuEnergyBar() override {}
    Brovan::Energy::IEnergyEventsListener* TopMenuEnergyListener() override { return nullptr; }
};

} // namespace Tamsel::Brovan::Game::Energy
