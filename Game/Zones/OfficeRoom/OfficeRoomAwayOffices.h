#pragma once

#include "Game/Away/Ports/IAwayOffices.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game::Zones {

// The office rooms of the zones registry as the time away pays them: built, staffed, their procedure's duration
// without the instant chance (nothing is drawn for the time away) and its reward.
class OfficeRoomAwayOffices : public Away::IAwayOffices {
public:
    explicit OfficeRoomAwayOffices(const Tamsel::Zones::IZonesSystem& zones) : zones(zones) {}
    explicit OfficeRoomAwayOffices(Platform::DI::DiContainer& container);

    std::vector<Away::AwayOffice> Offices() const override;

private:
    const Tamsel::Zones::IZonesSystem& zones;
};

} // namespace Tamsel::Brovan::Game::Zones
