// The management room menu played on the demo firm as the runner composes it (fixed frame time and seed): opened
// from the HUD's statistics button and from a tap on the vault in the city, its tabs and buttons tapped by name,
// what it shows read off the canvas.

#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/Rooms/Staff/ManagementRoomMenu.h"
#include "Game/UI/Rooms/Staff/ManagementRoomMenuController.h"
#include "Game/Zones/UIManagementStatisticsAdapter.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Runtime/Primary/ZoneStaticModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Game::Testing::PlayTest;
using Platform::UI::UITree;

// Object names from the canvas root down. A renamed object in the layout breaks the lookups below,
// including the one spelled "underConstructiontWidget".
constexpr const char* MENU = "Canvas/UI/Menus/ManagementRoomMenu";
constexpr const char* VAULT_PAGE = "Canvas/UI/Menus/ManagementRoomMenu/content/vaultSubMenu";
constexpr const char* STATISTICS_PAGE = "Canvas/UI/Menus/ManagementRoomMenu/content/statisticsSubMenu";
constexpr const char* PANELS =
    "Canvas/UI/Menus/ManagementRoomMenu/content/statisticsSubMenu/scrollView/viewport/container";
// The zone id that Vault() looks up, not a canvas path like the constants above.
constexpr const char* VAULT = "MONEY_VAULT_01";

// Uses the menu that the game itself composes, in contrast to a menu made by hand. The helpers
// look objects up at each call, so the tests hold few pointers of their own.
class ManagementRoomMenuPlay : public ::testing::Test {
protected:
    void SetUp() override {
        playing = std::make_unique<PlayTest>(PlayTest::Options{.seed = 6});
        ASSERT_TRUE(Play().Start()) << Play().error();
        ASSERT_TRUE(Play().RunUntilInGame());
        game = Play().game();
        ASSERT_NE(game, nullptr);
        // TapVault projects through this camera, so a missing one stops the test here instead of
        // at the first tap.
        ASSERT_NE(Platform::Engine::Camera::main(), nullptr) << "the city's camera";
    }

    PlayTest& Play() { return *playing; }
    // The found object is dereferenced unchecked, so the menu must exist in the scene even while
    // hidden: Close asks for it after it has gone.
    ManagementRoomMenu& Menu() { return *UITree::Find(Play().world(), MENU, true)->GetComponent<ManagementRoomMenu>(); }
    ManagementRoomMenuController& Controller() { return game->Resolve<ManagementRoomMenuController>(); }
    Brovan::Zones::BrovanZoneController& Vault() {
        return dynamic_cast<Brovan::Zones::BrovanZoneController&>(
            *game->Resolve<Tamsel::Zones::IZonesSystem>().Find(VAULT));
    }
    // HasBuild is asked first because Build() is meant for a zone that has that part.
    bool Building() { return Vault().HasBuild() && Vault().Build().IsBuilding(); }
    Zones::UIZonesAdapter& Zones() { return game->Resolve<Zones::UIZonesAdapter>(); }
    Tamsel::Currency::ICurrencyController& Money() {
        return *game->Resolve<Currency::ICurrencyService>().MoneyController();
    }
    int Gems() { return game->Resolve<Currency::ICurrencyService>().GemsController()->GetPremiumAmount(); }

    // The outcome is taken at the moment of the tap; the run afterwards lets its effects reach the
    // canvas before the caller looks.
    std::string Tap(const std::string& path) {
        const std::string outcome = UITree::Tap(Play().world(), path).ToString();
        Play().Run(30);
        return outcome;
    }
    std::string Text(const std::string& path) { return UITree::TextOf(Play().world(), path); }
    bool Shown(const std::string& path) { return UITree::IsShown(Play().world(), path); }
    std::string Page(const std::string& part) { return std::string(VAULT_PAGE) + "/" + part; }
    // A finger on the vault in the city, through its camera; then the menu's show plays.
    void TapVault() {
        // Aims one unit above the room's origin and projects that point to the screen, so the tap
        // depends on the camera's view and on what lies in front of the vault.
        const Platform::Engine::Transform& room = Vault().View()->transform();
        const glm::vec3 screen =
            Platform::Engine::Camera::main()->WorldToScreenPoint(room.position() + glm::vec3(0.0f, 1.0f, 0.0f));
        UITree::TapAt(Play().world(), {screen.x, screen.y});
        Play().Run(60);
    }
    void Close() {
        // (A tap's outcome names the button as it stands after the tap: a closed menu's takes none.)
        Tap(std::string(MENU) + "/content/closeButton");
        Play().Run(60);
        // A failed ASSERT in a helper leaves only the helper; the calling test carries on after
        // Close.
        ASSERT_FALSE(Menu().IsVisible());
    }

    std::unique_ptr<PlayTest> playing;
    Platform::DI::DiContainer* game = nullptr;
};

// Opens the same menu by two routes, statistics first, so the vault tap must choose its own page
// and not reopen the one shown last.
TEST_F(ManagementRoomMenuPlay, TheStatisticsButtonLandsOnStatisticsAndALaterTapOnTheVaultOnTheVault) {
    // Compares addresses: the interface and the concrete class must resolve to one object. The
    // cast comes first because a base part can sit at another address than the whole object.
    EXPECT_EQ(&game->Resolve<IManagementRoomMenuController>(),
              static_cast<IManagementRoomMenuController*>(&Controller()))
        << "the menu's controller stands for the placeholder";
    EXPECT_EQ(Tap("Canvas/UI/MainMenu/statisticsButton"), "tapped statisticsButton");
    Play().Run(60);
    ASSERT_TRUE(Menu().IsVisible());
    // The statistics button names no zone, yet the controller must hold the vault.
    EXPECT_EQ(Controller().Zone(), &Vault());
    EXPECT_TRUE(Shown(STATISTICS_PAGE));
    EXPECT_FALSE(Shown(VAULT_PAGE));
    EXPECT_TRUE(Shown("Canvas/UI/TopBar/Header")) << "with the header";

    // The panels show the adapter's figures; a list with nothing to show hides.
    const auto& statistics = game->Resolve<Zones::UIManagementStatisticsAdapter>();
    // The expected texts come from the adapter, not from constants, so these checks prove that
    // each figure reaches its own label and not that the figure is right.
    const std::string economy = std::string(PANELS) + "/economyTabWidget/";
    EXPECT_EQ(Text(economy + "balanceLine/balance"), statistics.GetBalancePerHour());
    EXPECT_EQ(Text(economy + "profitsLine/profits"), statistics.GetTotalRevenue());
    EXPECT_EQ(Text(economy + "salariesLine/salaries"), statistics.GetTotalEmployeesSalaries());
    EXPECT_EQ(Text(economy + "lawyersCostLine/lawyersCost"), statistics.GetTotalFreeLawyersCost());
    EXPECT_EQ(Text(economy + "rentabilityLine/rentability"), statistics.GetRentabilityProcedureType());
    struct Panel {
        const char* name;
        std::vector<std::string> types;
    };
    // One rule for three lists: a panel is shown exactly when the adapter has types for it. An
    // empty list therefore passes only if its panel is hidden.
    for (const Panel& panel : {Panel{"casesTabWidget", statistics.GetProcedureTypes()},
                               Panel{"productionTabWidget", statistics.GetProductionTypes()},
                               Panel{"customerServiceTabWidget", statistics.GetCustomerServiceTypes()}}) {
        SCOPED_TRACE(panel.name);
        const std::string path = std::string(PANELS) + "/" + panel.name;
        EXPECT_EQ(Shown(path), !panel.types.empty());
        // Works because the list names each module after its type.
        for (const std::string& type : panel.types) EXPECT_TRUE(Shown(path + "/widgetsContainer/" + type)) << type;
    }
    const std::vector<std::string> production = statistics.GetProductionTypes();
    // Must hold before production[0] is read below; an ASSERT is used since going on would index
    // an empty list.
    ASSERT_FALSE(production.empty()) << "the demo firm has its paralegal room";
    const std::string module = std::string(PANELS) + "/productionTabWidget/widgetsContainer/" + production[0];
    EXPECT_EQ(Text(module + "/moduleLabel"), statistics.GetProductionTypeLabel(production[0]));
    // The capacity texts are written by the production module alone, so this also covers its extra
    // refresh step.
    EXPECT_EQ(Text(module + "/capacityPercentage"), statistics.GetProductionTypeCapacityPercentage(production[0]));
    // The line "stat_0" is the first child of "stats" and takes figure 0. at(0) throws if the
    // adapter has no figure for the type.
    EXPECT_EQ(Text(module + "/stats/stat_0/value"), statistics.GetProductionTypeStats(production[0]).at(0).value);

    // The statistics page was the last one shown when the menu closes, which is what gives the
    // next opening its meaning.
    Close();
    TapVault();
    ASSERT_TRUE(Menu().IsVisible()) << "a tap on the built vault opens its menu";
    EXPECT_TRUE(Shown(VAULT_PAGE)) << "on the vault tab";
    EXPECT_FALSE(Shown(STATISTICS_PAGE));
    // Title and level are compared with the zones adapter, which shows that the page was filled
    // for this vault.
    EXPECT_EQ(Text(Page("roomInfoWidget/zoneTitle")), Zones().GetZoneName(Vault()));
    EXPECT_EQ(Text(Page("roomInfoWidget/roomLevelLabel")), Zones().GetZoneCurrentLevelLabel(Vault()));
    // And its statistics tab by its own tab button.
    EXPECT_EQ(Tap(std::string(MENU) + "/content/tabs/statisticsTab"), "tapped statisticsTab");
    Play().Run(30);
    EXPECT_TRUE(Shown(STATISTICS_PAGE));
}

// Walks one vault through three states and checks that exactly one of the three widgets shows in
// each, with the room's description beside it.
TEST_F(ManagementRoomMenuPlay, TheVaultPageShowsTheOfferTheConstructionOrOnlyTheNoticeByTheVaultsState) {
    const std::int32_t maxLevel = Vault().Model().Template().maxLevel;
    // The first case needs a level below the maximum; at the maximum there would be no offer to
    // tap in the second.
    ASSERT_LT(Vault().Model().level, maxLevel) << "the demo's vault can grow";
    // Added before the menu opens, so that the improve button in the second case can be paid for.
    Money().AddAmount(5000, "Test", "", "");
    Controller().Show(&Vault());
    Play().Run(60);
    ASSERT_TRUE(Shown(VAULT_PAGE));

    // One row of the table: a label for the trace, the action that brings the vault to the state,
    // and which of the three widgets must then show.
    struct Case {
        const char* state;
        std::function<void()> reach;
        bool offer, construction, notice;
    };
    // The order matters: each action starts from the vault as the case before left it. The first
    // does nothing, the second needs the offer still on the page, and the third needs neither.
    const Case cases[] = {
        {"below the maximum", [] {}, true, false, false},
        {"building the next level",
         [&] { ASSERT_EQ(Tap(Page("levelUpWidget/improveButton")), "tapped improveButton"); }, false, true, false},
        {"at the maximum",
         [&] {
             // The level is written straight into the model, so the controller is told to refresh.
             // The test does not itself end the build begun in the case before, yet the notice
             // alone is expected.
             Vault().Model().level = maxLevel;
             Controller().TryRefresh();
             Play().Run(2);
         },
         false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // An ASSERT that fails inside the action leaves only that lambda, so the checks below
        // still run and report under the case's name.
        c.reach();
        EXPECT_EQ(Shown(Page("levelUpWidget")), c.offer);
        EXPECT_EQ(Shown(Page("underConstructiontWidget")), c.construction);
        EXPECT_EQ(Shown(Page("zoneMaxLevelDisplay")), c.notice);
        EXPECT_TRUE(Shown(Page("roomInfoWidget"))) << "the description always";
    }
}

// Plays a whole level up: pay the money, end the construction with gems, and find the page
// offering the level after that.
TEST_F(ManagementRoomMenuPlay, ABuildFinishedWithGemsShowsTheNextLevelsOffer) {
    Money().AddAmount(5000, "Test", "", "");
    // Kept from before the build as the base for the later checks: from level 1, the price is that
    // of level 2 and the vault must end at 2.
    const std::int32_t level = Vault().Model().level;
    Controller().Show(&Vault());
    Play().Run(60);
    EXPECT_EQ(Text(Page("levelUpWidget/roomLevelLabel")), Zones().GetZoneNextLevelLabel(Vault()));
    // The price is asked for the level being bought, not the one the vault has, and the button
    // must show the same.
    const double price = Vault().GetBuildMoneyCost(level + 1);
    EXPECT_EQ(Menu().vaultSubMenu->levelUpWidget->improveButton->Price(), price);
    // Read after the 5000 was added and right before the tap, so the difference below is the
    // purchase alone.
    const double money = Money().GetAmount();
    ASSERT_EQ(Tap(Page("levelUpWidget/improveButton")), "tapped improveButton");
    // An ASSERT, because the construction widget used below has a meaning only while a build runs.
    ASSERT_TRUE(Building());
    EXPECT_DOUBLE_EQ(money - Money().GetAmount(), price) << "the level's price paid";
    ASSERT_TRUE(Shown(Page("underConstructiontWidget")));

    // The gems and the price are both read while the construction still runs. The widget is hidden
    // afterwards, and the balance will have changed.
    const int gems = Gems();
    const int cost = Menu().vaultSubMenu->underConstructiontWidget->EndExtensionPrice();
    // With a price of zero the gem check at the end would pass even if nothing had been taken.
    ASSERT_GT(cost, 0);
    ASSERT_GE(gems, cost) << "the demo player holds gems enough";
    EXPECT_EQ(Tap(Page("underConstructiontWidget/endExtensionButton")), "tapped endExtensionButton");
    // The tap only starts the exchange, so the end of the build is awaited instead of being
    // expected after a fixed run.
    ASSERT_TRUE(Play().WaitUntil([&] { return !Building(); })) << "the server takes the gems";
    // Gives the page time to change over from the construction to the offer before it is read.
    Play().Run(60);
    EXPECT_EQ(Vault().Model().level, level + 1);
    EXPECT_EQ(Gems(), gems - cost);
    // Finishing the build must refresh the open menu, not close it.
    EXPECT_TRUE(Menu().IsVisible());
    EXPECT_FALSE(Shown(Page("underConstructiontWidget")));
    ASSERT_TRUE(Shown(Page("levelUpWidget"))) << "the next level's offer";
    // Both labels must have moved on. From level 1, the room's description now stands for level 2
    // and the offer for level 3.
    EXPECT_EQ(Text(Page("levelUpWidget/roomLevelLabel")), Zones().GetZoneNextLevelLabel(Vault()));
    EXPECT_EQ(Text(Page("roomInfoWidget/roomLevelLabel")), Zones().GetZoneCurrentLevelLabel(Vault()));
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
