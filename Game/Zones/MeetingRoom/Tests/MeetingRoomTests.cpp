/*
 * Exercises a meeting room from hiring its partner to the final verdict, mostly through the real
 * controller with recording clients, saves and events around it. Each room test starts with its
 * own Firm, refreshes the room so that the partner is hired, assigns "SPC_01_A" and investigates
 * until a trial is possible. The recorders are then compared as whole lists, so an extra save or
 * event fails a test as surely as a missing one. The last test leaves the firm out and checks the
 * case events listener against a container of its own.
 */
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/Cases/Ports/ICaseClientsService.h"
#include "Game/Employees/Tests/StaffFirm.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/Trial/Ports/ITrialMenus.h"
#include "Game/Zones/BrovanZonesEventsListenerProxy.h"
#include "Game/Zones/DefaultZoneMenus.h"
#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"
#include "Game/Zones/MeetingRoom/BrovanZoneCaseBubbleSubController.h"
#include "Game/Zones/MeetingRoom/BrovanZoneCaseEventsListener.h"
#include "Game/Zones/MeetingRoom/BrovanZoneSpecialCaseSubController.h"
#include "Game/Zones/MeetingRoom/CaseBubblesViewPool.h"
#include "Game/Zones/MeetingRoom/MeetingRoomController.h"
#include "Game/Zones/MeetingRoom/MeetingRoomInstaller.h"
#include "Game/Zones/MeetingRoom/MeetingRoomPersistentModel.h"
#include "Game/Zones/MeetingRoom/MeetingRoomTrialCreationData.h"
#include "Game/Zones/MeetingRoom/Tests/MeetingRoomFirm.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonsSystem.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Zones;
using Tamsel::Brovan::Cases::eTRIAL_PHASE;
using namespace Tamsel::Brovan::Game::Zones::Testing;
using STATE = CaseBubbleView::STATE;

// Walks one room through three bubble states: a lawyer is wanted, nothing is shown while clues are
// missing, and court is offered once the clues are in. Money is the one thing changed between the
// two refreshes, so the hire is down to it.
TEST(MeetingRoom, ItHiresItsPartnerOnceItCanAndItsBubbleAsksForWhatTheRoomNeeds) {
    Firm firm;
    firm.money.amount = 10;
    MeetingRoomController& room = firm.Room();
    room.RefreshZoneLogic();
    EXPECT_FALSE(room.HasEmployee()) << "the partner cannot be afforded";
    EXPECT_EQ(firm.Bubble(room), STATE::LAWYER);

    firm.money.amount = 1000;
    room.RefreshZoneLogic();
    ASSERT_TRUE(room.HasEmployee());
    ASSERT_TRUE(room.AssignCaseFromId("SPC_01_A"));
    // One entry exactly: assigning a case saves once, and that save is forced.
    EXPECT_EQ(firm.saves.saves, Strings{"forced"});
    EXPECT_EQ(firm.events.heard, Strings{"case created"});
    // Gives the world time to put the old bubble away; the state is checked after these steps, not
    // right after assigning.
    firm.people.world.Run(20);
    EXPECT_EQ(room.Bubble()->CurrentBubble(), nullptr) << "hidden while the case is not ready";

    firm.Ready(room);
    EXPECT_TRUE(room.CanGoToTrial());
    EXPECT_EQ(firm.Bubble(room), STATE::COURT);
    firm.people.world.Run(20);
    ASSERT_NE(room.Bubble()->CurrentBubble(), nullptr);
    EXPECT_TRUE(room.Bubble()->CurrentBubble()->gameObject().activeSelf());
    EXPECT_TRUE(firm.people.world.Find("Common/OfficeRoomBubblesViews")) << "the pool's container";

    const std::size_t investigated = room.AssignedCase()->Model().GetCasesInvestigated();
    // A seventh step on top of the six already made: the count must stay where it was, because the
    // clues of the last trial are not open before the first verdict.
    room.Case()->InvestigateInstantly();
    EXPECT_EQ(room.AssignedCase()->Model().GetCasesInvestigated(), investigated) << "ready: nothing more to do";
}

// The argument of EndTrial is the guilty verdict, so true is a lost trial and false a won one.
// Both trials are lost once and then won, to show that a loss can be tried again without new
// clues.
TEST(MeetingRoom, TheVerdictMovesTheCaseOnOnlyWhenTheTrialIsWon) {
    Firm firm;
    MeetingRoomController& room = firm.Room();
    room.RefreshZoneLogic();
    room.GoToTrial();
    EXPECT_TRUE(firm.saves.saves.empty()) << "no case, no trial";
    ASSERT_TRUE(room.AssignCaseFromId("SPC_01_A"));
    // Drops the forced save made by the assignment, so that any entry found afterwards would come
    // from GoToTrial.
    firm.saves.saves.clear();
    room.GoToTrial();
    EXPECT_TRUE(firm.saves.saves.empty()) << "a case that is not ready does not go to court";

    firm.Ready(room);
    // Set before the verdicts so that the last check can show the room's flags are cleared by the
    // time its case is finished.
    firm.flags.SetFlag("MEETING_ROOM_01", "SEEN");
    MeetingRoomTrialCreationData trial(room);
    EXPECT_EQ(trial.GetCaseController(), room.AssignedCase()->Case.get());
    trial.EndTrial(true);
    EXPECT_EQ(room.AssignedCase()->Phase(), eTRIAL_PHASE::FIRST) << "lost: nothing changes";
    trial.EndTrial(false);
    EXPECT_EQ(room.AssignedCase()->Phase(), eTRIAL_PHASE::LAST);
    EXPECT_FALSE(room.HasFinishedCurrentCase());
    EXPECT_FALSE(room.CanGoToTrial()) << "the last trial wants its own clues";
    // Ten clues less the six already used leaves four for the last trial.
    for (int i = 0; i < 4; ++i) room.Case()->InvestigateInstantly();
    ASSERT_TRUE(room.CanGoToTrial());
    trial.EndTrial(true);
    EXPECT_FALSE(room.HasFinishedCurrentCase());
    trial.EndTrial(false);
    EXPECT_TRUE(room.HasFinishedCurrentCase());
    EXPECT_NE(room.AssignedCase(), nullptr) << "it stays as a completed case";
    // One "case completed" for two won trials: winning the first one moves the phase on but does
    // not complete the case.
    EXPECT_EQ(firm.events.heard, (Strings{"case created", "case completed"}));
    EXPECT_FALSE(firm.flags.GetFlag("MEETING_ROOM_01", "SEEN"));
}

// A start menu that stays up until the test lets it go; the trial data each showing was given.
struct HeldStartMenus : Tamsel::Brovan::Game::Trial::ITrialMenus {
    Platform::Async::Task<> ShowStartMenu(Tamsel::Brovan::Trial::ITrialCreationData& data) override {
        shown.push_back(&data);
        // A new source for each showing, since the previous one may already have its result;
        // SetResult then releases the latest showing.
        held = Platform::Async::TaskCompletionSource<>();
        return held.GetTask();
    }
    void ShowArgumentMenu(Tamsel::Brovan::Cases::CaseController&,
                          std::shared_ptr<Tamsel::Brovan::Cases::CaseElementModel>,
                          Tamsel::Brovan::Trial::ITrialPlayerSelection&, bool) override {}
    void ShowEndMenu(Tamsel::Brovan::Trial::ITrialCreationData&, float) override {}
    std::vector<Tamsel::Brovan::Trial::ITrialCreationData*> shown;
    Platform::Async::TaskCompletionSource<> held;
};

// A double tap, or the room's menu while its trial runs: the trial holds the room's case and trial data, so a
// second trial waits for the first one's verdict.
TEST(MeetingRoom, ASecondGoToTrialIsRefusedUntilTheFirstTrialHasItsVerdict) {
    Firm firm;
    HeldStartMenus menus;
    // Bound before the room is made, so the room can find these menus when it goes to trial.
    firm.t.zones.container.Bind<Tamsel::Brovan::Game::Trial::ITrialMenus>().FromInstance(menus);
    MeetingRoomController& room = firm.Room();
    room.RefreshZoneLogic();
    ASSERT_TRUE(room.AssignCaseFromId("SPC_01_A"));
    firm.Ready(room);
    // Clears the assignment's forced save, which leaves the list to the trials alone.
    firm.saves.saves.clear();

    room.GoToTrial();
    ASSERT_EQ(menus.shown.size(), 1u);
    EXPECT_TRUE(room.IsTrialUnderWay());
    Platform::Engine::LogCapture logs;
    room.GoToTrial();
    EXPECT_EQ(menus.shown.size(), 1u) << "the trial under way is not started again";
    // Still a single plain save after two calls: the refused one stops before saving.
    EXPECT_EQ(firm.saves.saves, Strings{"plain"});
    EXPECT_TRUE(logs.Contains("is under way", Platform::Engine::LogType::Warning));
    const auto* tried = room.AssignedCase();
    room.AssignCaseFromId("SPC_01_A");
    EXPECT_EQ(room.AssignedCase(), tried) << "no case is assigned over the one at trial";
    EXPECT_TRUE(logs.Contains("no other case is assigned now", Platform::Engine::LogType::Warning));
    // The refused assignment had already made its own client. The room's client is number 1, so
    // the one sent away is number 2.
    EXPECT_EQ(firm.clients.events, Strings{"2 DISPOSE"}) << "the case refused leaves with its client";

    // Lets the start menu close and gives the waiting code two steps to go on before the verdict
    // arrives.
    menus.held.SetResult();
    firm.people.world.Run(2);
    // A lost trial keeps the case ready in its first phase, so the room can go to court again at
    // once with no further clues.
    menus.shown.front()->EndTrial(true);
    EXPECT_FALSE(room.IsTrialUnderWay());
    room.GoToTrial();
    ASSERT_EQ(menus.shown.size(), 2u);
    // Compares addresses: the room hands the same trial data object to both showings.
    EXPECT_EQ(menus.shown[1], menus.shown[0]) << "one trial data for the room's trials";
}

// The seasons feature assigns a new case over a completed one: the old one's client leaves the city.
TEST(MeetingRoom, ACaseAssignedOverACompletedOneDisposesItAndItsClient) {
    Firm firm;
    MeetingRoomController& room = firm.Room();
    room.RefreshZoneLogic();
    ASSERT_TRUE(room.AssignCaseFromId("SPC_01_A"));
    firm.Ready(room);
    // Wins the first trial after six clues, then the last one after the remaining four, which
    // leaves a completed case in the room.
    room.EndTrial(false);
    for (int i = 0; i < 4; ++i) room.Case()->InvestigateInstantly();
    room.EndTrial(false);
    ASSERT_TRUE(room.HasFinishedCurrentCase());
    // Completing a case does not send its client away, so the DISPOSE seen below can only come
    // from the new assignment.
    ASSERT_TRUE(firm.clients.events.empty());

    ASSERT_TRUE(room.AssignCaseFromId("SPC_01_A"));
    EXPECT_EQ(firm.clients.events, Strings{"1 DISPOSE"});
    EXPECT_FALSE(room.HasFinishedCurrentCase()) << "the new case";
}

// Saves a room between its two trials and loads the record into a second sub-controller, so phase,
// clue count and client are compared with values other than the starting ones.
TEST(MeetingRoom, ItsRecordKeepsTheCaseAndALoadBringsCaseAndClientBack) {
    Firm firm;
    MeetingRoomController& room = firm.Room();
    room.RefreshZoneLogic();
    auto empty = room.GeneratePersistentModel();
    EXPECT_FALSE(dynamic_cast<MeetingRoomPersistentModel&>(*empty).specialCase.assignedCase.has_value());

    ASSERT_TRUE(room.AssignCaseFromId("SPC_01_A"));
    firm.Ready(room);
    room.EndTrial(false);
    auto saved = room.GeneratePersistentModel();
    // Refers into saved, which must stay alive while record is in use.
    const auto& record = dynamic_cast<MeetingRoomPersistentModel&>(*saved);
    ASSERT_TRUE(record.specialCase.assignedCase.has_value());
    EXPECT_EQ(record.specialCase.assignedCase->caseData.staticId, "SPC_01_A");

    // Built directly on the firm's container instead of through the zones, which tests loading on
    // its own while the first room still holds its case.
    BrovanZoneSpecialCaseSubController restored("MEETING_ROOM_02", &firm.t.zones.container);
    restored.LoadPersistentData(record.specialCase);
    ASSERT_NE(restored.AssignedCase(), nullptr);
    EXPECT_EQ(restored.AssignedCase()->Phase(), eTRIAL_PHASE::LAST);
    EXPECT_EQ(restored.AssignedCase()->Model().GetCasesInvestigated(), 6u);
    // Client 1 was made by the assignment and client 2 by the load.
    EXPECT_EQ(firm.clients.made, 2) << "the case's client comes back with it";

    BrovanZoneSpecialCaseSubController none("MEETING_ROOM_03", &firm.t.zones.container);
    // An empty record must make neither a case nor a client, so the count stays at 2.
    none.LoadPersistentData(ZoneSpecialCasePersistentModel{});
    EXPECT_EQ(none.AssignedCase(), nullptr);
    EXPECT_EQ(firm.clients.made, 2);

    room.CancelCurrentCase();
    EXPECT_EQ(room.AssignedCase(), nullptr);
    // Cancelling in the first room disposes client 1 and leaves the restored case's client 2
    // alone.
    EXPECT_EQ(firm.clients.events, (Strings{"1 DISPOSE"}));
}

// Sends the same tap twice through the real zone events proxy, before and after a case is
// assigned, so the case alone accounts for the menu.
TEST(MeetingRoom, ATapOpensTheSpecialCaseMenuOnceACaseIsAssigned) {
    Firm firm;
    DefaultZoneMenus menus;
    firm.t.zones.container.Bind<IZoneMenus>().FromInstance(menus);
    BrovanZonesEventsListenerProxy proxy(firm.t.zones.container);
    MeetingRoomController& room = firm.Room();
    room.RefreshZoneLogic();
    proxy.OnZoneClicked(room);
    EXPECT_TRUE(menus.shown.empty());
    ASSERT_TRUE(room.AssignCaseFromId("SPC_01_A"));
    proxy.OnZoneClicked(room);
    EXPECT_EQ(menus.shown, Strings{"menu SPECIAL_CASE MEETING_ROOM_01"});
}

// Runs three season states: under way gives one milestone, post-season gives none and no season
// gives none. The gameplay event is heard in all three.
TEST(MeetingRoomCaseEvents, ACompletedCaseIsAGameplayEventAndAMilestoneOnlyOfASeasonUnderWay) {
    struct Case {
        bool active, postSeason;
        int milestones;
    };
    for (const Case& row : {Case{true, false, 1}, Case{false, true, 0}, Case{false, false, 0}}) {
        Platform::DI::DiContainer container;
        Events events;
        Tamsel::Brovan::Season::Testing::FakeSeasonsSystem seasons;
        seasons.active = row.active;
        seasons.postSeason = row.postSeason;
        BrovanZoneCaseEventsListener listener(container);
        // Bound after the listener is made, as the game's installers may bind them.
        container.Bind<Tamsel::Brovan::Events::IGameplayEventsListener>().FromInstance(events);
        container.Bind<Tamsel::Brovan::Season::ISeasonsSystem>().FromInstance(seasons);
        listener.OnCaseCompleted();
        EXPECT_EQ(events.heard, Strings{"case completed"});
        EXPECT_EQ(seasons.season.milestones, row.milestones) << row.active << row.postSeason;
    }
    // An empty container: the listener must cope with finding neither of its collaborators.
    Platform::DI::DiContainer bare;
    BrovanZoneCaseEventsListener(bare).OnCaseCompleted(); // nothing to tell, nothing fails
}

} // namespace
