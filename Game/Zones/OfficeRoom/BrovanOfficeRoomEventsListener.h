#pragma once

#include "Game/Zones/OfficeRoom/IOfficeRoomEventsListener.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Events {
class IGameplayEventsListener;
}
namespace Tamsel::Brovan::Season {
class ISeasonProceduresFeature;
}
namespace Tamsel::Brovan::Skills {
class ISkillService;
}
namespace Tamsel::Brovan::Game::Statistics {
class BrovanStatisticsService;
}

namespace Tamsel::Brovan::Game::Zones {

// An office's procedures reach the statistics, the gameplay events, the season's points and the skill that raised
// their reward, under the season's type while the office serves a client of the season's type.
class BrovanOfficeRoomEventsListener : public IOfficeRoomEventsListener {
public:
    // Each may be missing.
    struct Collaborators {
        Statistics::BrovanStatisticsService* statistics = nullptr;
        Brovan::Events::IGameplayEventsListener* gameplay = nullptr;
        Brovan::Season::ISeasonProceduresFeature* season = nullptr;
        const Brovan::Skills::ISkillService* skills = nullptr;
    };

    explicit BrovanOfficeRoomEventsListener(Collaborators collaborators) : c(collaborators) {}
    explicit BrovanOfficeRoomEventsListener(Platform::DI::DiContainer& container);

    void OnOfficeProcedureStarted(const OfficeRoomController& office) override;
    void OnOfficeProcedureFinished(const OfficeRoomController& office) override;

private:
    std::string ProcedureTypeOf(const OfficeRoomController& office) const;

    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Zones
