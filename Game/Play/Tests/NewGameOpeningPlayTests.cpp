// A new game's opening tapped through the composed game's menus (seeded, frames stepped): the staff hired, the
// draft's cheapest candidate placed in the office, the HUD back on top for the next tap; a button under another
// element stops it with what lay on top.

#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Game/Employees/UIEmployeesAdapter.h"
#include "Game/LawyerDraft/ILawyerHiringSystem.h"
#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Game/Play/NewGameOpening.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Play {
namespace {

using Platform::UI::UITree;
using Testing::PlayTest;

constexpr const char* OFFICE = "TRAFFIC_OFFICE_01";
// A room a new firm can afford to build.
constexpr const char* TO_BUILD = "RECEPTION_BOOTH_02";

class NewGameOpeningPlay : public ::testing::Test {
protected:
    // Seed 1's draft puts a cheaper candidate behind the first: the opening swipes to it.
    void SetUp() override {
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        game = play.game();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(NewGameOpening::IsNewGame(*game));
    }

    double Money() { return game->Resolve<Currency::ICurrencyService>().MoneyController()->GetAmount(); }
    Zones::OfficeRoomController& Office() {
        return dynamic_cast<Zones::OfficeRoomController&>(*game->Resolve<Tamsel::Zones::IZonesSystem>().Find(OFFICE));
    }
    bool Tapped(const NewGameOpening::Result& result, const std::string& tap) {
        return std::find(result.taps.begin(), result.taps.end(), tap) != result.taps.end();
    }

    PlayTest play{{.seed = 1}};
    Platform::DI::DiContainer* game = nullptr;
};

TEST_F(NewGameOpeningPlay, TheTapsHireTheStaffPlaceTheCheapestCandidateAndLeaveTheHudForTheBuild) {
    auto& staff = game->Resolve<Employees::UIEmployeesAdapter>();
    // The places the built rooms have, and what filling them costs: the figures the opening gave before it tapped.
    int places = 0;
    double hireCosts = 0.0;
    for (const std::string& type : staff.GetEmployeeTypes()) {
        places += staff.GetMaxEmployeesByType(type);
        hireCosts += staff.GetMaxEmployeesByType(type) * staff.GetEmployeeTypeHireCost(type);
    }
    ASSERT_EQ(places, 3) << "the demo firm's receptionist, paralegal and courier";
    const auto& draft = game->Resolve<Lawyers::LawyerDraftSystem>().DraftCandidates();
    const auto& hiring = game->Resolve<Lawyers::ILawyerHiringSystem>();
    std::size_t cheapest = 0;
    for (std::size_t i = 1; i < draft.size(); ++i)
        if (hiring.GetIdealSalaryForCandidate(*draft[i]) < hiring.GetIdealSalaryForCandidate(*draft[cheapest]))
            cheapest = i;
    ASSERT_GT(cheapest, 0u) << "the seed's draft puts the cheapest behind the first page";
    Lawyers::LawyerController& expected = draft[cheapest]->Candidate();
    const double ideal = hiring.GetIdealSalaryForCandidate(*draft[cheapest]);
    const double step = game->Resolve<Lawyers::UILawyerAdapter>().GetLawyerSalaryOfferIncrement(*draft[cheapest]);
    const double before = Money();

    const NewGameOpening::Result opening = NewGameOpening::Play(play.world(), *game);
    ASSERT_EQ(opening.failure, "");
    EXPECT_TRUE(opening.played);
    EXPECT_EQ(opening.employeesHired, places);
    EXPECT_EQ(opening.lawyersPlaced, 1);
    EXPECT_EQ(opening.lawyersFromDraft, 1);
    EXPECT_EQ(static_cast<int>(game->Resolve<Brovan::Employees::EmployeesSystem>()
                                   .Find([](const Brovan::Employees::EmployeeController&) { return true; })
                                   .size()),
              places);
    EXPECT_DOUBLE_EQ(before - Money(), hireCosts) << "the hires paid, nothing else";
    EXPECT_EQ(Office().Lawyer(), static_cast<Brovan::Zones::IOfficeLawyer*>(&expected));
    EXPECT_GE(expected.GetSalary(), ideal) << "the offer raised to the ideal salary, never refused";
    EXPECT_LT(expected.GetSalary(), ideal + step) << "and no step further";
    EXPECT_FALSE(NewGameOpening::IsNewGame(*game));

    for (const char* tap : {"Canvas/UI/MainMenu/bottomContent/employeesButton: tapped employeesButton",
                            "Canvas/UI/Menus/EmployeesMenu/content/closeButton: tapped closeButton",
                            "Canvas/UI/MainMenu/bottomContent/lawyersButton: tapped lawyersButton",
                            "Canvas/UI/Menus/LawyerDraftMenu/content/hireSubMenu/draftOfferParent/offerInProgress/"
                            "makeOfferButton: tapped makeOfferButton",
                            "zone:TRAFFIC_OFFICE_01: opened Canvas/UI/Menus/OfficeRoomMenu",
                            "Canvas/UI/Menus/OfficeRoomMenu/content/closeButton: tapped closeButton"})
        EXPECT_TRUE(Tapped(opening, tap)) << tap;
    EXPECT_EQ(std::count_if(opening.taps.begin(), opening.taps.end(),
                            [](const std::string& tap) { return tap.find("/HireButton_") != std::string::npos; }),
              places);
    EXPECT_TRUE(std::any_of(opening.taps.begin(), opening.taps.end(), [](const std::string& tap) {
        return tap.find(": swiped, dragged") != std::string::npos;
    })) << "the draft's page scroll turned to the cheapest";
    for (const char* menu : {"EmployeesMenu", "LawyerDraftMenu", "OfficeRoomMenu", "AssignLawyerMenu"})
        EXPECT_FALSE(UITree::IsShown(play.world(), std::string("Canvas/UI/Menus/") + menu)) << menu;
    ASSERT_TRUE(UITree::IsShown(play.world(), "Canvas/UI/MainMenu")) << "the HUD is back";

    // The next taps, a new player's build, reach the city and its build menu.
    std::string why;
    const auto room = NewGameOpening::ZoneTapPoint(*game, TO_BUILD, why);
    ASSERT_TRUE(room) << why;
    UITree::TapAt(play.world(), *room);
    play.Run(30);
    const double beforeBuild = Money();
    EXPECT_EQ(UITree::Tap(play.world(), "Canvas/UI/Menus/BuildMenu/content/buildButton").ToString(),
              "tapped buildButton");
    play.Run(30);
    Tamsel::Zones::ZoneController& built = *game->Resolve<Tamsel::Zones::IZonesSystem>().Find(TO_BUILD);
    EXPECT_TRUE(built.HasBuild() && built.Build().IsBuilding());
    EXPECT_LT(Money(), beforeBuild) << "the build paid its level";
}

TEST_F(NewGameOpeningPlay, AButtonUnderABackdropStopsTheOpeningWithWhatLayOnTop) {
    Platform::Engine::SceneObject& backdrop = play.world().CreateObject("Backdrop");
    auto& canvas = backdrop.AddComponent<Platform::UI::Canvas>();
    canvas.sortingLayerName = "UI";
    canvas.sortingOrder = 1000;
    backdrop.AddComponent<Platform::UI::GraphicRaycaster>();
    backdrop.AddComponent<Platform::UI::Image>();
    play.Run(2);
    const double before = Money();

    const NewGameOpening::Result opening = NewGameOpening::Play(play.world(), *game);
    EXPECT_TRUE(opening.played);
    EXPECT_EQ(opening.failure, "Canvas/UI/MainMenu/bottomContent/employeesButton: blocked by Backdrop");
    EXPECT_TRUE(opening.taps.empty());
    EXPECT_EQ(opening.employeesHired, 0);
    EXPECT_EQ(opening.lawyersPlaced, 0);
    EXPECT_TRUE(NewGameOpening::IsNewGame(*game)) << "nobody hired";
    EXPECT_DOUBLE_EQ(Money(), before);
}

// A reply from the server can restart the game while the opening taps (the session taken by another device):
// the opening stops there and touches nothing of the game that went.
TEST_F(NewGameOpeningPlay, ARestartUnderTheTapsStopsTheOpening) {
    bool asked = false;
    const int listener = Platform::Engine::Log::AddListener([&](const Platform::Engine::LogMessage& line) {
        if (asked || line.message.find("Added menu EmployeesMenu") == std::string::npos) return;
        asked = true;
        play.project().Resolve<Core::RestartManager>().Restart();
    });
    const NewGameOpening::Result opening = NewGameOpening::Play(play.world(), *game);
    Platform::Engine::Log::RemoveListener(listener);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(opening.interrupted);
    EXPECT_EQ(opening.failure, "") << "no tap missed";
    // The restart begins under the employees button's tap: nothing is tapped once it has.
    ASSERT_LE(opening.taps.size(), 1u);
    for (const std::string& tap : opening.taps)
        EXPECT_EQ(tap, "Canvas/UI/MainMenu/bottomContent/employeesButton: tapped employeesButton");
    EXPECT_EQ(opening.employeesHired, 0);
    EXPECT_EQ(opening.lawyersPlaced, 0);
    EXPECT_TRUE(play.RunUntilInGame()) << "the game plays again";
}

} // namespace
} // namespace Tamsel::Brovan::Game::Play
