// The marketing menu from its layout, tapped by name, over marketing as the game wires it: the choice, the
// priced start, the cancel while a campaign runs, and the choice reset when its type leaves play.
#include "Game/Marketing/Tests/MarketingTestWorld.h"
#include "Game/Marketing/UIMarketingAdapter.h"
#include "Game/UI/Marketing/MarketingMenuController.h"
#include "Game/UI/Marketing/MarketingMenuInstaller.h"
#include "Game/UI/Tests/FeatureMenuStage.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/Localization/Localization.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::UI;
using Tamsel::Brovan::Game::Marketing::UIMarketingAdapter;
using Tamsel::Brovan::Game::Marketing::Testing::MarketingTestWorld;

// Ends with a slash because the tests append an element's path to it directly.
const std::string Content = "Canvas/UI/Menus/MarketingMenu/content/";

// The marketing world is a base class, so its marketing, rows and types are constructed before the
// adapter member that is built from them.
class MarketingMenuTest : public ::testing::Test, protected MarketingTestWorld {
protected:
    MarketingMenuTest() {
        // The localization state is static and would otherwise carry over from one test to the
        // next.
        Platform::Localization::Localization::Reset();
        // Bound before the stage is created with this container, so that the menu's Inject can
        // find the adapter.
        container.Bind<UIMarketingAdapter>().FromInstance(adapter);
        container.Bind<Tamsel::Brovan::Currency::ICurrencyService>().FromInstance(currencies);
        stage = std::make_unique<Testing::FeatureMenuStage>(
            world, container, std::vector<std::string>{"Brovan/UI/MarketingMenu"},
            std::vector<std::string>{"MarketingMenuInstaller"}, RegisterMarketingMenuComponents);
        // Marketing's events listener, as the game's: the menu refreshes while shown.
        events.then = [this] { container.Resolve<Tamsel::Brovan::Game::Marketing::IMarketingMenu>().TryRefresh(); };
    }

    MarketingMenu& Menu() { return container.Resolve<MarketingMenu>(); }
    // Looks at the whole hierarchy, so an element under a hidden parent counts as inactive too.
    bool Active(const std::string& path) { return stage->Find(Content + path)->activeInHierarchy(); }

    UIMarketingAdapter adapter{{marketing, rows, types, nullptr}};
    Platform::Engine::World world;
    Platform::DI::DiContainer container;
    // Declared after the world and the container it is given, so it is destroyed before them.
    std::unique_ptr<Testing::FeatureMenuStage> stage;
};

// One menu goes through all the steps, so each row starts from the choice, campaign and money the
// row before it left.
TEST_F(MarketingMenuTest, TheChoiceThePricedStartAndTheCancelStepByStep) {
    // Set before Show, whose Refresh reads the types in play; this is what gives the season's type
    // its tab.
    season.active = true;
    container.Resolve<IMarketingMenuController>().Show();
    stage->Play();
    ASSERT_EQ(stage->Stack(), std::vector<std::string>{"MarketingMenu"});
    stage->ExpectDump("Game/UI/Marketing/Tests/MarketingMenuDump.txt");
    EXPECT_TRUE(Active("procedureTypeSelector/tabs/type3")) << "the season's type is in play";
    EXPECT_EQ(stage->Text(Content + "procedureTypeSelector/tabs/type0/label"), adapter.GetProcedureName("TRAFFIC"));

    // The action in then runs before the tap, and either may be left out. The other fields are
    // what is expected once the stage has played.
    struct Step {
        std::string tap;
        std::function<void()> then;
        std::string type;
        int aggressiveness;
        bool running;
        double price;
        double money;
    };
    // The price follows the aggressiveness: 100 at LOW, 250 at MEDIUM and 500 at HIGH. Only the
    // start changes the money, 1000 - 250 = 750; the cancel gives nothing back, so 750 stays while
    // the MEDIUM price of 250 returns to the button.
    const std::vector<Step> steps = {
        {"", nullptr, "TRAFFIC", 0, false, 100.0, 1000.0},
        {"procedureTypeSelector/tabs/type3", nullptr, "ELECTION", 0, false, 100.0, 1000.0},
        {"aggressivenessSelector/tabs/high", nullptr, "ELECTION", 2, false, 500.0, 1000.0},
        // The season's case ends: its type leaves play, and the choice goes back to the first base type.
        {"",
         [this] {
             // Show is called again because the reset happens inside Refresh. Aggressiveness falls
             // from 2 to 0 along with the type, although only the type left play.
             season.caseFinished = true;
             container.Resolve<IMarketingMenuController>().Show();
         },
         "TRAFFIC", 0, false, 100.0, 1000.0},
        {"aggressivenessSelector/tabs/medium", nullptr, "TRAFFIC", 1, false, 250.0, 1000.0},
        {"startButton", nullptr, "TRAFFIC", 1, true, 0.0, 750.0},
        {"cancelButton", nullptr, "TRAFFIC", 1, false, 250.0, 750.0},
    };
    for (const Step& step : steps) {
        // A step without a tap is named by its expected type in a failure message.
        SCOPED_TRACE(step.tap.empty() ? step.type : step.tap);
        if (step.then) step.then();
        if (!step.tap.empty()) stage->Tap(Content + step.tap);
        stage->Play();
        EXPECT_EQ(Menu().CurrentProcedureType(), step.type);
        EXPECT_EQ(static_cast<int>(Menu().CurrentCampaignAggressiveness()), step.aggressiveness);
        EXPECT_EQ(Active("startButton"), !step.running);
        EXPECT_EQ(Active("cancelButton"), step.running);
        EXPECT_EQ(adapter.IsCampaignActive(), step.running);
        // Refresh sets no price while a campaign runs, so the 0.0 in that row is not compared.
        if (!step.running) {
            EXPECT_DOUBLE_EQ(Menu().startButton->Price(), step.price);
        }
        EXPECT_DOUBLE_EQ(money.GetAmount(), step.money);
    }
    EXPECT_FALSE(Active("procedureTypeSelector/tabs/type3")) << "the season's type left play";
    EXPECT_EQ(Menu().procedureTypeSelector->tabs->SelectedIndex(), 0);
    // The reset put this tab at 0, the later tap on medium moved it to 1, and neither the start
    // nor the cancel touches it.
    EXPECT_EQ(Menu().aggressivenessSelector->tabs->SelectedIndex(), 1);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"start TRAFFIC", "cancelled"}));
}

TEST_F(MarketingMenuTest, ARunningCampaignIsShownWithItsTimeLeftAndALockedTypeCannotBeChosen) {
    // Set before Show, so the first Refresh already finds this type's campaign locked.
    rows.rows.at("HACKING")->campaignUnlockInvestigation = "INV_HACKING";
    // Started directly on marketing and not through the menu, whose own choice stays at its
    // defaults; the menu has to learn of the campaign from the adapter.
    marketing.CreateCampaign("TRAFFIC", 2);
    container.Resolve<IMarketingMenuController>().Show();
    stage->Play();
    EXPECT_FALSE(Active("startButton"));
    EXPECT_TRUE(Active("cancelButton"));
    EXPECT_EQ(stage->Text(Content + "campaignInfo/procedureNameLabel"), adapter.GetProcedureName("TRAFFIC"));
    // The text is compared with its earlier self, so the test does not depend on the time format.
    const std::string before = stage->Text(Content + "campaignInfo/durationLabel");
    // 61 seconds always cross a minute boundary, so the label changes even if it shows minutes but
    // no seconds.
    marketing.Tick(61.0f);
    stage->Play();
    EXPECT_NE(stage->Text(Content + "campaignInfo/durationLabel"), before) << "counted down while shown";

    EXPECT_TRUE(Active("procedureTypeSelector/tabs/type2/lock"));
    // The tab is visible but not interactable, so the tap must not reach the listener and the
    // choice stays at the first base type.
    stage->Tap(Content + "procedureTypeSelector/tabs/type2");
    EXPECT_EQ(Menu().CurrentProcedureType(), "TRAFFIC") << "a locked type is not chosen";
}

} // namespace
