#pragma once

#include <string>

namespace Tamsel::Brovan::Zones {

// A client as the rooms that hold it see it: reception and offices ask its procedure and make it leave.
class IZoneClient {
public:
    virtual ~IZoneClient() = default;
    // The client's procedure type ("TRAFFIC", ... or the season's own).
    virtual const std::string& ProcedureType() const = 0;
    // The client leaves the room that holds it: not processed any more, its zone freed, its machine told to go.
    virtual void DeassociateAndDispose() = 0;
};

} // namespace Tamsel::Brovan::Zones
