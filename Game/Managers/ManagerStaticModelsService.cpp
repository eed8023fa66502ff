/*
 * Hands the game data's manager rows to the managers package, one by id or all in a new map,
 * reading the data again at each call.
 */
#include "Game/Managers/ManagerStaticModelsService.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Managers {

ManagerStaticModelsService::ManagerStaticModelsService(Platform::DI::DiContainer& container)
    : ManagerStaticModelsService(container.Resolve<BrovanGameStaticModel>()) {}

std::shared_ptr<Tamsel::Managers::ManagerStaticModel> ManagerStaticModelsService::FindManagerStaticModel(
    const std::string& id) const {
    return staticModel.GetManager(id);
}

ManagerStaticModelsService::Rows ManagerStaticModelsService::GetManagerStaticModels() const {
    Rows rows;
    // Ids without a row are left out, so callers meet no null rows; the rows themselves are not
    // cloned.
    for (const auto& [id, row] : staticModel.Managers())
        if (row) rows.insert_or_assign(id, row);
    return rows;
}

} // namespace Tamsel::Brovan::Game::Managers
