/*
 * Lets a trial reach the meeting room that started it through ITrialCreationData, so the trial's
 * questions and its verdict go to that room.
 */
#pragma once

#include "Modules/Trial/Runtime/Secondary/ITrialCreationData.h"

#include <string>

namespace Tamsel::Brovan::Game::Zones {

class MeetingRoomController;

// Links a meeting room to the trial of its case.
class MeetingRoomTrialCreationData : public Brovan::Trial::ITrialCreationData {
public:
    explicit MeetingRoomTrialCreationData(MeetingRoomController& meetingRoom) : meetingRoom(meetingRoom) {}

    Brovan::Cases::CaseController* GetCaseController() override;
    void EndTrial(bool guilty) override;
    void SetUpTrialCharacters() override;
    std::string GetClientIcon() override;
    MeetingRoomController& GetMeetingRoom() const { return meetingRoom; }

private:
    // Held by reference, not owned: the room must outlive this object and any trial using it.
    MeetingRoomController& meetingRoom;
};

} // namespace Tamsel::Brovan::Game::Zones
