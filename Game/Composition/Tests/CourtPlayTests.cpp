// A special case tried in the composed game over the shipped data and the local game server: the demo city's
// meeting room hires its partner and is given the demo case, its first clues are investigated, and the case goes to
// trial: the court is staged over the city behind the loading screen, the scripted player answers every turn, and the
// court is left again with the city as it was.
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/People/Fsm/CourtPeopleFsm.h"
#include "Game/People/Fsm/PartnerFsm.h"
#include "Game/People/Fsm/SpecialClientFsm.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Game/Travel/BrovanTravelToCourtService.h"
#include "Game/Trial/Ports/LocalTrialMenus.h"
#include "Game/Zones/MeetingRoom/BrovanZoneCaseBubbleSubController.h"
#include "Game/Zones/MeetingRoom/BrovanZoneSpecialCaseSubController.h"
#include "Game/Zones/MeetingRoom/MeetingRoomController.h"
#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Tamsel::Brovan;
using Tamsel::Brovan::Game::Testing::PlayTest;
using Clue = std::shared_ptr<Cases::CaseElementModel>;

// Answers the prosecutor's clue with the lawyer's clue of the same id, else the first one still usable.
Clue Answer(const Clue& argument, const Game::Trial::LocalTrialMenus::Offered& offered) {
    for (const Clue& clue : offered)
        if (argument && clue->Id() == argument->Id() && clue->IsUsable()) return clue;
    for (const Clue& clue : offered)
        if (clue->IsUsable()) return clue;
    return nullptr;
}

// The root machine on the view of the person a room employs, of the class `Machine` the person's kind has.
template <class Machine>
Machine* MachineOf(const Tamsel::Zones::ZoneController* zone) {
    auto* room = dynamic_cast<const Game::Zones::BrovanEmployeeZoneController*>(zone);
    Tamsel::People::IPeopleView* view =
        room && room->AssociatedEmployee() ? room->AssociatedEmployee()->BaseView() : nullptr;
    return view ? dynamic_cast<Machine*>(view->Fsm()) : nullptr;
}

Game::People::SpecialClientFsm* ClientMachineOf(const Game::Zones::MeetingRoomController& room) {
    Tamsel::People::IPeopleView* view = room.AssignedCaseClient() ? room.AssignedCaseClient()->BaseView() : nullptr;
    return view ? dynamic_cast<Game::People::SpecialClientFsm*>(view->Fsm()) : nullptr;
}

// The city's built meeting room, with its partner and the demo case ready for its first trial.
Game::Zones::MeetingRoomController* ReadyRoom(Tamsel::Zones::IZonesSystem& zones) {
    auto* room = dynamic_cast<Game::Zones::MeetingRoomController*>(zones.Find("MEETING_ROOM_01"));
    if (!room) return nullptr;
    EXPECT_EQ(room->Model().level, 1);
    EXPECT_TRUE(room->HasEmployee()) << "the partner is hired";
    EXPECT_TRUE(room->AssignCaseFromId("SPC_01_A"));
    for (int clue = 0; clue < 6; ++clue) room->Case()->InvestigateInstantly();
    return room;
}

TEST(CourtPlayTest, AReadyCaseIsTriedInACourtOverTheCityAndTheCityStaysAsItWas) {
    PlayTest play;
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer& game = *play.game();
    auto& zones = game.Resolve<Tamsel::Zones::IZonesSystem>();
    Game::Zones::MeetingRoomController* room = ReadyRoom(zones);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->CanGoToTrial());
    ASSERT_NE(room->Bubble()->CurrentBubble(), nullptr) << "the scene's case bubble";
    EXPECT_EQ(room->Bubble()->CurrentBubble()->CurrentState, Game::Zones::CaseBubbleView::STATE::COURT);

    auto& menus = dynamic_cast<Game::Trial::LocalTrialMenus&>(game.Resolve<Game::Trial::ITrialMenus>());
    menus.player = Answer;
    auto& scenes = Platform::SceneManagement::SceneManager::Of(play.world());
    const std::size_t cityZones = zones.Find([](const Tamsel::Zones::ZoneController&) { return true; }).size();

    room->GoToTrial();
    ASSERT_TRUE(play.RunUntil([&] { return scenes.IsLoaded("Brovan - Court"); }, PlayTest::Frames(10)));
    auto& trials = game.Resolve<Trial::TrialSystem>();
    ASSERT_TRUE(play.RunUntil([&] { return trials.IsTrialRunning; }, PlayTest::Frames(30)))
        << "the trial starts after the start menu";
    EXPECT_EQ(zones.Find([](const Tamsel::Zones::ZoneController&) { return true; }).size(), cityZones + 3)
        << "the court's bench and tables";
    namespace People = Game::People;
    auto* partner = MachineOf<People::PartnerFsm>(room);
    ASSERT_NE(partner, nullptr) << "the partner's view carries its kind's machine";
    ASSERT_TRUE(play.RunUntil([&] { return partner->State() == People::ePartnerState::Court; }, PlayTest::Frames(5)))
        << "the partner went to court";
    auto* client = ClientMachineOf(*room);
    ASSERT_NE(client, nullptr) << "the special client's view carries its kind's machine";
    EXPECT_EQ(client->State(), People::eSpecialClientState::Court) << "the client went to court";
    for (const char* bench : {"JUDGE_BENCH_01", "PROSECUTOR_TABLE_01"}) {
        auto* court = MachineOf<People::CourtPeopleFsm>(zones.Find(bench));
        ASSERT_NE(court, nullptr) << bench;
        EXPECT_EQ(court->State(), People::eCourtPeopleState::Court) << bench;
    }
    ASSERT_TRUE(play.RunUntil([&] { return !trials.IsTrialRunning && !scenes.IsLoaded("Brovan - Court"); },
                              PlayTest::Frames(600)));
    EXPECT_EQ(menus.shown.front(), "start");
    EXPECT_EQ(menus.shown.back(), "end not guilty");
    EXPECT_EQ(room->AssignedCase()->Phase(), Cases::eTRIAL_PHASE::LAST) << "a won first trial";
    EXPECT_EQ(zones.Find([](const Tamsel::Zones::ZoneController&) { return true; }).size(), cityZones);
    EXPECT_EQ(game.Resolve<Game::Travel::BrovanTravelToCourtService>().CurrentCourtLoaded(), nullptr);
    ASSERT_TRUE(play.RunUntil([&] { return partner->State() == People::ePartnerState::Rest; }, PlayTest::Frames(5)))
        << "the partner is back in its meeting room";
    EXPECT_EQ(client->State(), People::eSpecialClientState::Case) << "the client is back with its case";

    // The last trial, over the clues of its own: won, it completes the case.
    auto& statistics = game.Resolve<Game::Statistics::BrovanStatisticsService>();
    EXPECT_FALSE(room->CanGoToTrial());
    for (int clue = 0; clue < 4; ++clue) room->Case()->InvestigateInstantly();
    ASSERT_TRUE(room->CanGoToTrial());
    room->GoToTrial();
    ASSERT_TRUE(play.RunUntil([&] { return trials.IsTrialRunning; }, PlayTest::Frames(40)));
    ASSERT_TRUE(play.RunUntil([&] { return !trials.IsTrialRunning && !scenes.IsLoaded("Brovan - Court"); },
                              PlayTest::Frames(600)));
    EXPECT_TRUE(room->HasFinishedCurrentCase());
    EXPECT_EQ(statistics.GetSpecialCasesWon(), 1);
    EXPECT_EQ(zones.Find([](const Tamsel::Zones::ZoneController&) { return true; }).size(), cityZones);
}

TEST(CourtPlayTest, ALostTrialLeavesTheCaseAsItWas) {
    PlayTest play;
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer& game = *play.game();
    Game::Zones::MeetingRoomController* room = ReadyRoom(game.Resolve<Tamsel::Zones::IZonesSystem>());
    ASSERT_NE(room, nullptr);
    auto& menus = dynamic_cast<Game::Trial::LocalTrialMenus&>(game.Resolve<Game::Trial::ITrialMenus>());
    menus.player = [](const Clue&, const Game::Trial::LocalTrialMenus::Offered&) { return Clue(); };
    auto& trials = game.Resolve<Trial::TrialSystem>();
    auto& scenes = Platform::SceneManagement::SceneManager::Of(play.world());
    room->GoToTrial();
    ASSERT_TRUE(play.RunUntil([&] { return trials.IsTrialRunning; }, PlayTest::Frames(40)));
    ASSERT_TRUE(play.RunUntil([&] { return !trials.IsTrialRunning && !scenes.IsLoaded("Brovan - Court"); },
                              PlayTest::Frames(600)));
    EXPECT_EQ(menus.shown.back(), "end guilty") << "every turn passed";
    EXPECT_EQ(room->AssignedCase()->Phase(), Cases::eTRIAL_PHASE::FIRST);
    EXPECT_TRUE(room->CanGoToTrial()) << "ready to try again";
}

TEST(CourtPlayTest, ASecondRunBringsTheAssignedCaseAndItsClientBack) {
    Platform::Testing::TemporaryFolder folder("brovan_court_play");
    std::shared_ptr<Tamsel::Core::Tests::LocalGameServer> server;
    {
        PlayTest play({.folder = folder.path()});
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        server = play.sharedServer();
        auto* room = dynamic_cast<Game::Zones::MeetingRoomController*>(
            play.game()->Resolve<Tamsel::Zones::IZonesSystem>().Find("MEETING_ROOM_01"));
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(room->AssignCaseFromId("SPC_01_A")) << "assigning saves the game, forced";
        ASSERT_TRUE(play.WaitUntil(
            [&] { return play.game()->Resolve<Tamsel::Save::ISaveService>().LastSerializedModelBase() != nullptr; }));
    }
    PlayTest again({.folder = folder.path(), .server = server});
    ASSERT_TRUE(again.Start()) << again.error();
    ASSERT_TRUE(again.RunUntilInGame());
    auto* room = dynamic_cast<Game::Zones::MeetingRoomController*>(
        again.game()->Resolve<Tamsel::Zones::IZonesSystem>().Find("MEETING_ROOM_01"));
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->AssignedCase(), nullptr) << "the case came back";
    EXPECT_EQ(room->AssignedCase()->Phase(), Cases::eTRIAL_PHASE::FIRST);
    EXPECT_FALSE(room->CanGoToTrial()) << "its clues are still to investigate";
    ASSERT_NE(room->AssignedCaseClient(), nullptr) << "and its client";
    EXPECT_NE(ClientMachineOf(*room), nullptr) << "in the world, with its kind's machine";
}

} // namespace
