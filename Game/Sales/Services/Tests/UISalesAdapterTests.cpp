// The game's sales facade over the demo's kind of records: a server clock the test sets, a session count, the
// shop's managers check and the dressing's keys as asked.
#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Utils/IColorLibrary.h"
#include "Core/Game/Utils/ITimeProvider.h"
#include "Game/Model/BrovanGameDynamicModel.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Model/Rows/BrovanInAppStaticModel.h"
#include "Game/Sales/BrovanSaleDynamicModelProvider.h"
#include "Game/Sales/Services/UISalesAdapter.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Sales::UISalesAdapter;

// A fixed second. The sale windows below are offsets from it, so the machine's clock plays no part
// in the results.
constexpr std::int32_t Now = 1'800'000'000;

// One pack with a manager and one without, so that the managers check can answer both ways, and a
// single dressing row, so that any other sale id takes the path without a row.
constexpr const char* Bundle = R"({"gameData":{
  "inApps":{"staff_pack":{"id":"staff_pack","sku":"store.staff","managers":["M1"]},
            "plain_pack":{"id":"plain_pack","sku":"store.plain","managers":[]}},
  "salesInfo":{"DRESSED":{"id":"DRESSED","visualIndex":3,"joinManagers":true,"managersTitleKey":"SL_TEAM",
                          "localizationKey":"WELCOME"}}}})";

// Moves only when a test sets now, which lets a test step across the edge of a window.
struct Clock : Tamsel::Core::Game::Utils::ITimeProvider {
    std::int32_t Time() const override { return now; }
    std::int32_t now = Now;
};

struct Sessions : Tamsel::Brovan::Session::ISessionService {
    void AddActiveSessionToCount() override { ++count; }
    int GetSessionCount() const override { return count; }
    int GetDaysSinceFirstSession() const override { return 0; }
    float GetHoursSinceFirstSession() const override { return 0.0f; }
    // Equal to the fixture's minSessions, so the session gate is open unless a test lowers this.
    int count = 3;
};

// Answers the keys it is asked for, in order.
struct Colours : Tamsel::Core::Game::Utils::IColorLibrary {
    Platform::Engine::Color GetAssociatedColor(std::string_view key) const override {
        asked.emplace_back(key);
        return Platform::Engine::Color::white();
    }
    // Mutable because GetAssociatedColor is const and still has to note the key.
    mutable std::vector<std::string> asked;
};

// Notes the names it is asked for and gives back an empty asset, so the tests compare names and
// not sprites.
struct Assets : Tamsel::Core::Game::AssetsProviders::IAssetProvider {
    Platform::Assets::AnyAsset ProvideResource(const std::string& name, const Platform::Assets::AssetType&, bool,
                                               Tamsel::Core::Game::AssetsProviders::CleanType) override {
        asked.push_back(name);
        return {};
    }
    bool UnloadResource(const std::string&) override { return false; }
    std::vector<std::string> asked;
};

// Puts the adapter over the game's own models and provider, with fakes for the clock, sessions,
// colours, assets and managers check. The order of the fields matters: members are constructed
// from top to bottom, and the provider and adapter refer to those declared above them.
class UISalesAdapterTest : public ::testing::Test {
protected:
    // The bundle goes in with a signature from the test signer. The in-app and dressing rows come
    // from it, so a failed load ends the test here instead of causing misleading failures later.
    void SetUp() override { ASSERT_TRUE(gameData.SetAndSave("gamedata-1.json", services.signer.Md5(Bundle), Bundle)); }

    // Stores a sale with the given window and returns that same record, so that a test can also
    // hand it straight to the adapter, even when it is no longer active.
    std::shared_ptr<BrovanSaleDynamicModel> Offer(const std::string& id, int start, int end,
                                                  const std::string& inApp = "plain_pack") {
        auto sale = std::make_shared<BrovanSaleDynamicModel>();
        sale->id = id;
        sale->in_app = inApp;
        sale->start_time = start;
        sale->end_time = end;
        dynamicData.SetSale(id, sale);
        return sale;
    }
    // Keeps the adapter's order, so the comparisons check the order as well as the membership.
    std::vector<std::string> ActiveIds() const {
        std::vector<std::string> ids;
        for (const auto& sale : adapter.GetActiveSales()) ids.push_back(sale->id);
        return ids;
    }

    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    BrovanGameStaticModel gameData{services.Services()};
    Tamsel::Json::Testing::JsonTestSystem json;
    BrovanGameDynamicModel dynamicData{json.json};
    Clock clock;
    Sessions sessions;
    Colours colours;
    Assets assets;
    int minSessions = 3;
    std::vector<std::string> managersChecked;
    Sales::BrovanSaleDynamicModelProvider provider{dynamicData, clock};
    UISalesAdapter adapter{{sessions,
                            [this](const BrovanInAppStaticModel* inApp) {
                                // Every pack handed to the check is noted, with "none" for a null
                                // one. The answer is then true for any pack that lists managers,
                                // as if the player had them all.
                                managersChecked.push_back(inApp ? inApp->id : "none");
                                return inApp && !inApp->managers.empty();
                            },
                            gameData, clock, provider, colours, &assets, [this] { return minSessions; }}};
};

// At Now the first window has just opened, the second has just closed and the third is one second
// away. One second later the third is open too, while the first still has 99 seconds left.
TEST_F(UISalesAdapterTest, ASaleIsActiveFromItsStartSecondUntilBeforeItsEndSecondByTheServerClock) {
    Offer("STARTS_NOW", Now, Now + 100);
    const auto ending = Offer("ENDS_NOW", Now - 100, Now);
    Offer("LATER", Now + 1, Now + 100);
    // A record of the base class, which the provider's cast has to drop from the list as well as
    // from the lookup.
    dynamicData.SetSale("FRAMEWORK", std::make_shared<Tamsel::Core::Game::Base::Model::SaleDynamicModel>());
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"STARTS_NOW"});
    EXPECT_EQ(adapter.GetSaleTimeLeft(*ending), 0);
    EXPECT_EQ(adapter.GetSaleTimeLeft(*provider.FindSale("STARTS_NOW")), 100);
    EXPECT_EQ(provider.FindSale("FRAMEWORK"), nullptr) << "not the game's kind";
    // Only the clock changes here. The list follows because activity is worked out at each call
    // and not stored.
    clock.now = Now + 1;
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"STARTS_NOW", "LATER"}));
}

// Each condition fails on its own first: enough sessions but no sale, then two sales but 2
// sessions against a minimum of 3. At 3 against 3 the sales show, so reaching the minimum is
// enough.
TEST_F(UISalesAdapterTest, SalesAreHiddenBelowTheSessionsTheSwitchAsksForAndWhenNoneIsActive) {
    EXPECT_FALSE(adapter.ShouldSalesBeVisible()) << "none active";
    Offer("A", Now - 10, Now + 10);
    Offer("B", Now - 10, Now + 20);
    sessions.count = 2;
    EXPECT_TRUE(adapter.AreActiveSales());
    EXPECT_FALSE(adapter.ShouldSalesBeVisible()) << "one session below";
    sessions.count = 3;
    EXPECT_TRUE(adapter.ShouldSalesBeVisible());
}

// The adapter negates the check's answer: plain_pack lists no managers, so the check says false
// and the pack can be bought, while staff_pack gives true and is refused.
TEST_F(UISalesAdapterTest, APackWithoutManagersOrWithNewOnesIsBuyable) {
    const auto plain = Offer("PLAIN", Now, Now + 10, "plain_pack");
    const auto staff = Offer("STAFF", Now, Now + 10, "staff_pack");
    // No in-app row has this id, so the check receives null, which is noted as "none".
    const auto ghost = Offer("GHOST", Now, Now + 10, "no_such_pack");
    EXPECT_TRUE(adapter.CanBuyActiveSale(*plain));
    EXPECT_FALSE(adapter.CanBuyActiveSale(*staff)) << "the check says every manager is had";
    EXPECT_TRUE(adapter.CanBuyActiveSale(*ghost));
    EXPECT_EQ(managersChecked, (std::vector<std::string>{"plain_pack", "staff_pack", "none"}));
}

// SHORT ends at Now + 100 and beats LONG at Now + 200. ENDED has the smallest end of the three but
// closed at Now, so it would win only if the search took in sales that are not active.
TEST_F(UISalesAdapterTest, TheNearestToCompletionIsTheActiveSaleThatEndsFirst) {
    EXPECT_EQ(adapter.GetActiveSaleNearestToCompletion(), nullptr);
    Offer("LONG", Now - 10, Now + 200);
    Offer("SHORT", Now - 10, Now + 100);
    Offer("ENDED", Now - 10, Now);
    ASSERT_NE(adapter.GetActiveSaleNearestToCompletion(), nullptr);
    EXPECT_EQ(adapter.GetActiveSaleNearestToCompletion()->id, "SHORT");
}

// The row's visual index 3 takes the place of "{0}" in each pattern, and the fakes' notes show the
// finished names in the order of the calls.
TEST_F(UISalesAdapterTest, ASalesVisualIndexNamesItsColoursAndSprites) {
    const auto info = adapter.GetSaleInfo("DRESSED");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->visualIndex, 3);
    EXPECT_TRUE(info->joinManagers);
    EXPECT_EQ(info->managersTitleKey, "SL_TEAM");
    EXPECT_EQ(info->localizationKey, "WELCOME");
    adapter.GetSaleWidgetLightColor("DRESSED");
    adapter.GetSaleWidgetDarkColor("DRESSED");
    adapter.GetSaleButtonColor("DRESSED");
    adapter.GetSalePatternColor("DRESSED");
    adapter.GetSaleBackgroundSprite("DRESSED");
    adapter.GetSaleBannerSprite("DRESSED");
    adapter.GetSaleButtonSprite("DRESSED");
    adapter.GetSaleBigSprite("DRESSED");
    EXPECT_EQ(colours.asked, (std::vector<std::string>{"sales_widget_light_3", "sales_widget_dark_3", "sales_button_3",
                                                       "sales_pattern_3"}));
    EXPECT_EQ(assets.asked, (std::vector<std::string>{"Sales/sales_background_3", "Sales/sales_banner_3",
                                                      "Sales/sales_button_3", "Sales/sales_big_3"}));
    // Emptied so that the last expectation speaks for the undressed sale alone: its white comes
    // from the adapter, without the colour library being asked.
    colours.asked.clear();
    EXPECT_EQ(adapter.GetSaleButtonColor("UNDRESSED"), Platform::Engine::Color::white()) << "no row";
    EXPECT_EQ(adapter.GetSaleBigSprite("UNDRESSED"), nullptr);
    EXPECT_EQ(adapter.GetSaleTitle("UNDRESSED"), "");
    EXPECT_TRUE(colours.asked.empty());
}

} // namespace
