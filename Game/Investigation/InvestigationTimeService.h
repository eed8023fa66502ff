/*
 * Puts the game's time provider behind the investigation module's clock port, so the module does
 * not depend on the game's type.
 */
#pragma once

#include "Modules/Investigation/Runtime/Secondary/IInvestigationTimeService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::Utils {
class ITimeProvider;
}

namespace Tamsel::Brovan::Game::Investigation {

// The server clock.
class InvestigationTimeService : public Brovan::Investigation::IInvestigationTimeService {
public:
    explicit InvestigationTimeService(const Core::Game::Utils::ITimeProvider& serverClock) : serverClock(serverClock) {}
    explicit InvestigationTimeService(Platform::DI::DiContainer& container);

    std::int64_t CurrentTimestamp() const override;

private:
    // Borrowed: the provider must outlive this service. It is asked on each call, so a correction
    // to the clock shows at once.
    const Core::Game::Utils::ITimeProvider& serverClock;
};

} // namespace Tamsel::Brovan::Game::Investigation
