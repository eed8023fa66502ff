#pragma once

namespace Tamsel::Brovan::Game::UI {

// What the settings menu's widgets report to its controller.
class ISettingsMenuEventsListener {
public:
    virtual ~ISettingsMenuEventsListener() = default;
    // The platform sign-in switch was turned on or off by the player.
    virtual void OnGameCenterToggleChangeValue(bool isOn) = 0;
    // The support button.
    virtual void OnContactButtonClick() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
