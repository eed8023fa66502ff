#pragma once

#include <vector>

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Zones {

class IZoneClient;

// An office room as the client's actions see it: the office room controller implements it.
class IClientOfficeZone {
public:
    virtual ~IClientOfficeZone() = default;
    virtual bool IsLawyerAvailable() const = 0;
    // The office takes the client as its new client: procedure, "CLIENT_READY" to the lawyer (the deposit was paid
    // when it joined the line).
    virtual void AssociateNewClient(IZoneClient& client) = 0;
};

// The offices that may take a client now.
class IOfficesAvailableForClientService {
public:
    virtual ~IOfficesAvailableForClientService() = default;
    // Office rooms (zones that are IClientOfficeZone and IQueueZone), in registry order.
    virtual std::vector<Tamsel::Zones::ZoneController*> FindAvailableOffices(const IZoneClient& client) const = 0;
};

} // namespace Tamsel::Brovan::Zones
