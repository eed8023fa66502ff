#pragma once

#include "packages/away/Runtime/Secondary/IAwaySimulatorService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::TimedJobs {
class ITimedJobsSystem;
}

namespace Tamsel::Brovan::Game::Away {

// The offline simulation, as far as the systems built so far go: the timed jobs run once through the whole
// time away (a job that reaches its duration finishes as in play). Nothing is earned yet.
class BrovanAwaySimulatorService : public Tamsel::Away::IAwaySimulatorService {
public:
    explicit BrovanAwaySimulatorService(TimedJobs::ITimedJobsSystem& timedJobs) : timedJobs(timedJobs) {}
    explicit BrovanAwaySimulatorService(Platform::DI::DiContainer& container);

    std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> SimulateGame(std::int32_t seconds) override;

private:
    TimedJobs::ITimedJobsSystem& timedJobs;
};

} // namespace Tamsel::Brovan::Game::Away
