#pragma once

#include "packages/away/Runtime/Primary/IAwayService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::Utils {
class ITimeProvider;
}

namespace Tamsel::Away {

class IAwaySimulatorService;
class IAwayTimeService;

// Stand-in until the away feature lands: the time away is real (the clock's time minus the port's start), and
// the game's simulator is asked what it did over it.
class DefaultAwayService : public IAwayService {
public:
    DefaultAwayService(const Core::Game::Utils::ITimeProvider& clock, const IAwayTimeService& awayTime,
                       IAwaySimulatorService& simulator)
        : clock(clock), awayTime(awayTime), simulator(simulator) {}
    explicit DefaultAwayService(Platform::DI::DiContainer& container);

    std::int32_t CalculateRealTimeAway() const override;
    std::shared_ptr<const IAwaySimulationResult> SimulateGame(std::int32_t seconds) override;

private:
    const Core::Game::Utils::ITimeProvider& clock;
    const IAwayTimeService& awayTime;
    IAwaySimulatorService& simulator;
};

} // namespace Tamsel::Away
