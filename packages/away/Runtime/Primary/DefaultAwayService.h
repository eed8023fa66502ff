#pragma once

#include "packages/away/Runtime/Primary/IAwayService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::Utils {
class ITimeProvider;
}

namespace Tamsel::Away {

class IAwayTimeService;

// Stand-in until the offline simulation lands: the time away is real (the clock's time minus the port's
// start), but nothing is simulated over it, so it earns nothing.
class DefaultAwayService : public IAwayService {
public:
    DefaultAwayService(const Core::Game::Utils::ITimeProvider& clock, const IAwayTimeService& awayTime)
        : clock(clock), awayTime(awayTime) {}
    explicit DefaultAwayService(Platform::DI::DiContainer& container);

    std::int32_t CalculateRealTimeAway() const override;
    std::shared_ptr<const IAwaySimulationResult> SimulateGame(std::int32_t seconds) override;

private:
    const Core::Game::Utils::ITimeProvider& clock;
    const IAwayTimeService& awayTime;
};

} // namespace Tamsel::Away
