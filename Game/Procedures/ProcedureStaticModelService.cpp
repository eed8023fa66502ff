/*
 * Searches the game data's procedure rows for the first one that a caller's filter accepts.
 */
#include "Game/Procedures/ProcedureStaticModelService.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Procedures {

ProcedureStaticModelService::ProcedureStaticModelService(Platform::DI::DiContainer& container)
    : ProcedureStaticModelService(container.Resolve<BrovanGameStaticModel>()) {}

std::shared_ptr<const Brovan::Procedures::ProcedureStaticModel> ProcedureStaticModelService::Find(
    const Filter& filter) const {
    // Empty rows are skipped before the filter sees them. When several rows match, the map's order
    // decides.
    for (const auto& [id, row] : gameData.Procedures())
        if (row && filter(*row)) return row;
    return nullptr;
}

} // namespace Tamsel::Brovan::Game::Procedures
