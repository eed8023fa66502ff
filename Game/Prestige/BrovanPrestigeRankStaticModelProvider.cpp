#include "Game/Prestige/BrovanPrestigeRankStaticModelProvider.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Prestige {

BrovanPrestigeRankStaticModelProvider::BrovanPrestigeRankStaticModelProvider(Platform::DI::DiContainer& container)
    : BrovanPrestigeRankStaticModelProvider(container.Resolve<BrovanGameStaticModel>()) {}

const BrovanPrestigeRankStaticModelProvider::Rows&
BrovanPrestigeRankStaticModelProvider::GetAllPrestigeRankStaticModel() const {
    return staticModel.PrestigeRanks();
}

std::shared_ptr<Brovan::Prestige::PrestigeRankStaticModel>
BrovanPrestigeRankStaticModelProvider::GetPrestigeRankStaticModel(const std::string& id) const {
    return staticModel.GetPrestigeRank(id);
}

} // namespace Tamsel::Brovan::Game::Prestige
