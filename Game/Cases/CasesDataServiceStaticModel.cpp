/*
 * Serves the cases module's existence checks and row lookups from the game data, keeping no rows
 * of its own.
 */
#include "Game/Cases/CasesDataServiceStaticModel.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Cases {

// Hands the resolved game data to the other constructor, which binds the reference.
CasesDataServiceStaticModel::CasesDataServiceStaticModel(Platform::DI::DiContainer& container)
    : CasesDataServiceStaticModel(container.Resolve<BrovanGameStaticModel>()) {}

// Being a key of the map is enough here; the row itself is not fetched.
bool CasesDataServiceStaticModel::ExistsCase(const std::string& id) const { return gameData.Cases().contains(id); }

bool CasesDataServiceStaticModel::ExistsClue(const std::string& id) const { return gameData.Clues().contains(id); }

std::shared_ptr<const Brovan::Cases::CaseStaticModel> CasesDataServiceStaticModel::GetCaseStaticModel(
    const std::string& id) const {
    return gameData.GetCase(id);
}

std::shared_ptr<const Brovan::Cases::CaseElementStaticModel> CasesDataServiceStaticModel::GetCaseElementStaticModel(
    const std::string& id) const {
    return gameData.GetCaseElement(id);
}

} // namespace Tamsel::Brovan::Game::Cases
