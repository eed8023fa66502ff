#pragma once

#include "Modules/Procedures/Runtime/Primary/IProcedureGeneratorService.h"

#include <cstdint>
#include <map>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
}

namespace Tamsel::Brovan::Procedures {

class IProcedureGeneratorBonusService;
class IProcedureLevelService;
class IProcedureStaticModelService;
struct ProcedureStaticModel;

// Draws the documents a procedure requires, each between its minimum and maximum, lowered by the bonuses (a
// document lowered to nothing is not required) or waived altogether.
class ProcedureGeneratorService : public IProcedureGeneratorService {
public:
    struct Collaborators {
        const IProcedureStaticModelService& rows;
        IProcedureGeneratorBonusService& bonuses;
        // Held for the procedures' level; nothing asks it yet.
        const IProcedureLevelService* level;
        Platform::Engine::Random& random;
    };

    explicit ProcedureGeneratorService(Collaborators collaborators) : c(collaborators) {}
    explicit ProcedureGeneratorService(Platform::DI::DiContainer& container);

    std::unique_ptr<ProcedureModel> Generate(const std::string& procedureId, const std::string& zoneId,
                                             const std::string& procedureType) override;
    std::unique_ptr<ProcedureModel> GenerateFromPersistent(const ProcedurePersistentModel& record) override;

    std::map<std::string, std::int32_t> GetRequisites(const ProcedureStaticModel* row, const std::string& zoneId,
                                                      const std::string& procedureType);

private:
    std::shared_ptr<const ProcedureStaticModel> FindRow(const std::string& id) const;

    Collaborators c;
};

} // namespace Tamsel::Brovan::Procedures
