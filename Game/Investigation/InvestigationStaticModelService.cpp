/*
 * Copies the game data's investigation rows out of their id-keyed collection into a plain list.
 */
#include "Game/Investigation/InvestigationStaticModelService.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Investigation {

InvestigationStaticModelService::InvestigationStaticModelService(Platform::DI::DiContainer& container)
    : InvestigationStaticModelService(container.Resolve<BrovanGameStaticModel>()) {}

std::vector<std::shared_ptr<const Brovan::Investigation::InvestigationStaticModel>>
InvestigationStaticModelService::GetStaticModels() const {
    std::vector<std::shared_ptr<const Brovan::Investigation::InvestigationStaticModel>> rows;
    rows.reserve(staticModel.Investigations().size());
    // The pointers are copied, not the rows: the list shares ownership with the game data, so a
    // row stays valid for as long as a caller holds it.
    for (const auto& [id, row] : staticModel.Investigations()) rows.push_back(row);
    return rows;
}

} // namespace Tamsel::Brovan::Game::Investigation
