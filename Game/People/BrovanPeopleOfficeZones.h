#pragma once

#include "Game/People/IPeopleOfficeZones.h"

namespace Tamsel::Brovan::Game::People {

// An office is a zone whose game row has the office room's controller type.
class BrovanPeopleOfficeZones : public IPeopleOfficeZones {
public:
    std::optional<PeopleOfficeZone> FindOffice(const Zones::ZoneController& zone) const override;
};

} // namespace Tamsel::Brovan::Game::People
