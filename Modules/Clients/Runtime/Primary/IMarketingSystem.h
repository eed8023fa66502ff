#pragma once

namespace Tamsel::Brovan::Clients {

// The source of clients: a timer that creates one client at a time, and the running campaign.
class IMarketingSystem {
public:
    virtual ~IMarketingSystem() = default;
    // Sets the time left until the next client is created (starts the arrival timer). Play calls it as it
    // starts, not the game's initialisation.
    virtual void Initialize() = 0;
    // Advances client creation and ends the campaign when due.
    virtual void Tick(float deltaTime) = 0;
    // Drops the current campaign.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Clients
