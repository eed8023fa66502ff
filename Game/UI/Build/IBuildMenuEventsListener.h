#pragma once

namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::UI {

// Hears the build menu's build button.
class IBuildMenuEventsListener {
public:
    virtual ~IBuildMenuEventsListener() = default;
    virtual void OnBuildButtonClick(Brovan::Zones::BrovanZoneController& zone) = 0;
};

} // namespace Tamsel::Brovan::Game::UI
