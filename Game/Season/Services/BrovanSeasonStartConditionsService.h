#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonStartConditionsService.h"

#include <cstdint>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
}
namespace Tamsel::Brovan::Season {
class ISeasonsSystem;
class ISeasonTimeProvider;
} // namespace Tamsel::Brovan::Season
namespace Tamsel::Brovan::Session {
class ISessionService;
}

namespace Tamsel::Brovan::Game::Season {

// A season not stamped yet starts once the player has played its days (the remote A/B list), its room has its
// level and, after a season completed in this run, its whole server days have passed since that one's end.
class BrovanSeasonStartConditionsService : public Brovan::Season::ISeasonStartConditionsService {
public:
    struct Collaborators {
        const Session::ISessionService& session;
        const Tamsel::Zones::IZonesSystem& zones;
        const Brovan::Season::ISeasonTimeProvider& time;
    };

    // The seasons system is looked up when first asked: it makes the seasons that this service is given to.
    BrovanSeasonStartConditionsService(Collaborators collaborators, Platform::DI::DiContainer* container);
    explicit BrovanSeasonStartConditionsService(Platform::DI::DiContainer& container);

    // A season stamped already, even in this second, does not start again.
    bool CanStartSeason(const Brovan::Season::SeasonController& season) const override;

    bool HasPlayedEnoughDays(const Brovan::Season::SeasonController& season) const;
    // No room is asked for, or it stands at its level; a room the firm does not have holds the season back.
    bool HasRequiredZoneLevel(const Brovan::Season::SeasonController& season) const;
    bool HasPassedDaysSinceLastSeason(const Brovan::Season::SeasonController& season) const;

    // Whole server days: seconds / 86400.
    static std::int64_t Day(std::int64_t seconds);

private:
    const Brovan::Season::ISeasonsSystem* Seasons() const;

    Collaborators c;
    Platform::DI::DiContainer* container;
    mutable const Brovan::Season::ISeasonsSystem* seasons = nullptr;
};

} // namespace Tamsel::Brovan::Game::Season
