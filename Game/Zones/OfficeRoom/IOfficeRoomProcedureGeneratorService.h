#pragma once

#include <memory>

namespace Tamsel::Brovan::Procedures {
class ProcedureModel;
struct ProcedurePersistentModel;
} // namespace Tamsel::Brovan::Procedures

namespace Tamsel::Brovan::Game::Zones {

class OfficeRoomController;

// Makes an office's procedures: a new one for the client who sat down, or the saved one.
class IOfficeRoomProcedureGeneratorService {
public:
    virtual ~IOfficeRoomProcedureGeneratorService() = default;
    virtual std::unique_ptr<Brovan::Procedures::ProcedureModel> CreateProcedure(const OfficeRoomController& office) = 0;
    virtual std::unique_ptr<Brovan::Procedures::ProcedureModel> GenerateFromPersistent(
        const Brovan::Procedures::ProcedurePersistentModel& record) = 0;
};

} // namespace Tamsel::Brovan::Game::Zones
