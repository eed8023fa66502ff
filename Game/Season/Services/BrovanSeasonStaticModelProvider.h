/*
 * Gives the season module access to season rows without making it depend on the game's static
 * model. Rows are handed out as shared pointers to const, so callers can keep them but not change
 * them through these pointers.
 */
#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonStaticModelProvider.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Season {

// The game data's "seasons" sheet, without the rows marked for the server's tests.
class BrovanSeasonStaticModelProvider : public Brovan::Season::ISeasonStaticModelProvider {
public:
    explicit BrovanSeasonStaticModelProvider(const BrovanGameStaticModel& staticModel) : staticModel(staticModel) {}
    explicit BrovanSeasonStaticModelProvider(Platform::DI::DiContainer& container);

    std::vector<std::shared_ptr<const Brovan::Season::SeasonStaticModel>> GetAllStaticModels() const override;
    std::shared_ptr<const Brovan::Season::SeasonStaticModel> Find(const std::string& id) const override;

private:
    // A reference, not a copy, so the static model has to outlive this provider.
    const BrovanGameStaticModel& staticModel;
};

} // namespace Tamsel::Brovan::Game::Season
