/*
 * Measures the time away as the game clock's time minus the start given by the time port, and
 * passes the simulation on to the simulator port.
 */
#include "packages/away/Runtime/Primary/DefaultAwayService.h"

#include "Core/Game/Utils/ITimeProvider.h"
#include "packages/away/Runtime/Secondary/IAwaySimulatorService.h"
#include "packages/away/Runtime/Secondary/IAwayTimeService.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>
#include <limits>

namespace Tamsel::Away {

// Resolves the three dependencies and delegates to the other constructor, which keeps them as
// references.
DefaultAwayService::DefaultAwayService(Platform::DI::DiContainer& container)
    : DefaultAwayService(container.Resolve<Core::Game::Utils::ITimeProvider>(), container.Resolve<IAwayTimeService>(),
                         container.Resolve<IAwaySimulatorService>()) {}

std::int32_t DefaultAwayService::CalculateRealTimeAway() const {
    // Widened before subtracting, so the difference itself cannot overflow; the clamp below then
    // brings it into the 32-bit range, where 3000000000 becomes 2147483647.
    const std::int64_t away = std::int64_t{clock.Time()} - awayTime.CalculateTimeAwayStartTime();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(away, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::shared_ptr<const IAwaySimulationResult> DefaultAwayService::SimulateGame(std::int32_t seconds) {
    return simulator.SimulateGame(seconds);
}

} // namespace Tamsel::Away
