#pragma once

namespace Tamsel::Brovan::Game::UI {

// A menu that shows a zone's level and refreshes when a zone's build ends with the level risen; told when it
// is on top of the menu stack.
class IZoneLevelWidgetEventsListener {
public:
    virtual ~IZoneLevelWidgetEventsListener() = default;
    virtual void OnZoneLevelUp() = 0;
    // The running level-up was finished with gems.
    virtual void OnAccelerateLevelUpZone() { OnZoneLevelUp(); }
};

} // namespace Tamsel::Brovan::Game::UI
