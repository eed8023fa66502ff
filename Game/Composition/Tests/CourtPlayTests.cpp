// A special case tried in the composed game over the shipped data and the local game server: the demo city's
// meeting room hires its partner and is given the demo case, its first clues are investigated, and the case goes to
// trial: the court is staged over the city behind the loading screen, the player taps through the trial's screens on
// the canvas by name (a clue and the use button, or the pass), and the court is left again with the city as it was.
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/People/Fsm/CourtPeopleFsm.h"
#include "Game/People/Fsm/PartnerFsm.h"
#include "Game/People/Fsm/SpecialClientFsm.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Game/Travel/BrovanTravelToCourtService.h"
#include "Game/UI/Trial/TrialMenuControllers.h"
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
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Tamsel::Brovan::Game::Testing::PlayTest;
using Clue = std::shared_ptr<Cases::CaseElementModel>;

const std::string Menus = "Canvas/UI/Menus/";

// The part of the driver's dump (as the runner's --dump-ui prints it) that the menu's own canvas draws.
std::string DumpOf(Platform::Engine::World& world, const std::string& menu) {
    std::istringstream lines(Platform::UI::UITree::Dump(world));
    std::string line, part;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (line.rfind("canvas ", 0) == 0) inside = line.rfind("canvas " + Menus + menu + " ", 0) == 0;
        if (inside) part += line + "\n";
    }
    return part;
}

// The screen's dump against its golden file under Game/Composition/Tests/Golden (written anew, and the test
// failed, when BROVAN_UPDATE_GOLDEN is set).
void ExpectGolden(const std::string& name, const std::string& dump) {
    const std::filesystem::path file = std::filesystem::path("Game/Composition/Tests/Golden") / (name + ".txt");
    if (std::getenv("BROVAN_UPDATE_GOLDEN")) {
        std::ofstream(file) << dump;
        ADD_FAILURE() << "wrote " << file;
        return;
    }
    std::ifstream in(file);
    ASSERT_TRUE(in) << "no golden file " << file;
    const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(dump, golden) << name << "'s dump differs from " << file;
}

// The player in court, through the canvas: each turn it taps the lawyer's clue of the prosecutor's clue's id,
// else the first one still usable, then the use button, or with `pass` (or nothing to use) the close button;
// at the verdict it continues. It records each screen it saw ("start", "turn <clue or PASS>: <offered ids>",
// "end <tab>").
struct TappingPlayer {
    explicit TappingPlayer(PlayTest& play, bool pass = false)
        : play(play), argument(play.game()->Resolve<Game::UI::TrialArgumentMenuController>()), pass(pass) {}

    // Plays frames until `done`, answering the screens as they come; false when `limit` frames pass first.
    bool PlayUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            play.Run(1);
            Answer();
        }
        return done();
    }

    void Answer() {
        Platform::Engine::World& world = play.world();
        using Platform::UI::UITree;
        const auto& startMenu = play.game()->Resolve<Game::UI::TrialStartMenu>();
        if (startMenu.IsVisible() && !startMenu.IsTransitioning() && (seen.empty() || seen.back() != "start")) {
            seen.push_back("start");
            // The date is the device's, today.
            std::string dump = DumpOf(world, "TrialStartMenu");
            const std::string today = UITree::TextOf(world, Menus + "TrialStartMenu/card/dateLabel");
            if (const std::size_t at = dump.find('"' + today + '"'); !today.empty() && at != std::string::npos)
                dump.replace(at + 1, today.size(), "<today>");
            dumps.emplace("TrialStartMenu", dump);
        }
        const auto* turnMenu = argument.menu;
        if (argument.IsWaiting() && turnMenu && turnMenu->IsVisible() && !turnMenu->IsTransitioning()) {
            const std::string grid = Menus + "TrialArgumentMenu/content/elementsGridWidget/container/";
            Clue chosen;
            std::string offered;
            for (const auto& widget : turnMenu->elementsGridWidget->Widgets()) {
                const Clue& clue = widget->Clue();
                offered += (offered.empty() ? "" : " ") + clue->Id() + (clue->IsUsable() ? "" : "(used)");
                if (!clue->IsUsable()) continue;
                if (!chosen || (argument.ArgumentClue() && clue->Id() == argument.ArgumentClue()->Id())) chosen = clue;
            }
            seen.push_back("turn " + (argument.ArgumentClue() ? argument.ArgumentClue()->Id() : "PASS") + ": " +
                           offered);
            dumps.emplace("TrialArgumentMenu", DumpOf(world, "TrialArgumentMenu"));
            if (chosen && !pass) {
                EXPECT_FALSE(UITree::Find(world, Menus + "TrialArgumentMenu/content/useButton")
                                 ->GetComponent<Tamsel::Core::UI::ButtonBase>()
                                 ->Interactable())
                    << "nothing selected yet";
                UITree::Tap(world, grid + "ClueButton_" + chosen->Id());
                play.Run(1);
                EXPECT_EQ(UITree::Tap(world, Menus + "TrialArgumentMenu/content/useButton"), UITree::TapResult::Tapped);
            } else {
                // The engine's button reads as not interactable once the menu has begun to hide.
                UITree::Tap(world, Menus + "TrialArgumentMenu/content/closeButton");
            }
            EXPECT_FALSE(argument.IsWaiting()) << "the turn is answered";
        }
        const std::string end = Menus + "TrialEndMenu/content/";
        if (UITree::IsShown(world, Menus + "TrialEndMenu") &&
            !play.game()->Resolve<Game::UI::TrialEndMenu>().IsTransitioning()) {
            for (const char* tab : {"recessTab", "innocentTab", "guiltyTab"})
                if (UITree::IsShown(world, end + tab)) seen.push_back(std::string("end ") + tab);
            dumps.emplace("TrialEndMenu", DumpOf(world, "TrialEndMenu"));
            UITree::Tap(world, end + "closeButton");
        }
    }

    PlayTest& play;
    Game::UI::TrialArgumentMenuController& argument;
    bool pass;
    std::vector<std::string> seen;
    // Each screen's dump the first time it settled.
    std::map<std::string, std::string> dumps;
};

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

    TappingPlayer player(play);
    auto& scenes = Platform::SceneManagement::SceneManager::Of(play.world());
    const std::size_t cityZones = zones.Find([](const Tamsel::Zones::ZoneController&) { return true; }).size();

    room->GoToTrial();
    ASSERT_TRUE(play.RunUntil([&] { return scenes.IsLoaded("Brovan - Court"); }, PlayTest::Frames(10)));
    auto& trials = game.Resolve<Trial::TrialSystem>();
    ASSERT_TRUE(player.PlayUntil([&] { return trials.IsTrialRunning; }, PlayTest::Frames(30)))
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
    ASSERT_TRUE(player.PlayUntil([&] { return !trials.IsTrialRunning && !scenes.IsLoaded("Brovan - Court"); },
                                 PlayTest::Frames(600)));
    ASSERT_FALSE(player.seen.empty());
    EXPECT_EQ(player.seen.front(), "start");
    EXPECT_EQ(player.seen.back(), "end recessTab") << "a first hearing won";
    for (const char* screen : {"TrialStartMenu", "TrialArgumentMenu", "TrialEndMenu"}) {
        ASSERT_TRUE(player.dumps.contains(screen)) << screen;
        ExpectGolden(screen, player.dumps[screen]);
    }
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
    ASSERT_TRUE(player.PlayUntil([&] { return trials.IsTrialRunning; }, PlayTest::Frames(40)));
    ASSERT_TRUE(player.PlayUntil([&] { return !trials.IsTrialRunning && !scenes.IsLoaded("Brovan - Court"); },
                                 PlayTest::Frames(600)));
    EXPECT_EQ(player.seen.back(), "end innocentTab") << "the last hearing won";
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
    TappingPlayer player(play, true);
    auto& trials = game.Resolve<Trial::TrialSystem>();
    auto& scenes = Platform::SceneManagement::SceneManager::Of(play.world());
    room->GoToTrial();
    ASSERT_TRUE(player.PlayUntil([&] { return trials.IsTrialRunning; }, PlayTest::Frames(40)));
    ASSERT_TRUE(player.PlayUntil([&] { return !trials.IsTrialRunning && !scenes.IsLoaded("Brovan - Court"); },
                                 PlayTest::Frames(600)));
    EXPECT_EQ(player.seen.back(), "end guiltyTab") << "every turn passed";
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
