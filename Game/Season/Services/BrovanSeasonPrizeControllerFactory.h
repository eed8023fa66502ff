#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonPrizeControllerFactory.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Season {

// One controller per prize kind of the game; a kind it does not know gets none, logged.
class BrovanSeasonPrizeControllerFactory : public Brovan::Season::ISeasonPrizeControllerFactory {
public:
    explicit BrovanSeasonPrizeControllerFactory(Platform::DI::DiContainer& container) : container(container) {}
    std::unique_ptr<Brovan::Season::SeasonPrizeController> Create(
        const Brovan::Season::SeasonPrizeModel& prize) override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Season
