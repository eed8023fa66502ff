#pragma once

#include <string>

namespace Tamsel::Brovan::Game::Zones {

// The offices' hourly profits as the menus would show them; offered, unused: the offices earn per procedure, so
// the figure is always 0.
class OfficeRoomsProfitsService {
public:
    double GetAllOfficeRoomProfits(bool ignoreSpecialistBonus) const;
    // "+" and the per-hour text (key "CM_PER_HOUR_FORMAT", sheet "COMMON") of the profits with two decimals.
    std::string GetAllOfficeRoomProfitsFormated(bool ignoreSpecialistBonus) const;
};

} // namespace Tamsel::Brovan::Game::Zones
