#pragma once

namespace Tamsel::Brovan::Game::Away {

// Every room advanced by the time away: a running build goes on by the span (the game zones bind the rooms'
// own SimulationTick).
class IAwayRooms {
public:
    virtual ~IAwayRooms() = default;
    virtual void SimulationTick(float seconds) = 0;
};

} // namespace Tamsel::Brovan::Game::Away
