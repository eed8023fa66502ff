#pragma once

#include "Game/Zones/MeetingRoom/MeetingRoomPersistentModel.h"

#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::Cases {
class BrovanSpecialCaseController;
}

namespace Tamsel::Brovan::Game::Zones {

class BrovanZoneCaseBubbleSubController;

// The special case a zone works on: its investigation, completion, cancelling and save.
class BrovanZoneSpecialCaseSubController {
public:
    BrovanZoneSpecialCaseSubController(std::string zoneId, Platform::DI::DiContainer* container);
    ~BrovanZoneSpecialCaseSubController();
    BrovanZoneSpecialCaseSubController(const BrovanZoneSpecialCaseSubController&) = delete;
    BrovanZoneSpecialCaseSubController& operator=(const BrovanZoneSpecialCaseSubController&) = delete;

    void SetBubble(BrovanZoneCaseBubbleSubController* value) { bubble = value; }

    Cases::BrovanSpecialCaseController* AssignedCase() const { return assignedCase.get(); }
    // Holds the case; one still assigned before is disposed first.
    void AssignCase(std::unique_ptr<Cases::BrovanSpecialCaseController> specialCase);
    void DisposeCurrentCase();
    // False once the case can go to trial; else whether a clue is left to investigate.
    bool CanInvestigate() const;
    void InvestigateInstantly();
    void InvestigateClueInstantly(const std::string& clueId);
    // Counts the win, completes the case (it stays assigned), tells the listeners, clears the zone's flags.
    void CompleteCurrentCase();
    // The case and its client go; the zone's flags are cleared.
    void CancelCurrentCase();
    void LoadPersistentData(const ZoneSpecialCasePersistentModel& record);
    ZoneSpecialCasePersistentModel GeneratePersistentData() const;

private:
    void AfterInvestigation();
    void RefreshBubble();
    void ClearFlags();

    std::string zoneId;
    Platform::DI::DiContainer* container;
    std::unique_ptr<Cases::BrovanSpecialCaseController> assignedCase;
    BrovanZoneCaseBubbleSubController* bubble = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
