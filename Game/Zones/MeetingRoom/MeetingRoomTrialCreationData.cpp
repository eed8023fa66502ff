/*
 * Gives a trial access to the room's case and passes the verdict and the staging of characters
 * back to the room. The case is asked for anew at each call, so a cancelled one yields null or an
 * empty icon name.
 */
#include "Game/Zones/MeetingRoom/MeetingRoomTrialCreationData.h"

#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/Zones/MeetingRoom/MeetingRoomController.h"

namespace Tamsel::Brovan::Game::Zones {

Brovan::Cases::CaseController* MeetingRoomTrialCreationData::GetCaseController() {
    Cases::BrovanSpecialCaseController* assigned = meetingRoom.AssignedCase();
    return assigned ? assigned->Case.get() : nullptr;
}

void MeetingRoomTrialCreationData::EndTrial(bool guilty) { meetingRoom.EndTrial(guilty); }

void MeetingRoomTrialCreationData::SetUpTrialCharacters() { meetingRoom.SetUpTrialCharacters(); }

std::string MeetingRoomTrialCreationData::GetClientIcon() {
    Cases::BrovanSpecialCaseController* assigned = meetingRoom.AssignedCase();
    return assigned ? assigned->ClientIconName() : std::string();
}

} // namespace Tamsel::Brovan::Game::Zones
