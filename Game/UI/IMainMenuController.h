#pragma once

namespace Tamsel::Brovan::Game::UI {

// The main menu's buttons and counters, as the investigations refresh them.
class IMainMenuController {
public:
    virtual ~IMainMenuController() = default;
    virtual bool IsVisible() const = 0;
    virtual void Refresh() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
