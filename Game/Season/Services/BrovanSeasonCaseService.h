#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonCaseService.h"

#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
}
namespace Tamsel::Brovan::Game::Cases {
class BrovanCasesSystem;
class BrovanSpecialCaseController;
} // namespace Tamsel::Brovan::Game::Cases
namespace Tamsel::Brovan::Game::Zones {
class MeetingRoomController;
}

namespace Tamsel::Brovan::Game::Season {

// The season's case: the special case of the first meeting room the zones hold, built or not (the firm has one).
class BrovanSeasonCaseService : public Brovan::Season::ISeasonCaseService {
public:
    BrovanSeasonCaseService(const Tamsel::Zones::IZonesSystem& zones, Cases::BrovanCasesSystem& cases)
        : zones(zones), cases(cases) {}
    explicit BrovanSeasonCaseService(Platform::DI::DiContainer& container);

    // Without a meeting room no case is made (its client would be left in the city); a missing room or case
    // is logged.
    void CreateCase(const std::string& caseId) override;
    // Null without a room or a case.
    Cases::BrovanSpecialCaseController* GetActiveCase() const;
    bool IsCaseActive() const { return GetActiveCase() != nullptr; }
    // The room holds a case and it is won.
    bool IsActiveCaseCompleted() const;
    // False without a room; else whether none of the case's revealed clues left to investigate has that id.
    bool IsClueInvestigated(const std::string& clueId) const;
    void InvestigateClue(const std::string& clueId);
    // The case of that row, not assigned; null (logged by the cases system) when none can be made.
    std::unique_ptr<Cases::BrovanSpecialCaseController> CreateSpecialCase(const std::string& specialCaseId);
    // The first meeting room, built or not; null without one.
    Zones::MeetingRoomController* MeetingRoom() const;

private:
    const Tamsel::Zones::IZonesSystem& zones;
    Cases::BrovanCasesSystem& cases;
};

} // namespace Tamsel::Brovan::Game::Season
