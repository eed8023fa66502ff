#pragma once

#include <vector>

namespace Tamsel::Brovan::Zones {
class IZoneClient;
}

namespace Tamsel::Brovan::Game::Zones {

class OfficeRoomController;

// The offices a client may walk to.
class IOfficesAvailableForClientService {
public:
    virtual ~IOfficesAvailableForClientService() = default;
    virtual std::vector<OfficeRoomController*> FindAvailableOffices(const Brovan::Zones::IZoneClient& client) const = 0;
};

} // namespace Tamsel::Brovan::Game::Zones
