#pragma once

#include "Game/Energy/Ports/IEnergyMenus.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Energy {

// The main menu's energy bar through its controller, refreshed while the menu is visible; the top menu of the
// stack when it listens to energy (the skill menus).
class DefaultEnergyMenus : public IEnergyMenus {
public:
    explicit DefaultEnergyMenus(Platform::DI::DiContainer& container) : container(container) {}
    void RefreshMainMenuEnergyBar() override;
    Brovan::Energy::IEnergyEventsListener* TopMenuEnergyListener() override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Energy
