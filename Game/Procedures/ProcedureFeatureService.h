#pragma once

#include <cstdint>
#include <map>
#include <string>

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
namespace Tamsel::Brovan::Zones {
class IOfficeRoom;
}
namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}

namespace Tamsel::Brovan::Game::Procedures {

// What an office's procedure takes and pays, and which of its documents are still missing. A seasonal client's
// procedure counts with the season's type and its row's duration and reward, without the lawyer's bonuses; any
// other with the office's type and its level's values.
class ProcedureFeatureService {
public:
    struct Collaborators {
        const Bonuses::BrovanBonusesService& bonuses;
        const Skills::ISkillService& skills;
        const Season::ISeasonProceduresFeature& season;
        Platform::Engine::Random& random;
    };

    explicit ProcedureFeatureService(Collaborators collaborators) : c(collaborators) {}
    explicit ProcedureFeatureService(Platform::DI::DiContainer& container);

    // Seconds; 0 for an instant job, which only a request including the instant chance can draw.
    float GetProcedureDuration(const Brovan::Zones::IOfficeRoom& office, bool includeInstantJobChance);
    float GetProcedureReward(const Brovan::Zones::IOfficeRoom& office) const;
    // Document id to the amount still missing; empty without a procedure.
    std::map<std::string, std::int32_t> GetNeededDocuments(const Brovan::Zones::IOfficeRoom& office) const;
    bool HasAllRequiredDocuments(const Brovan::Zones::IOfficeRoom& office) const;

    bool HasSeasonalProcedure(const Brovan::Zones::IOfficeRoom& office) const;
    std::string GetProcedureType(const Brovan::Zones::IOfficeRoom& office) const;

private:
    bool CheckInstantProcedure(const Brovan::Zones::IOfficeRoom& office, const std::string& procedureType);

    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Procedures
