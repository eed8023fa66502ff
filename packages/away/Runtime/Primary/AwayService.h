/*
 * Answers questions about the time away by combining two ports, and keeps no time or result of its
 * own, so each query asks the time port afresh.
 */
#pragma once

#include "packages/away/Runtime/Primary/IAwayService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Away {

class IAwaySimulatorService;
class IAwayTimeService;

// The time away from the game's time port, and the game's simulation over it.
class AwayService : public IAwayService {
public:
    // Both ports are kept as references and not owned, so they must outlive the service.
    AwayService(const IAwayTimeService& awayTime, IAwaySimulatorService& simulator)
        : awayTime(awayTime), simulator(simulator) {}
    explicit AwayService(Platform::DI::DiContainer& container);

    void Initialize() override {}
    void Dispose() override {}
    std::int32_t CalculateRealTimeAway() const override;
    std::int32_t CalculateLimitedTimeAway() const override;
    std::int32_t CalculateTimeAwayLimit() const override;
    std::shared_ptr<IAwaySimulationResult> SimulateGame(std::int32_t seconds) override;

private:
    const IAwayTimeService& awayTime;
    // Not const, unlike the time port, because a simulation advances the game's state.
    IAwaySimulatorService& simulator;
};

} // namespace Tamsel::Away
