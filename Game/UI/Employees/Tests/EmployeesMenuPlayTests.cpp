// The employees menu played on the demo firm as the runner composes it (fixed frame time and seed): opened from
// the HUD, its rows' buttons tapped by name, what it shows read off the canvas.

#include "Game/Employees/UIEmployeesAdapter.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Employees/EmployeesMenu.h"
#include "Game/UI/Employees/EmployeesMenuController.h"
#include "Game/UI/IFeatureMenuControllers.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Game::Testing::PlayTest;
using Platform::UI::UITree;

// The three paths are written out in full, each longer one repeating the shorter, so renaming or
// moving an object of the menu's layout means changing every one that passes through it. They are
// plain character pointers, which is why the code below wraps them in std::string before adding a
// further part with +.
constexpr const char* MENU = "Canvas/UI/Menus/EmployeesMenu";
constexpr const char* LIST = "Canvas/UI/Menus/EmployeesMenu/content/employeesListWidget";
constexpr const char* ROWS = "Canvas/UI/Menus/EmployeesMenu/content/employeesListWidget/scrollView/viewport/container";

// The test framework makes a new fixture for each test, so every test starts its own PlayTest with
// the same seed, and money added or people hired in one are not carried into the next. The helpers
// look objects up again at each call and keep no references between taps.
class EmployeesMenuPlay : public ::testing::Test {
protected:
    void SetUp() override {
        playing = std::make_unique<PlayTest>(PlayTest::Options{.seed = 4});
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the
        // game's container without checking it. The container is fetched only after the run has
        // got into the game.
        ASSERT_TRUE(Play().Start()) << Play().error();
        ASSERT_TRUE(Play().RunUntilInGame());
        game = Play().game();
        ASSERT_NE(game, nullptr);
    }

    PlayTest& Play() { return *playing; }
    EmployeesMenu& Menu() { return *UITree::Find(Play().world(), MENU, true)->GetComponent<EmployeesMenu>(); }
    EmployeesMenuController& Controller() { return game->Resolve<EmployeesMenuController>(); }
    Employees::UIEmployeesAdapter& Adapter() { return game->Resolve<Employees::UIEmployeesAdapter>(); }
    Tamsel::Currency::ICurrencyController& Money() {
        return *game->Resolve<Currency::ICurrencyService>().MoneyController();
    }
    Platform::UI::ScrollRect& Scroll() {
        return *UITree::Find(Play().world(), std::string(LIST) + "/scrollView")
                    ->GetComponent<Platform::UI::ScrollRect>();
    }

    // The outcome is turned into text before the game runs on, so it tells of the tap itself,
    // while whatever a test reads afterwards has had the run of 30 to take effect.
    std::string Tap(const std::string& path) {
        const std::string outcome = UITree::Tap(Play().world(), path).ToString();
        Play().Run(30);
        return outcome;
    }
    std::string Row(const std::string& type) { return std::string(ROWS) + "/" + type; }
    std::string Text(const std::string& path) { return UITree::TextOf(Play().world(), path); }
    bool Shown(const std::string& path) { return UITree::IsShown(Play().world(), path); }
    // A failed ASSERT returns from this helper only, and the calling test goes on. With the 30
    // inside Tap the menu gets 60 to appear, as much as the tests that call Show on the controller
    // give it.
    void OpenFromHud() {
        ASSERT_EQ(Tap("Canvas/UI/MainMenu/bottomContent/employeesButton"), "tapped employeesButton");
        Play().Run(30);
        ASSERT_TRUE(Menu().IsVisible());
    }
    // The row's centre against the view's, in screen pixels.
    float OffCentre(const std::string& type) {
        // Measured against the viewport, the part the rows are seen through, and not against the
        // scroll view around it. The type must be listed, since GetHireWidget gives null for any
        // other and the result is used at once.
        const auto* view = UITree::Find(Play().world(), std::string(LIST) + "/scrollView/viewport")
                               ->GetComponent<Platform::UI::RectTransform>();
        const auto* row = Controller().GetHireWidget(type)->gameObject().GetComponent<Platform::UI::RectTransform>();
        return row->worldRect().center().y - view->worldRect().center().y;
    }

    std::unique_ptr<PlayTest> playing;
    // Borrowed from the running PlayTest and null until SetUp has fetched it, so it must not be
    // used once `playing` is reset.
    Platform::DI::DiContainer* game = nullptr;
};

// Expected texts come from the adapter and not from literals, so the test holds when names,
// salaries or places change in the game data, as long as every type has a place.
TEST_F(EmployeesMenuPlay, TheHudOpensARowPerEmployableTypeAndEachFreePlaceIsHiredUntilTheRowIsFull) {
    // The controller is cast to the interface before the addresses are compared, because a base
    // class within an object may lie at another address than the object itself.
    EXPECT_EQ(&game->Resolve<IEmployeesMenuController>(), static_cast<IEmployeesMenuController*>(&Controller()))
        << "the menu's controller stands for the placeholder";
    // Added before any hire, as the amount has to last for the whole loop: each type is hired once
    // per place and once more after the firing, so a type with one place is paid for twice.
    Money().AddAmount(5000, "Test", "", "");
    OpenFromHud();
    EXPECT_FALSE(Shown("Canvas/UI/MainMenu")) << "the HUD hides behind the menu";
    EXPECT_TRUE(Shown("Canvas/UI/TopBar/Header")) << "with the header";

    const std::vector<std::string> types = Adapter().GetEmployeeTypes();
    ASSERT_FALSE(types.empty());
    const auto& rows = Menu().employeesListWidget->Rows();
    // Fatal on purpose: the loop indexes the rows by the position of the type, which would run
    // past the end if there were fewer rows than types.
    ASSERT_EQ(rows.size(), types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::string& type = types[i];
        SCOPED_TRACE(type);
        // The type stands twice in a button's path, as the row's name and as the button's suffix:
        // PARALEGAL gives PARALEGAL/FireButton_PARALEGAL below the container.
        const std::string fire = Row(type) + "/FireButton_" + type;
        const std::string hire = Row(type) + "/HireButton_" + type;
        EXPECT_EQ(rows[i]->EmployeeType(), type) << "in the game data's order";
        EXPECT_EQ(Text(Row(type) + "/nameLabel"), Adapter().GetEmployeeTypeName(type));
        EXPECT_EQ(Text(Row(type) + "/descriptionLabel"), Adapter().GetEmployeeTypeDescription(type));
        EXPECT_EQ(UITree::SpriteOf(Play().world(), Row(type) + "/portraitImage"),
                  Adapter().GetEmployeeTypePortrait(type));
        EXPECT_EQ(Text(hire + "/extraLabel"), Adapter().GetEmployeeTypeSalaryPerHour(type));
        const std::int32_t places = Adapter().GetMaxEmployeesByType(type);
        ASSERT_GT(places, 0);
        // The new firm has hired nobody yet: every place is free until the row is full.
        for (std::int32_t hired = Adapter().GetEmployeesHiredByType(type); hired < places; ++hired) {
            EXPECT_EQ(Tap(fire), (hired > 0 ? "tapped FireButton_" : "not interactable FireButton_") + type);
            EXPECT_EQ(Adapter().GetEmployeesHiredByType(type), hired) << "firing nobody fires nobody";
            EXPECT_EQ(Tap(hire), "tapped HireButton_" + type);
            ASSERT_EQ(Adapter().GetEmployeesHiredByType(type), hired + 1);
        }
        // The row is full here, so both halves of the figure are the number of places: one place
        // reads "1/1".
        EXPECT_EQ(Text(Row(type) + "/stats/stat_0/value"), std::to_string(places) + "/" + std::to_string(places));
        EXPECT_EQ(Text(Row(type) + "/stats/stat_1/value"), Adapter().GetEmployeeTypeStats(type)[1].value);
        EXPECT_FALSE(Shown(hire)) << "no place free, no hire";
        // (A tap's outcome names the button as it stands after the tap.)
        Tap(fire);
        EXPECT_EQ(Adapter().GetEmployeesHiredByType(type), places - 1) << "full, fire answers";
        EXPECT_EQ(Tap(hire), "tapped HireButton_" + type);
        EXPECT_EQ(Adapter().GetEmployeesHiredByType(type), places);
    }
}

// The first hire only makes sure that there is someone to fire; the price is measured on the
// second. The cost is read before either, so the last check also shows that hiring again costs
// what it did at first.
TEST_F(EmployeesMenuPlay, FiringThenHiringAParalegalPaysTheRowsHireCostAgain) {
    Money().AddAmount(5000, "Test", "", "");
    OpenFromHud();
    const std::string fire = Row("PARALEGAL") + "/FireButton_PARALEGAL";
    const std::string hire = Row("PARALEGAL") + "/HireButton_PARALEGAL";
    const double cost = Adapter().GetEmployeeTypeHireCost("PARALEGAL");
    ASSERT_GT(cost, 0.0);
    EXPECT_EQ(Text(hire + "/priceLabel"), Menu().GetHireWidget("PARALEGAL")->HireButton()->priceLabel->text);
    ASSERT_EQ(Tap(hire), "tapped HireButton_PARALEGAL");
    const std::int32_t hired = Adapter().GetEmployeesHiredByType("PARALEGAL");
    ASSERT_GT(hired, 0);

    Tap(fire);
    EXPECT_EQ(Adapter().GetEmployeesHiredByType("PARALEGAL"), hired - 1);
    EXPECT_EQ(Text(Row("PARALEGAL") + "/stats/stat_0/value"),
              std::to_string(hired - 1) + "/" + std::to_string(Adapter().GetMaxEmployeesByType("PARALEGAL")));
    ASSERT_TRUE(Shown(hire)) << "a place is free again";
    // Read after the firing and right before the second hire, so that neither the first payment
    // nor anything the firing does to the money enters the difference.
    const double before = Money().GetAmount();
    EXPECT_EQ(Tap(hire), "tapped HireButton_PARALEGAL");
    EXPECT_EQ(Adapter().GetEmployeesHiredByType("PARALEGAL"), hired);
    EXPECT_DOUBLE_EQ(before - Money().GetAmount(), cost);
}

TEST_F(EmployeesMenuPlay, RowsAreFoundByTypeAndCentredInTheirView) {
    Controller().Show();
    Play().Run(60);
    ASSERT_TRUE(Menu().IsVisible());
    EXPECT_EQ(Controller().GetHireWidget("CLIENT"), nullptr) << "not an employee";
    ASSERT_NE(Controller().GetHireWidget("PARALEGAL"), nullptr);
    EXPECT_EQ(Controller().GetHireWidget("PARALEGAL")->EmployeeType(), "PARALEGAL");

    // A view shorter than the rows: the row asked for comes to its middle.
    auto* view =
        UITree::Find(Play().world(), std::string(LIST) + "/scrollView")->GetComponent<Platform::UI::RectTransform>();
    // Makes the view lower than the rows together, as there is nothing to scroll when they all
    // fit. The short run after it lets the new size take effect before the scroll position is
    // worked out from it.
    view->SetSizeDelta({900.0f, 400.0f});
    Play().Run(2);
    const std::vector<std::string> types = Adapter().GetEmployeeTypes();
    // With three types or more, the second has a row on either side. A row at an end could not
    // reach the middle without scrolling past the list's edge, and the position would not lie
    // strictly between 0 and 1.
    ASSERT_GE(types.size(), 3u);
    const std::string middle = types[1];
    Controller().ScrollToEmployeeWidget(middle);
    Play().Run(2);
    EXPECT_LT(Scroll().verticalNormalizedPosition(), 1.0f);
    EXPECT_GT(Scroll().verticalNormalizedPosition(), 0.0f);
    EXPECT_NEAR(OffCentre(middle), 0.0f, 1.0f);
}

TEST_F(EmployeesMenuPlay, CentringARowOfAListShorterThanItsViewLeavesTheScrollWhereItWas) {
    Controller().Show();
    Play().Run(60);
    EmployeesListWidget& list = *Menu().employeesListWidget;
    // Fills the list widget directly, past the controller, to get two rows whatever the game data
    // holds. The position is read only after the run that follows, so that it belongs to the short
    // list.
    list.SetData({"PARALEGAL", "RECEPTIONIST"});
    Play().Run(2);
    ASSERT_EQ(list.Rows().size(), 2u);
    const float before = Scroll().verticalNormalizedPosition();
    Controller().ScrollToEmployeeWidget("RECEPTIONIST");
    Play().Run(2);
    // A normalised position is a share of the scrollable range, and a list shorter than its view
    // has none: dividing by it could give infinity or not-a-number. This check tells that case
    // apart from a position that merely moved.
    EXPECT_TRUE(std::isfinite(Scroll().verticalNormalizedPosition()));
    EXPECT_FLOAT_EQ(Scroll().verticalNormalizedPosition(), before);
    EXPECT_TRUE(Shown(Row("RECEPTIONIST") + "/nameLabel")) << "the rows still show";
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
