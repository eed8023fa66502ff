#pragma once

#include <memory>
#include <string>

namespace Tamsel::Brovan::Procedures {

class ProcedureModel;
struct ProcedurePersistentModel;

// Makes an office's procedures: drawn anew for a client, or restored from a save.
class IProcedureGeneratorService {
public:
    virtual ~IProcedureGeneratorService() = default;
    virtual std::unique_ptr<ProcedureModel> Generate(const std::string& procedureId, const std::string& zoneId,
                                                     const std::string& procedureType) = 0;
    // The saved row and requisites; nothing is drawn again.
    virtual std::unique_ptr<ProcedureModel> GenerateFromPersistent(const ProcedurePersistentModel& record) = 0;
};

} // namespace Tamsel::Brovan::Procedures
