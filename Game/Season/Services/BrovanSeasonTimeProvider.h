/*
 * Adapts the server time controller to the season module's time port, so season code can ask for
 * the time without knowing the server classes.
 */
#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonTimeProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core {
class ServerTimeController;
}

namespace Tamsel::Brovan::Game::Season {

// The server clock.
class BrovanSeasonTimeProvider : public Brovan::Season::ISeasonTimeProvider {
public:
    explicit BrovanSeasonTimeProvider(const Core::ServerTimeController& serverTime) : serverTime(serverTime) {}
    explicit BrovanSeasonTimeProvider(Platform::DI::DiContainer& container);

    std::int32_t GetCurrentTimestamp() const override;

private:
    // Not owned: the controller must outlive this provider.
    const Core::ServerTimeController& serverTime;
};

} // namespace Tamsel::Brovan::Game::Season
