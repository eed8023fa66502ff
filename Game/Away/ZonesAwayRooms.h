#pragma once

#include "Game/Away/Ports/IAwayRooms.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game::Away {

// The rooms of the zones registry, in its order: each running build advances by the span.
class ZonesAwayRooms : public IAwayRooms {
public:
    explicit ZonesAwayRooms(Tamsel::Zones::IZonesSystem& zones) : zones(zones) {}
    explicit ZonesAwayRooms(Platform::DI::DiContainer& container);

    void SimulationTick(float seconds) override;

private:
    Tamsel::Zones::IZonesSystem& zones;
};

} // namespace Tamsel::Brovan::Game::Away
