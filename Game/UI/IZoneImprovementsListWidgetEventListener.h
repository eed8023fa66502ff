#pragma once

namespace Tamsel::Brovan::Game::UI {

// A menu that shows a zone's improvements: told when one of them rose a level (from its own list, or as the top
// menu when a level was bought elsewhere) and when a tier prize was received.
class IZoneImprovementsListWidgetEventListener {
public:
    virtual ~IZoneImprovementsListWidgetEventListener() = default;
    virtual void OnImproveLevelUp() = 0;
    virtual void OnRewardReceived() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
