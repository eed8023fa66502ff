#pragma once

#include "packages/away/Runtime/Secondary/IAwayTimeService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::Utils {
class ITimeProvider;
}
namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Brovan::Game::Away {

// The time away began when the game was last saved: the save root's timestamp in server seconds (0 for a game
// never saved, and when the save service holds no root), measured against the server clock, without a limit.
class BrovanAwayTimeService : public Tamsel::Away::IAwayTimeService {
public:
    BrovanAwayTimeService(const Core::Game::Utils::ITimeProvider& serverClock, const Save::ISaveService& saveService)
        : serverClock(serverClock), saveService(saveService) {}
    explicit BrovanAwayTimeService(Platform::DI::DiContainer& container);

    std::int32_t GetCurrentTime() const override;
    std::int32_t CalculateTimeAwayStartTime() const override;
    std::int32_t CalculateTimeAwayLimit() const override;
    bool HasUnlimitedTime() const override { return true; }

private:
    const Core::Game::Utils::ITimeProvider& serverClock;
    const Save::ISaveService& saveService;
};

} // namespace Tamsel::Brovan::Game::Away
