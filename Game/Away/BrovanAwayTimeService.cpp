/*
 * Answers the away module's questions about time from the server clock and the save root. Both are
 * read anew at each call, so nothing here goes stale after a save.
 */
#include "Game/Away/BrovanAwayTimeService.h"

#include "Core/Game/Utils/ITimeProvider.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"

#include <limits>

namespace Tamsel::Brovan::Game::Away {

BrovanAwayTimeService::BrovanAwayTimeService(Platform::DI::DiContainer& container)
    : BrovanAwayTimeService(container.Resolve<Core::Game::Utils::ITimeProvider>(),
                            container.Resolve<Save::ISaveService>()) {}

std::int32_t BrovanAwayTimeService::GetCurrentTime() const { return serverClock.Time(); }

std::int32_t BrovanAwayTimeService::CalculateTimeAwayStartTime() const {
    const auto root = saveService.PersistentModelBase();
    // A null root must be caught before its timestamp is read; 0 then stands for the start.
    return root ? root->timestamp : 0;
}

std::int32_t BrovanAwayTimeService::CalculateTimeAwayLimit() const { return std::numeric_limits<std::int32_t>::max(); }

} // namespace Tamsel::Brovan::Game::Away
