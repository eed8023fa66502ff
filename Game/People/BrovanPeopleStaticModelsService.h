#pragma once

#include "packages/people/Runtime/Secondary/IPeopleStaticModelsService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::People {

// The people rows of the game data's sheet "people".
class BrovanPeopleStaticModelsService : public Tamsel::People::IPeopleStaticModelsService {
public:
    // Without game data there are no rows.
    explicit BrovanPeopleStaticModelsService(const BrovanGameStaticModel* gameData) : gameData(gameData) {}
    explicit BrovanPeopleStaticModelsService(Platform::DI::DiContainer& container);

    const Tamsel::People::PeopleStaticModel* FindPeopleStaticModel(std::string_view id) const override;

private:
    const BrovanGameStaticModel* gameData;
};

} // namespace Tamsel::Brovan::Game::People
