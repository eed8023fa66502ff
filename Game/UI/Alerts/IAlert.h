#pragma once

namespace Tamsel::Brovan::Game::UI {

// An alert badge: it counts what waits for the player and shows the count, or hides.
class IAlert {
public:
    virtual ~IAlert() = default;
    virtual void Initialize() = 0;
    // Counts again and shows the badge.
    virtual void Refresh() = 0;
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
