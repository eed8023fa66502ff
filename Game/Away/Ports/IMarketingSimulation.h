#pragma once

namespace Tamsel::Brovan::Game::Away {

// Marketing's running campaign, advanced by the time away (the clients bind it).
class IMarketingSimulation {
public:
    virtual ~IMarketingSimulation() = default;
    virtual void SimulationTick(float seconds) = 0;
};

// Until campaigns run: nothing to advance.
class NoMarketingSimulation : public IMarketingSimulation {
public:
    void SimulationTick(float) override {}
};

} // namespace Tamsel::Brovan::Game::Away
