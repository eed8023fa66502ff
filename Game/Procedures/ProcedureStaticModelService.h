/*
 * Gives the procedures module a filtered lookup over the game data, so it needs no knowledge of
 * how the rows are stored.
 */
#pragma once

#include "Modules/Procedures/Runtime/Secondary/IProcedureStaticModelService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Procedures {

// The procedure rows of the game data.
class ProcedureStaticModelService : public Brovan::Procedures::IProcedureStaticModelService {
public:
    explicit ProcedureStaticModelService(const BrovanGameStaticModel& gameData) : gameData(gameData) {}
    explicit ProcedureStaticModelService(Platform::DI::DiContainer& container);

    std::shared_ptr<const Brovan::Procedures::ProcedureStaticModel> Find(const Filter& filter) const override;

private:
    // Not a copy: the game data must outlive this service, and each search reads its current rows.
    const BrovanGameStaticModel& gameData;
};

} // namespace Tamsel::Brovan::Game::Procedures
