#pragma once

#include "Modules/Prestige/Runtime/Secondary/IPrestigeRankStaticModelProvider.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Prestige {

// The game data's "prestigeRanks" sheet.
class BrovanPrestigeRankStaticModelProvider : public Brovan::Prestige::IPrestigeRankStaticModelProvider {
public:
    explicit BrovanPrestigeRankStaticModelProvider(const BrovanGameStaticModel& staticModel)
        : staticModel(staticModel) {}
    explicit BrovanPrestigeRankStaticModelProvider(Platform::DI::DiContainer& container);

    const Rows& GetAllPrestigeRankStaticModel() const override;
    std::shared_ptr<Brovan::Prestige::PrestigeRankStaticModel> GetPrestigeRankStaticModel(
        const std::string& id) const override;

private:
    const BrovanGameStaticModel& staticModel;
};

} // namespace Tamsel::Brovan::Game::Prestige
