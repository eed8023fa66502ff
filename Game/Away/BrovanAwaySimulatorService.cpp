#include "Game/Away/BrovanAwaySimulatorService.h"

#include "packages/away/Runtime/Primary/AwaySimulationResult.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Away {

BrovanAwaySimulatorService::BrovanAwaySimulatorService(Platform::DI::DiContainer& container)
    : BrovanAwaySimulatorService(container.Resolve<TimedJobs::ITimedJobsSystem>()) {}

std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> BrovanAwaySimulatorService::SimulateGame(
    std::int32_t seconds) {
    // A clock that went back gives no time away; jobs never run backwards.
    if (seconds > 0) timedJobs.Tick(static_cast<float>(seconds));
    return std::make_shared<Tamsel::Away::AwaySimulationResult>();
}

} // namespace Tamsel::Brovan::Game::Away
