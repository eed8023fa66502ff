#pragma once

#include "Game/Energy/Ports/IEnergyMenus.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Energy {

// The main menu's energy bar through its controller, refreshed while the menu is visible; no other menu listens
// until the skill menus land.
class DefaultEnergyMenus : public IEnergyMenus {
public:
    explicit DefaultEnergyMenus(Platform::DI::DiContainer& container) : container(container) {}
    void RefreshMainMenuEnergyBar() override;
    Brovan::Energy::IEnergyEventsListener* TopMenuEnergyListener() override { return nullptr; }

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Energy
