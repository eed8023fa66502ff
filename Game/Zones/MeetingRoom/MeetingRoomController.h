#pragma once

#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"
#include "Game/Zones/MeetingRoom/IBrovanZoneBubbleHolder.h"
#include "Modules/Zones/Runtime/Secondary/IMeetingRoomCase.h"
#include "Platform/Routines/Routine.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tamsel::Brovan::Game::Cases {
class BrovanSpecialCaseController;
}

namespace Tamsel::Brovan::Game::Zones {

class BrovanZoneCaseBubbleSubController;
class BrovanZoneSpecialCaseSubController;
class MeetingRoomTrialCreationData;

// The room where the partner works on a special case and from which the case goes to court. The partner is hired
// at every logic refresh that finds none; the bubble asks for a partner, or for a visit to court.
class MeetingRoomController : public BrovanEmployeeZoneController,
                              public IBrovanZoneBubbleHolder,
                              public Brovan::Zones::IMeetingRoomCase {
public:
    static constexpr std::string_view GOTO_TRIAL_EVENT = "GOTO_TRIAL";
    static constexpr std::string_view CASE_COMPLETED = "CASE_COMPLETED";
    static constexpr std::string_view CLIENT_ASSIGNED = "CLIENT_ASSIGNED";

    explicit MeetingRoomController(std::unique_ptr<Tamsel::Zones::ZoneModel> model);
    ~MeetingRoomController() override;

    BrovanZoneSpecialCaseSubController* Case() const { return specialCase.get(); }
    BrovanZoneCaseBubbleSubController* Bubble() const { return bubble.get(); }

    Cases::BrovanSpecialCaseController* AssignedCase() const;
    // Over the case assigned before, which is disposed (its client leaves); refused (logged) while the room's
    // trial is under way.
    void AssignCase(std::unique_ptr<Cases::BrovanSpecialCaseController> assigned);
    // False (logged) when no such case can be made.
    bool AssignCaseFromId(const std::string& specialCaseId);
    // Only for a case that can go to trial: the partner heads to court, the court is staged and the trial
    // starts after its start menu. Refused (logged) while the room's trial is under way, from this call until
    // its verdict (or until the trial could not start): the running trial holds the room's case and data.
    void GoToTrial();
    bool IsTrialUnderWay() const { return trialUnderWay; }
    // The verdict: a lost trial changes nothing; a won first trial moves the case to its last phase, a won last
    // trial completes it.
    void EndTrial(bool guilty);
    bool HasFinishedCurrentCase() const;
    void CancelCurrentCase();
    void SetUpTrialCharacters();

    void Initialize() override;
    void Dispose() override;
    void LoadInternal(const Tamsel::Zones::ZoneSaveModel& record) override;
    void BindViewInternal(Tamsel::Zones::IZoneView& view) override;
    void RefreshZoneLogicInternal() override;
    std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> GeneratePersistentModel() const override;
    void PostLoadInternal(const Brovan::Zones::BrovanZonePersistentModel& record) override;

    bool HasEmployee() const override;
    bool HasCase() const override;
    bool CanGoToTrial() const override;
    bool CanInvestigateSomething() const override { return false; }
    bool ShouldShowFolderAlert() const override { return false; }

    bool HasAssignedCase() const override { return HasCase(); }
    Brovan::People::BrovanPeopleController* AssignedCaseClient() const override;

private:
    Platform::Routines::Routine TravelAndStartTrial();
    void SendToPartner(std::string_view event);
    void Save(bool forced);

    std::unique_ptr<BrovanZoneSpecialCaseSubController> specialCase;
    std::unique_ptr<BrovanZoneCaseBubbleSubController> bubble;
    // Made once: a trial holds it until it has been disposed.
    std::unique_ptr<MeetingRoomTrialCreationData> trialData;
    bool trialUnderWay = false;
};

} // namespace Tamsel::Brovan::Game::Zones
