#pragma once

#include "Game/People/IPeopleOfficeZones.h"

namespace Tamsel::Brovan::Game::People {

// Until the office rooms are built no zone is one.
class DefaultPeopleOfficeZones : public IPeopleOfficeZones {
public:
    std::optional<PeopleOfficeZone> FindOffice(const Zones::ZoneController&) const override { return std::nullopt; }
};

} // namespace Tamsel::Brovan::Game::People
