#pragma once

#include "Game/Zones/OfficeRoom/IOfficeRoomProcedureGeneratorService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Procedures {
class IProcedureGeneratorService;
}
namespace Tamsel::Brovan::Season {
class ISeasonProceduresFeature;
}

namespace Tamsel::Brovan::Game::Zones {

// An office's procedure is its row's procedure at its level and of its type, or the season's own while it serves a
// client of the season's type.
class BrovanOfficeRoomProcedureGeneratorService : public IOfficeRoomProcedureGeneratorService {
public:
    BrovanOfficeRoomProcedureGeneratorService(Brovan::Procedures::IProcedureGeneratorService& generator,
                                              const Brovan::Season::ISeasonProceduresFeature* season)
        : generator(generator), season(season) {}
    explicit BrovanOfficeRoomProcedureGeneratorService(Platform::DI::DiContainer& container);

    std::unique_ptr<Brovan::Procedures::ProcedureModel> CreateProcedure(const OfficeRoomController& office) override;
    std::unique_ptr<Brovan::Procedures::ProcedureModel> GenerateFromPersistent(
        const Brovan::Procedures::ProcedurePersistentModel& record) override;

private:
    Brovan::Procedures::IProcedureGeneratorService& generator;
    const Brovan::Season::ISeasonProceduresFeature* season;
};

} // namespace Tamsel::Brovan::Game::Zones
