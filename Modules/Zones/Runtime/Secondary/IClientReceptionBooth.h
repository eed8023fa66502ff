#pragma once

namespace Tamsel::Brovan::Zones {

class IZoneClient;

// A reception booth as the client's and the receptionist's actions see it: the booth controller implements it.
class IClientReceptionBooth {
public:
    virtual ~IClientReceptionBooth() = default;
    // The booth has its receptionist.
    virtual bool IsReceptionistAvailable() const = 0;
    // The client takes its place; the receptionist hears "CLIENT_READY".
    virtual void AssociateClient(IZoneClient& client) = 0;
    // The client hears "JOB_FINISHED" and the booth has no client any more; nothing without one.
    virtual void MakeClientLeave() = 0;
};

} // namespace Tamsel::Brovan::Zones
