/*
 * Passes the time provider's reading on as the investigations' current timestamp.
 */
#include "Game/Investigation/InvestigationTimeService.h"

#include "Core/Game/Utils/ITimeProvider.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Investigation {

InvestigationTimeService::InvestigationTimeService(Platform::DI::DiContainer& container)
    : InvestigationTimeService(container.Resolve<Core::Game::Utils::ITimeProvider>()) {}

// The provider counts in 32 bits; the value is widened to the port's 64.
std::int64_t InvestigationTimeService::CurrentTimestamp() const { return serverClock.Time(); }

} // namespace Tamsel::Brovan::Game::Investigation
