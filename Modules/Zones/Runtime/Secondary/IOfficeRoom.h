#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Tamsel::Brovan::Procedures {
class ProcedureModel;
}

namespace Tamsel::Brovan::Zones {

class BrovanZoneModel;
class IZoneClient;

// An office as the procedures, clients, lawyers and documents reach it: its row, level and id (the model), its
// procedure type, the procedure and client it serves and the documents brought for it.
class IOfficeRoom {
public:
    virtual ~IOfficeRoom() = default;
    virtual const BrovanZoneModel& OfficeModel() const = 0;
    // The row's procedure type.
    virtual const std::string& ProcedureType() const = 0;
    // Null while no procedure is worked.
    virtual const Procedures::ProcedureModel* CurrentProcedure() const = 0;
    // Null while no client is served.
    virtual IZoneClient* Client() const = 0;
    // The office serves this client (marked as being processed), as when it sat down.
    virtual void AssociateClient(IZoneClient& client) = 0;
    // The documents in the office's storage, by document id.
    virtual const std::map<std::string, std::int32_t>& StoredDocuments() const = 0;
};

} // namespace Tamsel::Brovan::Zones
