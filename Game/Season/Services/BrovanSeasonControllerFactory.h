#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonControllerFactory.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Season {

// The game's seasons: each over the game's ports and the player's profile. The ports are looked up when the
// first season is made, since some of them ask the seasons system that this factory serves.
class BrovanSeasonControllerFactory : public Brovan::Season::ISeasonControllerFactory {
public:
    explicit BrovanSeasonControllerFactory(Platform::DI::DiContainer& container) : container(container) {}

    std::unique_ptr<Brovan::Season::SeasonController> Create(
        std::shared_ptr<const Brovan::Season::SeasonStaticModel> row) override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Season
