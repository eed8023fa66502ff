/*
 * Reaches the season's case through the meeting room, which is looked up again on every call, so
 * no pointer to a room or a case is kept here. Creating a case hands its ownership to the room;
 * the queries then read whatever case the room holds at that moment.
 */
#include "Game/Season/Services/BrovanSeasonCaseService.h"

#include "Game/Cases/BrovanCasesSystem.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/Zones/MeetingRoom/BrovanZoneSpecialCaseSubController.h"
#include "Game/Zones/MeetingRoom/MeetingRoomController.h"
#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Season {

namespace {

constexpr const char* ASSIGN_FAILED = "#MeetingRoomShortcuts failed to assign {0} to {1}";

} // namespace

BrovanSeasonCaseService::BrovanSeasonCaseService(Platform::DI::DiContainer& container)
    : BrovanSeasonCaseService(container.Resolve<Tamsel::Zones::IZonesSystem>(),
                              container.Resolve<Cases::BrovanCasesSystem>()) {}

Zones::MeetingRoomController* BrovanSeasonCaseService::MeetingRoom() const {
    return zones.FindFirst<Zones::MeetingRoomController>([](const Zones::MeetingRoomController&) { return true; });
}

void BrovanSeasonCaseService::CreateCase(const std::string& caseId) {
    Zones::MeetingRoomController* room = MeetingRoom();
    // The room is tested first, so the cases system is not asked for a case that would have no
    // owner.
    std::unique_ptr<Cases::BrovanSpecialCaseController> made = room ? cases.CreateSpecialCase(caseId) : nullptr;
    if (!made) {
        // Both failures end here, and the second placeholder tells them apart: the room's id when
        // the case could not be made, "no room" when the room is missing.
        Platform::Engine::Log::Error(
            Platform::FillPlaceholders(ASSIGN_FAILED, {caseId, room ? room->Model().id : std::string("no room")}));
        return;
    }
    room->AssignCase(std::move(made));
}

Cases::BrovanSpecialCaseController* BrovanSeasonCaseService::GetActiveCase() const {
    const Zones::MeetingRoomController* room = MeetingRoom();
    return room ? room->AssignedCase() : nullptr;
}

bool BrovanSeasonCaseService::IsActiveCaseCompleted() const {
    const Cases::BrovanSpecialCaseController* active = GetActiveCase();
    return active && active->Model().Completed;
}

bool BrovanSeasonCaseService::IsClueInvestigated(const std::string& clueId) const {
    const Zones::MeetingRoomController* room = MeetingRoom();
    if (!room) return false;
    const Cases::BrovanSpecialCaseController* active = room->AssignedCase();
    // A room without a case answers true, unlike a missing room, so callers cannot take true as
    // proof that a case exists.
    if (!active) return true;
    for (const auto& clue : active->Model().UnInvestigatedElements())
        if (clue && clue->Id() == clueId) return false;
    // An id the case does not know also ends here and counts as investigated.
    return true;
}

void BrovanSeasonCaseService::InvestigateClue(const std::string& clueId) {
    if (IsClueInvestigated(clueId)) return;
    // The room is tested again because a missing room makes the check above answer false, which
    // lets the call through to this line.
    if (Zones::MeetingRoomController* room = MeetingRoom(); room && room->Case())
        room->Case()->InvestigateClueInstantly(clueId);
}

std::unique_ptr<Cases::BrovanSpecialCaseController> BrovanSeasonCaseService::CreateSpecialCase(
    const std::string& specialCaseId) {
    return cases.CreateSpecialCase(specialCaseId);
}

} // namespace Tamsel::Brovan::Game::Season
