#pragma once

namespace Tamsel::Brovan::Energy {
class IEnergyEventsListener;
}

namespace Tamsel::Brovan::Game::Energy {

// What the energy needs of the menus: the main menu's energy bar and the top menu when it follows energy.
class IEnergyMenus {
public:
    virtual ~IEnergyMenus() = default;
    // Refreshes the energy bar when the main menu is visible.
    virtual void RefreshMainMenuEnergyBar() = 0;
    // The menu on top of the stack when it listens to energy events, else null.
    virtual Brovan::Energy::IEnergyEventsListener* TopMenuEnergyListener() = 0;
};

} // namespace Tamsel::Brovan::Game::Energy
