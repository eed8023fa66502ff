/*
 * Works out the time away from the time port in 64-bit arithmetic, caps it by the port's limit,
 * and hands the simulation to the simulator port.
 */
#include "packages/away/Runtime/Primary/AwayService.h"

#include "packages/away/Runtime/Secondary/IAwaySimulatorService.h"
#include "packages/away/Runtime/Secondary/IAwayTimeService.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>
#include <limits>

namespace Tamsel::Away {

AwayService::AwayService(Platform::DI::DiContainer& container)
    : AwayService(container.Resolve<IAwayTimeService>(), container.Resolve<IAwaySimulatorService>()) {}

std::int32_t AwayService::CalculateRealTimeAway() const {
    // In 64 bits: two 32-bit times far apart would overflow.
    const std::int64_t away = std::int64_t{awayTime.GetCurrentTime()} - awayTime.CalculateTimeAwayStartTime();
    // Saturates instead of wrapping: a current time of 2000000000 and a start of -2000000000
    // differ by 4000000000, which is returned as 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(away, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t AwayService::CalculateLimitedTimeAway() const {
    // Only the upper side is capped: 5000 seconds against a limit of 3600 give 3600, while a
    // negative time stays negative.
    return std::min(CalculateRealTimeAway(), CalculateTimeAwayLimit());
}

std::int32_t AwayService::CalculateTimeAwayLimit() const { return awayTime.CalculateTimeAwayLimit(); }

std::shared_ptr<IAwaySimulationResult> AwayService::SimulateGame(std::int32_t seconds) {
    return simulator.SimulateGame(seconds);
}

} // namespace Tamsel::Away
