// The lawyer draft played on the demo firm as the runner composes it (fixed frame time and seed): the menu opened
// through its controller, its tabs and buttons tapped by name, what it shows read off the canvas.

#include "Game/LawyerDraft/ILawyerHiringSystem.h"
#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/UI/LawyerSystemUIAdapter.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/Lawyers/LawyerDraftMenu.h"
#include "Game/UI/Lawyers/LawyerDraftMenuController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Game::Testing::PlayTest;
using Platform::UI::UITree;

// Scene paths from the canvas root. HIRE, STAFF and OFFER lie below MENU, so renaming an object on
// the way breaks the paths under it too.
constexpr const char* MENU = "Canvas/UI/Menus/LawyerDraftMenu";
constexpr const char* HIRE = "Canvas/UI/Menus/LawyerDraftMenu/content/hireSubMenu";
constexpr const char* STAFF = "Canvas/UI/Menus/LawyerDraftMenu/content/staffSubMenu";
constexpr const char* OFFER = "Canvas/UI/Menus/LawyerDraftMenu/content/hireSubMenu/draftOfferParent/offerInProgress";

// Google Test builds a new fixture for each test, so no hire, offer or watched video carries over
// from one test to the next.
class LawyerDraftPlay : public ::testing::Test {
protected:
    void SetUp() override {
        playing = std::make_unique<PlayTest>(PlayTest::Options{.seed = 3});
        // A fatal failure in SetUp keeps the test body from running, so the tests can use game
        // without checking it.
        ASSERT_TRUE(Play().Start()) << Play().error();
        ASSERT_TRUE(Play().RunUntilInGame());
        game = Play().game();
        ASSERT_NE(game, nullptr);
    }

    PlayTest& Play() { return *playing; }
    LawyerDraftMenu& Menu() { return *UITree::Find(Play().world(), MENU, true)->GetComponent<LawyerDraftMenu>(); }
    Lawyers::LawyersSystem& Lawyers() { return game->Resolve<Lawyers::LawyersSystem>(); }
    Lawyers::LawyerDraftSystem& Draft() { return game->Resolve<Lawyers::LawyerDraftSystem>(); }
    Lawyers::UILawyerAdapter& Adapter() { return game->Resolve<Lawyers::UILawyerAdapter>(); }

    // A null office stands for a draft opened without an office's menu. The run afterwards gives
    // the menu time to open before a test taps or reads it.
    void Open(ILawyerDraftOfficeMenu* office = nullptr) {
        game->Resolve<LawyerDraftMenuController>().Show(office);
        Play().Run(60);
    }
    // The outcome is a word on what happened plus the last name of the path: "tapped staffTab", or
    // "not interactable makeOfferButton" for a button that is off. The game runs on before the
    // return, so the caller reads the canvas after the tap took effect.
    std::string Tap(const std::string& path) {
        const std::string outcome = UITree::Tap(Play().world(), path).ToString();
        Play().Run(30);
        return outcome;
    }
    std::string Text(const std::string& path) { return UITree::TextOf(Play().world(), path); }
    bool Shown(const std::string& path) { return UITree::IsShown(Play().world(), path); }
    // Page i belongs to candidate i of the draft; the tests rely on the two sharing one order.
    std::string Page(int i) {
        return std::string(HIRE) + "/lawyersParent/paginationScroll/content/LawyerPage_" + std::to_string(i);
    }
    Lawyers::LawyerDraftCandidate& Candidate(int i) { return *Draft().DraftCandidates().at(i); }
    std::string StaffLabel() { return Text(std::string(MENU) + "/content/tabs/staffTab/label"); }
    // The expected tab label, built from the live system: two hired lawyers and room for five
    // would read "Staff 2/5".
    std::string Staff() {
        return "Staff " + std::to_string(Lawyers().HiredLawyers().size()) + "/" +
               std::to_string(Lawyers().GetLawyerCapacity());
    }

    std::unique_ptr<PlayTest> playing;
    Platform::DI::DiContainer* game = nullptr;
};

TEST_F(LawyerDraftPlay, TheHudsLawyersButtonOpensTheHireTabWithOnePagePerCandidate) {
    // Both sides are compared as the interface pointer, because a cast to a base class may shift
    // the address of the same object.
    EXPECT_EQ(&game->Resolve<ILawyerDraftMenuController>(),
              static_cast<ILawyerDraftMenuController*>(&game->Resolve<LawyerDraftMenuController>()))
        << "the draft's controller stands for the placeholder";
    EXPECT_EQ(Tap("Canvas/UI/MainMenu/bottomContent/lawyersButton"), "tapped lawyersButton");
    Play().Run(60);
    ASSERT_TRUE(Menu().IsVisible());
    EXPECT_FALSE(UITree::IsShown(Play().world(), "Canvas/UI/MainMenu")) << "the HUD hides behind the draft";
    ASSERT_FALSE(Draft().DraftCandidates().empty());
    EXPECT_TRUE(Shown(HIRE));
    EXPECT_FALSE(Shown(STAFF));
    EXPECT_FALSE(Shown(std::string(HIRE) + "/noLawyersParent"));
    // The expected text is computed at the time of the check, so it follows the hired count and
    // the capacity as they stand.
    EXPECT_EQ(StaffLabel(), Staff());
    EXPECT_EQ(Menu().ShowZoneType(), std::optional<std::string>("LawyerDraft"));

    const int candidates = static_cast<int>(Draft().DraftCandidates().size());
    for (int i = 0; i < candidates; ++i)
        EXPECT_EQ(Text(Page(i) + "/nameLabel"), Candidate(i).Candidate().GetName()) << i;
    EXPECT_TRUE(Shown(Page(0)));
    // The menu opens on the first candidate, and the offer starts at that candidate's base salary.
    EXPECT_EQ(Text(std::string(OFFER) + "/txtOfferValue"),
              Adapter().GetHourlySalaryFormatted(Adapter().GetLawyerBaseSalary(Candidate(0).Candidate())));
    EXPECT_EQ(Text(std::string(HIRE) + "/videosLeftLabel"),
              std::to_string(Draft().LeftRefreshWithVideo()) + "/" + std::to_string(Draft().MaxRefreshWithVideo()));
    // The remaining time runs on, so the fixed part of the label is all that can be compared.
    EXPECT_NE(Text(std::string(HIRE) + "/txtTimeNextDraft").find("New candidates in "), std::string::npos);
}

TEST_F(LawyerDraftPlay, ASwipeTurnsTheHireTabToTheNextCandidateAndSettlesOnItsPage) {
    Open();
    const int candidates = static_cast<int>(Draft().DraftCandidates().size());
    // The swipes need a second page to go to; page 1 is also used to measure the distance between
    // pages.
    ASSERT_GE(candidates, 2) << "the demo draft offers more than one candidate";
    Platform::Engine::SceneObject* view =
        UITree::Find(Play().world(), std::string(HIRE) + "/lawyersParent/paginationScroll");
    ASSERT_NE(view, nullptr);
    // Looks the page up on each call, since the pages move under the view while its centre serves
    // as the fixed mark.
    auto centre = [&](int i) { return UITree::CentreOf(*UITree::Find(Play().world(), Page(i))); };
    // The step from one page to the next, used to turn a drag given in pages into canvas units.
    const glm::vec2 page = centre(1) - centre(0);
    ASSERT_GT(page.x, 0.0f) << "the pages stand side by side";

    struct Case {
        const char* what;
        float pages; // the drag, in pages: a finger moving left turns to the next one
        int selected;
    };
    // The cases build on each other: page 0 to 1, stay on 1, back to 0, stay on 0. A drag of 0.3
    // pages is enough to turn, one of 0.05 is not.
    for (const Case& c : {Case{"a swipe to the next candidate", 0.3f, 1}, Case{"a short drag stays", -0.05f, 1},
                          Case{"a swipe back", -0.3f, 0}, Case{"no page before the first", -0.6f, 0}}) {
        SCOPED_TRACE(c.what);
        const int from = Menu().Hire()->SelectedIndex();
        // The sign flips because a finger moving left brings in the next page: with pages 400
        // apart, 0.3 becomes a drag of -120 and -0.3 one of +120. The drag starts on the page but
        // is taken by the scroll view around it, as the outcome's name shows.
        EXPECT_EQ(UITree::Drag(Play().world(), Page(from), {-page.x * c.pages, 0.0f}).ToString(),
                  "dragged paginationScroll");
        Play().Run(30);
        EXPECT_EQ(Menu().Hire()->SelectedIndex(), c.selected);
        EXPECT_NEAR(centre(c.selected).x, UITree::CentreOf(*view).x, 1.0f) << "the page settles in the middle";
        // The offer panel is shared by the pages, so it must change to the salary of the candidate
        // now selected.
        EXPECT_EQ(Text(std::string(OFFER) + "/txtOfferValue"),
                  Adapter().GetHourlySalaryFormatted(Adapter().GetLawyerBaseSalary(Candidate(c.selected).Candidate())));
    }
}

TEST_F(LawyerDraftPlay, PlusAndMinusStepTheOfferInsideTheValidBandAndStopAtItsEdges) {
    Open();
    LawyerDraftHireSubMenu& hire = *Menu().Hire();
    auto& candidate = Candidate(0);
    const double step = hire.SalaryIncrement();
    // With a step of zero the offer would never reach an edge and the loops below would prove
    // nothing.
    ASSERT_GT(step, 0.0);
    struct Case {
        const char* button;
        double direction;
    };
    // The second case starts where the first stopped, at the top edge, and so walks the whole band
    // down to the bottom.
    for (const Case& c : {Case{"increaseSalaryButton", 1.0}, Case{"reduceSalaryButton", -1.0}}) {
        SCOPED_TRACE(c.button);
        int steps = 0;
        while (Tap(std::string(OFFER) + "/" + c.button) == std::string("tapped ") + c.button && steps < 100) ++steps;
        // The count reaches 100 when the button never goes off, and the loop then ends with this
        // check failing instead of hanging.
        EXPECT_LT(steps, 100) << "the band has an edge";
        EXPECT_EQ(Tap(std::string(OFFER) + "/" + c.button), std::string("not interactable ") + c.button);
        // True when the adapter too refuses one more step in this direction, so the button's state
        // and the adapter's rule are held against each other at the edge.
        const bool inside = c.direction > 0 ? !Adapter().CanIncreaseCurrentSalaryOffer(candidate, hire.CurrentSalary())
                                            : !Adapter().CanReduceCurrentSalaryOffer(candidate, hire.CurrentSalary());
        EXPECT_TRUE(inside) << "stops where one more step would leave the band";
        EXPECT_EQ(Text(std::string(OFFER) + "/txtOfferValue"),
                  Adapter().GetHourlySalaryFormatted(hire.CurrentSalary()));
        // The probability is worked out from the salary on offer, so it has to follow the steps
        // just as the amount does.
        EXPECT_EQ(Text(std::string(OFFER) + "/txtOfferProbabilty"),
                  Adapter().GetHireProbabilityText(hire.CurrentSalary(), candidate));
    }
}

TEST_F(LawyerDraftPlay, AnOfferIsMadeOnceAndItsOutcomeStaysOnThatCandidatesPage) {
    Open();
    // Counted before the offer, so that the check at the end measures this one hire alone.
    const std::size_t hired = Lawyers().HiredLawyers().size();
    // The highest offer of the band.
    while (Tap(std::string(OFFER) + "/increaseSalaryButton") == "tapped increaseSalaryButton") {
    }
    // The loop above does its work in its condition and ends when the button goes off at the upper
    // edge, so this offer is the band's highest.
    EXPECT_EQ(Tap(std::string(OFFER) + "/makeOfferButton"), "tapped makeOfferButton");
    auto& candidate = Candidate(0);
    ASSERT_TRUE(candidate.OfferReceived());
    // The outcome is read from the candidate and then compared with what the menu shows: one of
    // the two result panels, never both.
    const bool accepted = candidate.Hired();
    EXPECT_TRUE(accepted) << "the top of the band is at least the ideal salary";
    EXPECT_EQ(Shown(std::string(HIRE) + "/draftOfferParent/offerAccepted"), accepted);
    EXPECT_EQ(Shown(std::string(HIRE) + "/draftOfferParent/offerRefused"), !accepted);
    EXPECT_FALSE(Shown(OFFER)) << "no second offer";
    // An accepted offer must add exactly one lawyer to the firm, a refused one none.
    EXPECT_EQ(Lawyers().HiredLawyers().size(), hired + (accepted ? 1 : 0));
    EXPECT_EQ(StaffLabel(), Staff());
}

TEST_F(LawyerDraftPlay, TheStaffTabNamesItsCardsAndTheirActionsRebuildIt) {
    // Two of the draft's candidates join the firm, the first into an office.
    auto& hiring = game->Resolve<Lawyers::ILawyerHiringSystem>();
    ASSERT_GE(Draft().DraftCandidates().size(), 2u);
    Lawyers::LawyerController& inOffice = Candidate(0).Candidate();
    Lawyers::LawyerController& free = Candidate(1).Candidate();
    // Hired straight through the system at a fixed salary, so the test does not depend on whether
    // an offer is accepted.
    hiring.Hire(Candidate(0), 100.0);
    hiring.Hire(Candidate(1), 100.0);
    // The cast gives null when the zone found is not a lawyer's office, which the next check
    // catches.
    auto* office = dynamic_cast<Brovan::Zones::ILawyerOffice*>(
        game->Resolve<Tamsel::Zones::IZonesSystem>().Find("TRAFFIC_OFFICE_01"));
    ASSERT_NE(office, nullptr);
    // Comes after the hire: the first lawyer then counts as assigned, the second stays without an
    // office.
    game->Resolve<Lawyers::LawyerSystemUIAdapter>().AssignLawyerToOfficeRoom(*office, inOffice);
    // Exactly two also shows that the firm had no lawyers of its own, so the card indexes below
    // are known.
    ASSERT_EQ(Lawyers().HiredLawyers().size(), 2u);

    Open();
    EXPECT_EQ(StaffLabel(), Staff());
    EXPECT_EQ(Tap(std::string(MENU) + "/content/tabs/staffTab"), "tapped staffTab");
    Play().Run(30);
    ASSERT_TRUE(Shown(STAFF));
    EXPECT_FALSE(Shown(HIRE));
    const std::string assigned = std::string(STAFF) + "/gridAssigned/AssignedLawyerWidget_0";
    const std::string unassigned = std::string(STAFF) + "/gridUnassigned/UnassignedLawyerWidget_";
    struct Card {
        std::string path;
        std::string name;
        std::string action;
    };
    // The action follows from the grid: a lawyer in an office can be removed from it, one without
    // an office can be fired.
    for (const Card& card :
         {Card{assigned, inOffice.GetName(), "Remove"}, Card{unassigned + "0", free.GetName(), "Fire"}}) {
        SCOPED_TRACE(card.path);
        ASSERT_TRUE(Shown(card.path));
        EXPECT_EQ(Text(card.path + "/nameLabel"), card.name);
        EXPECT_EQ(Text(card.path + "/actionButton/actionLabel"), card.action);
    }
    EXPECT_EQ(Text(assigned + "/officeLabel"), "TRAFFIC_OFFICE_01");
    // Both grids hold a card at this point, so neither of the empty notices may show.
    EXPECT_FALSE(Shown(std::string(STAFF) + "/emptyWith"));
    EXPECT_FALSE(Shown(std::string(STAFF) + "/emptyWithout"));

    // Remove: the card moves to the lawyers without an office.
    EXPECT_EQ(Tap(assigned + "/actionButton"), "tapped actionButton");
    // The link runs both ways, from lawyer to office and back, and both ends must be cleared.
    EXPECT_EQ(inOffice.Office(), nullptr);
    EXPECT_EQ(office->Lawyer(), nullptr);
    EXPECT_FALSE(Shown(assigned));
    // The removed lawyer joins the free one, so the grid without offices now reaches index 1 while
    // the other one is empty.
    EXPECT_TRUE(Shown(unassigned + "1"));
    EXPECT_TRUE(Shown(std::string(STAFF) + "/emptyWith"));

    // Fire asks first; a return keeps the lawyer, a confirmation fires it and the tab and label follow.
    const std::string popup = "Canvas/UI/Menus/BinaryChoicePopup";
    // The card at index 0 is expected to be the first entry of the hired lawyers; its id is noted
    // now because the entry is gone after the firing.
    const std::int32_t firstId = Lawyers().HiredLawyers().begin()->first;
    EXPECT_EQ(Tap(unassigned + "0/actionButton"), "tapped actionButton");
    ASSERT_TRUE(Shown(popup));
    // The tap opened the question and nothing more: both lawyers are still there until the answer.
    EXPECT_EQ(Lawyers().HiredLawyers().size(), 2u);
    EXPECT_EQ(Tap(popup + "/content/rejectButton"), "tapped rejectButton");
    Play().Run(30);
    EXPECT_EQ(Lawyers().HiredLawyers().size(), 2u);
    EXPECT_EQ(Tap(unassigned + "0/actionButton"), "tapped actionButton");
    EXPECT_EQ(Tap(popup + "/content/confirmButton"), "tapped confirmButton");
    Play().Run(60);
    ASSERT_EQ(Lawyers().HiredLawyers().size(), 1u);
    EXPECT_EQ(Lawyers().HiredLawyers().count(firstId), 0u) << "the card's own lawyer went";
    // The remaining lawyer moves up to index 0, so the card at index 1 has to disappear.
    EXPECT_TRUE(Shown(unassigned + "0"));
    EXPECT_FALSE(Shown(unassigned + "1"));
    EXPECT_EQ(StaffLabel(), Staff());
}

// The office menu that opened the draft.
struct FakeOfficeMenu : ILawyerDraftOfficeMenu {
    Brovan::Zones::ILawyerOffice* Office() override { return office; }
    // Counts the calls, so a hire that told the office's menu can be told apart from an offer that
    // was turned away.
    void TryRefresh() override { ++refreshes; }
    Brovan::Zones::ILawyerOffice* office = nullptr;
    int refreshes = 0;
};

TEST_F(LawyerDraftPlay, AHireFromAnOfficesMenuGoesIntoThatOfficeAndAFullFirmShowsThePopupInstead) {
    FakeOfficeMenu officeMenu;
    officeMenu.office = dynamic_cast<Brovan::Zones::ILawyerOffice*>(
        game->Resolve<Tamsel::Zones::IZonesSystem>().Find("TRAFFIC_OFFICE_01"));
    ASSERT_NE(officeMenu.office, nullptr);
    // Opened on behalf of the office, so the hire below should end up in it without a separate
    // assignment.
    Open(&officeMenu);
    while (Tap(std::string(OFFER) + "/increaseSalaryButton") == "tapped increaseSalaryButton") {
    }
    EXPECT_EQ(Tap(std::string(OFFER) + "/makeOfferButton"), "tapped makeOfferButton");
    ASSERT_TRUE(Candidate(0).Hired());
    // The hired lawyer is placed in the very office the menu was opened from, and that menu is
    // refreshed once.
    EXPECT_EQ(Candidate(0).Candidate().Office(), officeMenu.office);
    EXPECT_EQ(officeMenu.refreshes, 1);

    // The firm filled up to its capacity from new drafts; the roll under the open menu rebuilds its pages.
    auto& hiring = game->Resolve<Lawyers::ILawyerHiringSystem>();
    // The round limit keeps the test from looping forever should the firm never fill up.
    for (int round = 0; round < 20 && hiring.CanHire(); ++round) {
        // Candidates that already had their offer are skipped, as the first one of the first round
        // was hired above. The huge amount is there to win the others over.
        for (const auto& candidate : Draft().DraftCandidates())
            if (!candidate->OfferReceived()) candidate->MakeOffer(1e9);
        // A draft is used up once its candidates have had their offers, so every round ends with a
        // new one; the last leaves fresh candidates for the checks below.
        Draft().GenerateCandidates();
    }
    ASSERT_FALSE(hiring.CanHire());
    Play().Run(2);
    EXPECT_EQ(Text(Page(0) + "/nameLabel"), Candidate(0).Candidate().GetName()) << "the new draft's pages";
    EXPECT_TRUE(Shown(OFFER));
    // The button still takes the tap in a full firm; the refusal shows as a popup and leaves the
    // candidate without an offer, free to be asked later.
    EXPECT_EQ(Tap(std::string(OFFER) + "/makeOfferButton"), "tapped makeOfferButton");
    EXPECT_FALSE(Candidate(0).OfferReceived());
    EXPECT_TRUE(Shown(OFFER)) << "no offer kept";
    EXPECT_TRUE(Shown("Canvas/UI/Menus/GenericPopup"));
    EXPECT_EQ(Text("Canvas/UI/Menus/GenericPopup/content/titleLabel"), "No room for more lawyers");
    // Still the one refresh from the first hire: neither the offers made directly on the
    // candidates nor the refused one reached the office's menu.
    EXPECT_EQ(officeMenu.refreshes, 1);
}

TEST_F(LawyerDraftPlay, AWatchedRefreshVideoDrawsNewCandidatesAndTheButtonIsOffWithNoneLeft) {
    Open();
    const std::string video = std::string(HIRE) + "/refreshVideoButton";
    const std::string counter = std::string(HIRE) + "/videosLeftLabel";
    // The ids in draft order; comparing two such lists tells whether the candidates were replaced.
    auto lawyerIds = [&] {
        std::vector<std::int32_t> ids;
        for (const auto& candidate : Draft().DraftCandidates()) ids.push_back(candidate->Candidate().Id());
        return ids;
    };
    // The loop below counts down from this start, so a different number of videos would throw off
    // each of its steps.
    ASSERT_EQ(Text(counter), "3/3");
    for (const char* left : {"2/3", "1/3", "0/3"}) {
        const auto before = lawyerIds();
        EXPECT_EQ(Tap(video), "tapped refreshVideoButton") << left;
        // The new draft comes some time after the tap, so the test runs until the counter has
        // dropped, with a limit.
        ASSERT_TRUE(Play().RunUntil([&] { return Text(counter) == left; }, PlayTest::Frames(2))) << left;
        EXPECT_NE(lawyerIds(), before) << "new candidates";
        EXPECT_EQ(Text(Page(0) + "/nameLabel"), Candidate(0).Candidate().GetName()) << "the pages rebuilt";
    }
    // At 0/3 the button is off, and the tap must leave the count at zero rather than take it
    // below.
    EXPECT_EQ(Tap(video), "not interactable refreshVideoButton");
    EXPECT_EQ(Draft().LeftRefreshWithVideo(), 0);
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
