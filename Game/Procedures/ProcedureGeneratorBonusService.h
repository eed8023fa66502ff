#pragma once

#include "Modules/Procedures/Runtime/Secondary/IProcedureGeneratorBonusService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
}
namespace Tamsel::Brovan::Season {
class ISeasonProceduresFeature;
}
namespace Tamsel::Brovan::Skills {
class ISkillService;
}
namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}

namespace Tamsel::Brovan::Game::Procedures {

// A procedure without documents by the skill or by the room's chance, and fewer documents by the bonuses; a
// seasonal procedure leaves the office improvements' term out.
class ProcedureGeneratorBonusService : public Brovan::Procedures::IProcedureGeneratorBonusService {
public:
    struct Collaborators {
        const Bonuses::BrovanBonusesService& bonuses;
        const Skills::ISkillService& skills;
        const Season::ISeasonProceduresFeature& season;
        Platform::Engine::Random& random;
    };

    explicit ProcedureGeneratorBonusService(Collaborators collaborators) : c(collaborators) {}
    explicit ProcedureGeneratorBonusService(Platform::DI::DiContainer& container);

    bool CheckNoRequisitesProcedure(const std::string& zoneId, const std::string& procedureType) override;
    std::int32_t GetLessDocumentAmount(const std::string& documentId, const std::string& zoneId,
                                       const std::string& procedureType) override;

private:
    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Procedures
