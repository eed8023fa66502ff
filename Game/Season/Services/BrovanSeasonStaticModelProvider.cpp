/*
 * Reads season rows out of the game's static data. The full listing filters them, while a lookup
 * by id passes straight through to the data.
 */
#include "Game/Season/Services/BrovanSeasonStaticModelProvider.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Season {

BrovanSeasonStaticModelProvider::BrovanSeasonStaticModelProvider(Platform::DI::DiContainer& container)
    : BrovanSeasonStaticModelProvider(container.Resolve<BrovanGameStaticModel>()) {}

std::vector<std::shared_ptr<const Brovan::Season::SeasonStaticModel>>
BrovanSeasonStaticModelProvider::GetAllStaticModels() const {
    std::vector<std::shared_ptr<const Brovan::Season::SeasonStaticModel>> rows;
    // Null rows are skipped as well. The list is built anew on each call, but its pointers share
    // the rows instead of copying them.
    for (const auto& [id, row] : staticModel.Seasons())
        if (row && !row->serverTestSeason) rows.push_back(row);
    return rows;
}

std::shared_ptr<const Brovan::Season::SeasonStaticModel> BrovanSeasonStaticModelProvider::Find(
    const std::string& id) const {
    return staticModel.GetSeason(id);
}

} // namespace Tamsel::Brovan::Game::Season
