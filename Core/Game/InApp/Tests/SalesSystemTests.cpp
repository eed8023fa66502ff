// The sales system against the local game server, over the desktop's store in a folder of its own: a new
// player holds 50 gems; the sale "FLASH" sells the pack "sale_pack" (300 gems, "-", 1 builder).
#include "Core/Game/Analytics/BusinessEvent.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"
#include "Core/Game/InApp/InAppSystem.h"
#include "Core/Game/InApp/NativeInAppSystemStore.h"
#include "Core/Game/InApp/ProductCatalogue.h"
#include "Core/Game/InApp/SalesSystem.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Core/Game/Server/Calls/CallPurchaseSale.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Store/LocalBillingService.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::InApp;
using Tamsel::Core::Game::Base::Model::InAppStaticModel;
using Tamsel::Core::Game::Base::System::ISale;
using Lines = std::vector<std::string>;
using EError = ISalesSystem::EError;

// ghost_pack has no second or third slot, so SetUp reads those with defaults. Its sku is missing
// from the store's product list.
const nlohmann::json Rows = {
    {"sale_pack",
     {{"id", "sale_pack"},
      {"sku", "store.sale"},
      {"code", "PACKS"},
      {"resource1", "gems"},
      {"amount1", 300},
      {"resource2", "-"},
      {"amount2", 0},
      {"resource3", "builder"},
      {"amount3", 1}}},
    {"ghost_pack",
     {{"id", "ghost_pack"}, {"sku", "store.ghost"}, {"code", "PACKS"}, {"resource1", "gems"}, {"amount1", 10}}}};

// The server's game data, made from the same Rows as the client's models.
std::string Bundle() {
    return nlohmann::json{
        {"gameData", {{"inApps", Rows}, {"resources", {{"gems", {{"id", "gems"}, {"premium", true}}}}}}}}
        .dump();
}

// Only store.sale can be bought here; its price text and currency return in the expected business
// line.
constexpr const char* Products = R"({"products": [
  {"id": "store.sale", "title": "Sale", "description": "A sale", "price": 0.99, "currency": "USD", "priceText": "$0.99"}
]})";

// The sales store as the game's links it: by the in-app row of the game data; a missing row leaves it unlinked.
struct TestSalesWarehouse : Tamsel::Core::Game::Base::Warehouses::DataWarehouse<ISale> {
    // Has to be set before the first sale is resolved, as it is used without a check; SetUp does
    // it as soon as the context exists.
    const Tamsel::Core::Game::Base::Model::IGameStaticModel* gameData = nullptr;
    using DataWarehouse::ResolveReferences;
    // The using line above keeps the base's other overloads visible, which this override would
    // otherwise hide.
    bool ResolveReferences(ISale& sale) override {
        sale.SetInApp(gameData->GetInApp(sale.InAppId()));
        // True also for a sale without a row, so the sale is kept and can be found; buying it then
        // fails with NATIVE_ERROR and a report, unlike a sale that is not there at all.
        return true;
    }
};

// Turns the recorded events into one line each, in the order they were reported, so that a test
// can compare the whole sequence at once.
Lines Described(const Tamsel::Analytics::RecordingAnalyticsProvider& analytics) {
    using namespace Tamsel::Analytics;
    Lines lines;
    for (const auto& e : analytics.Events()) {
        if (const auto* design = dynamic_cast<const DesignEvent*>(e.get())) {
            // Keeps only design events filed under "Sales", which leaves out those of the calls
            // and of the in-app funnel.
            if (design->Categories.empty() || design->Categories.front() != "Sales") continue;
            std::string line = "design " + design->Name;
            // The brackets make an empty category visible: "[Sales] [] [Purchased]" has three
            // categories, the second of them empty.
            for (const auto& category : design->Categories) line += " [" + category + "]";
            lines.push_back(line);
        } else if (const auto* business = dynamic_cast<const BusinessEvent*>(e.get())) {
            lines.push_back("business " + business->ItemType + " " + business->ItemId + " " + business->PriceString +
                            " " + business->Currency + " " + business->Screen);
        } else if (const auto* resource = dynamic_cast<const ResourceEvent*>(e.get())) {
            lines.push_back("resource " + resource->ItemType + " " + resource->ItemId + " " +
                            std::to_string(resource->ResourceAmount) + " " + resource->ResourceType);
        } else if (const auto* error = dynamic_cast<const ErrorEvent*>(e.get())) {
            // True only when the name begins with the prefix, as the search may start at position
            // 0 alone.
            if (error->Name.rfind("SALE_ERROR_", 0) == 0)
                lines.push_back("error " + error->Name + " " + std::to_string(static_cast<int>(error->Severity)) + " " +
                                error->Message);
        }
    }
    return lines;
}

// Builds the sales system on a real store layer and a local billing service, with one server for
// the suite and a new player for each test. The helpers offer sales through the server and buy
// them; answers arrive only while the context runs.
class SalesSystemTest : public ::testing::Test {
protected:
    static constexpr const char* Secret = "sales-secret";
    static void SetUpTestSuite() { server = std::make_unique<Tamsel::Core::Tests::LocalGameServer>(Secret, Bundle()); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->started());
        server->Reset();
        // The warehouse and the sale factory are bound through the callback, which gives the
        // context its sales parts while it is being built.
        context = std::make_unique<Tamsel::Core::Tests::CatalogueTestContext>(
            *server, Secret, [this](Platform::DI::DiContainer& c) {
                c.Bind<Tamsel::Core::Game::Base::Warehouses::IWarehouse<ISale>>().FromInstance(warehouse);
                c.Bind<Tamsel::Core::Game::Base::System::Sale::Factory>().AsSingle();
            });
        // Comes before the registration, as a sale taken in from here on is linked through it.
        warehouse.gameData = context->gameData;
        ASSERT_TRUE(context->RegisterPlayer());
        for (const auto& [id, row] : Rows.items()) {
            auto model = std::make_shared<InAppStaticModel>();
            model->id = row["id"];
            model->sku = row["sku"];
            model->code = row["code"];
            model->resource1 = row["resource1"];
            model->amount1 = row["amount1"];
            // The last two slots may be missing from a row; they then become an empty name and an
            // amount of 0.
            model->resource2 = row.value("resource2", "");
            model->amount2 = row.value("amount2", 0);
            model->resource3 = row.value("resource3", "");
            model->amount3 = row.value("amount3", 0);
            context->gameData->SetInApp(id, model);
        }
        std::filesystem::create_directories(folder / "store");
        ASSERT_TRUE(Platform::Engine::WriteFileAtomic(folder / "store" / "products.json", Products));

        Platform::Engine::World& world = context->calls->world;
        restart = &world.CreateObject("Restart").AddComponent<Tamsel::Core::RestartManager>();
        local = std::make_unique<Platform::Store::LocalBillingService>(world, folder / "store", folder / "none.json");
        // One try, so a purchase that fails in the store ends there.
        settings.maxPurchaseTries = 1;
        catalogue.products = {{"store.sale", "", Platform::Store::ProductType::Consumable},
                              {"store.ghost", "", Platform::Store::ProductType::Consumable}};
        // The rest goes into the context's own container, which both the store layer and the sales
        // system are injected from.
        auto& c = context->calls->container;
        c.Bind<InAppSettings>().FromInstance(settings);
        c.Bind<ProductCatalogue>().FromInstance(catalogue);
        c.Bind<Tamsel::Core::RestartManager>().FromInstance(*restart);
        c.Bind<Platform::Store::IBillingService>().FromInstance(*local);
        store = &world.CreateObject("Store").AddComponent<NativeInAppSystemStore>();
        store->Inject(c);
        // Bound once the store layer exists and before sales.Inject, which needs it.
        c.Bind<INativeInAppSystem>().FromInstance(*store);
        sales.Inject(c);
        // The store starts before the sales system that buys through it.
        store->Initialize();
        sales.Initialize();
        // The products load some frames after the start; a purchase made earlier would fail for
        // lack of them.
        ASSERT_TRUE(context->calls->RunUntil([this] { return store->areNativeInAppsLoaded(); }));
        // Starts each test with the check switched on, so that a purchase that switches it off and
        // back can be followed.
        restart->SetInactivityCheckDisabled(false);
    }

    // Sets the player's sales on the server and takes them in as a refresh does.
    void OfferSales(const std::vector<nlohmann::json>& offered) {
        // A null reply means the server did not take the list. An ASSERT in this helper ends only
        // the helper, so the test goes on with the failure recorded.
        ASSERT_FALSE(server->Control({{"action", "sales"}, {"id_user", context->player->id_user}, {"sales", offered}})
                         .is_null());
        // Empty while the refresh runs, then true or false by the callback that came, so a failed
        // refresh and one that never ends are told apart.
        std::optional<bool> done;
        sales.Refresh([&] { done = true; }, [&] { done = false; });
        ASSERT_TRUE(context->calls->RunUntil([&] { return done.has_value(); }));
        ASSERT_TRUE(*done);
    }
    static nlohmann::json Sale(const std::string& id, const std::string& inApp) {
        // The sale began a minute ago and ends in an hour, so it is open for the whole test.
        const long long now = static_cast<long long>(std::time(nullptr));
        return {{"id", id}, {"in_app", inApp}, {"start_time", now - 60}, {"end_time", now + 3600}};
    }
    // Null takes away the file, and with it the mode an earlier case left.
    void Mode(const char* mode) {
        if (mode)
            ASSERT_TRUE(Platform::Engine::WriteFileAtomic(folder / "store" / "mode", mode));
        else
            std::filesystem::remove(folder / "store" / "mode");
    }
    // Gives -1 when the player has no entry for the resource, which differs from holding 0.
    long long Held(const std::string& resource) {
        const auto& held = context->player->resources();
        auto found = held.find(resource);
        return found == held.end() ? -1 : found->second.Value();
    }
    // "ok", "failed", or "none" when neither callback came in time.
    std::string Buy(const std::string& saleId) {
        std::optional<std::string> end;
        // Exactly one of the two callbacks is expected; the variable would keep the later one if
        // both came.
        sales.Purchase(
            saleId, [&](Tamsel::Core::CallPurchaseSale&) { end = "ok"; }, [&] { end = "failed"; });
        if (!context->calls->RunUntil([&] { return end.has_value(); }, std::chrono::seconds(20))) return "none";
        return *end;
    }

    Platform::Testing::TemporaryFolder folder{"sales-system"};
    std::unique_ptr<Tamsel::Core::Tests::CatalogueTestContext> context;
    TestSalesWarehouse warehouse;
    InAppSettings settings;
    ProductCatalogue catalogue;
    std::unique_ptr<Platform::Store::LocalBillingService> local;
    // This component and the store below belong to objects of the context's world, so the fixture
    // doesn't delete them.
    Tamsel::Core::RestartManager* restart = nullptr;
    NativeInAppSystemStore* store = nullptr;
    // Declared last of the members, so it is destroyed first, before the warehouse, the settings
    // and the billing service it works with.
    SalesSystem sales;
    static std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> server;
};

std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> SalesSystemTest::server;

// Follows one list of sales through several rebuilds, where only a sale new to the player may be
// reported as assigned.
TEST_F(SalesSystemTest, RebuildsAssignEachSaleOnceAndARefreshWithoutSalesEmptiesTheStore) {
    context->calls->analytics.Clear();
    // All three are new, so each is reported once, in the order offered, and the stored current
    // sale ends up as the last of them.
    OfferSales({Sale("A", "sale_pack"), Sale("B", "sale_pack"), Sale("C", "sale_pack")});
    EXPECT_EQ(warehouse.Count(), 3);
    EXPECT_EQ(context->preferences.GetString(SalesSystem::CurrentSaleKey), "C") << "the last one assigned";
    // A and B are gone and C is known. The refresh and the explicit rebuild after it must add no
    // line, which leaves the three from the first offer.
    OfferSales({Sale("C", "sale_pack")});
    sales.RefreshWarehouses();
    EXPECT_EQ(Described(context->calls->analytics),
              (Lines{"design A [Sales] [Assigned]", "design B [Sales] [Assigned]", "design C [Sales] [Assigned]"}))
        << "C is assigned already at the later rebuilds";
    // An empty list is taken in as such: the player's sales and the warehouse are both cleared,
    // and nothing from before is kept.
    OfferSales({});
    EXPECT_TRUE(context->dynamicData->Sales().empty());
    EXPECT_EQ(warehouse.Count(), 0);
}

// Sends one sale through the store and the server for each case and checks the callback, both
// error values, the reports, the gems and what the store still holds.
TEST_F(SalesSystemTest, EachPurchaseEndsAsItsStoreAndServerSay) {
    // A sale reports all three slots of its pack, so the unused second one appears as an amount of
    // 0 of "-".
    const Lines paid = {"business PACKS sale_pack $0.99 USD SALE", "design FLASH [Sales] [] [Purchased]",
                        "resource PACKS sale_pack 300 gems", "resource PACKS sale_pack 0 -",
                        "resource PACKS sale_pack 1 builder"};
    const struct {
        const char* name;
        const char* mode;
        // "no_row" is in no game data, so the sale is offered but has no pack behind it.
        const char* sale; // its row
        // At 0, as against the -1 of the other cases, a cancelled purchase is reported a second
        // time, with an extra category between "Sales" and "Canceled".
        int funnel;
        nlohmann::json fault; // on "Sales/Purchase"
        const char* end;
        // Tells how far the purchase came: NATIVE_CANCELED and NATIVE_ERROR end it before the
        // server is asked, SERVER_ERROR after the store has taken the payment.
        EError error;
        // A negative value skips the check; the lost purchase uses it, as no answer of the server
        // came to take a code from.
        int serverError;
        // A granted sale makes 50 + 300 = 350 gems.
        long long gems;
        // Only the purchase that got no answer is still with the store; a refusal such as the 803
        // case settles it.
        std::size_t pending;
        Lines heard;
    } cases[] = {
        {"approved", nullptr, "sale_pack", -1, nullptr, "ok", EError::NONE, 0, 350, 0, paid},
        {"cancelled",
         "cancel",
         "sale_pack",
         -1,
         nullptr,
         "failed",
         EError::NATIVE_CANCELED,
         0,
         50,
         0,
         {"design FLASH [Sales] [Canceled]"}},
        {"cancelled in a funnel",
         "cancel",
         "sale_pack",
         0,
         nullptr,
         "failed",
         EError::NATIVE_CANCELED,
         0,
         50,
         0,
         {"design FLASH [Sales] [Canceled]", "design FLASH [Sales] [] [Canceled]"}},
        // The store layer counts a declined payment as the player backing out.
        {"declined",
         "decline",
         "sale_pack",
         -1,
         nullptr,
         "failed",
         EError::NATIVE_CANCELED,
         0,
         50,
         0,
         {"design FLASH [Sales] [Canceled]"}},
        {"a store error",
         "fail",
         "sale_pack",
         -1,
         nullptr,
         "failed",
         EError::NATIVE_ERROR,
         0,
         50,
         0,
         {"error SALE_ERROR_NATIVE_ERROR 0 Failed to purchase sale with error NATIVE_ERROR"}},
        {"a missing row",
         nullptr,
         "no_row",
         -1,
         nullptr,
         "failed",
         EError::NATIVE_ERROR,
         0,
         50,
         0,
         {"error SALE_ERROR_NATIVE_ERROR 0 Failed to purchase sale with error NATIVE_ERROR"}},
        {"a product the store does not sell",
         nullptr,
         "ghost_pack",
         -1,
         nullptr,
         "failed",
         EError::NATIVE_ERROR,
         0,
         50,
         0,
         {"error SALE_ERROR_NATIVE_ERROR 0 Failed to purchase sale with error NATIVE_ERROR"}},
        {"refused by the server",
         nullptr,
         "sale_pack",
         -1,
         {{"route", "Sales/Purchase"}, {"mode", "json"}, {"errorCode", 803}},
         "failed",
         EError::SERVER_ERROR,
         803,
         50,
         0,
         {"error SALE_ERROR_SERVER_ERROR 2 Failed to purchase sale with error SERVER_ERROR"}},
        {"lost on its way",
         nullptr,
         "sale_pack",
         -1,
         {{"route", "Sales/Purchase"}, {"mode", "drop"}, {"count", 3}},
         "failed",
         EError::SERVER_ERROR,
         -1,
         50,
         1,
         {"error SALE_ERROR_SERVER_ERROR 2 Failed to purchase sale with error SERVER_ERROR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->Reset();
        ASSERT_TRUE(context->RegisterPlayer());
        // The store layer and the billing service live on through all the cases, so a purchase
        // left in the folder has to go before the next one.
        std::filesystem::remove(folder / "store" / "pending.json");
        Mode(c.mode);
        // The sale is offered before the fault is set and the analytics are cleared, so the
        // refresh runs undisturbed and its "Assigned" report stays out of the comparison.
        OfferSales({Sale("FLASH", c.sale)});
        if (!c.fault.is_null()) {
            ASSERT_TRUE(server->Fault(c.fault));
        }
        context->player->funnel = c.funnel;
        context->calls->analytics.Clear();
        EXPECT_EQ(Buy("FLASH"), c.end);
        EXPECT_EQ(sales.LastOperationError(), c.error);
        if (c.serverError >= 0) {
            EXPECT_EQ(sales.LastServerErrorCode(), c.serverError);
        }
        EXPECT_FALSE(restart->isInactivityCheckDisabled()) << "on again at the end";
        EXPECT_EQ(Described(context->calls->analytics), c.heard);
        EXPECT_EQ(Held("gems"), c.gems);
        EXPECT_EQ(local->PendingCount(), c.pending) << "confirmed once the server answered for good";
    }
}

// The first purchase, of a sale without a pack, leaves an error behind on purpose. The second
// names no known sale: it calls the failure callback, but neither reports anything nor touches
// that error.
TEST_F(SalesSystemTest, AnUnknownSaleFailsWithoutAnalyticsAndKeepsTheLastError) {
    OfferSales({Sale("FLASH", "no_row")});
    ASSERT_EQ(Buy("FLASH"), "failed");
    context->calls->analytics.Clear();
    EXPECT_EQ(Buy("NONE"), "failed");
    EXPECT_EQ(sales.LastOperationError(), EError::NATIVE_ERROR);
    EXPECT_TRUE(Described(context->calls->analytics).empty());
    // Starting the system again is what clears the error.
    sales.Initialize();
    EXPECT_EQ(sales.LastOperationError(), EError::NONE);
}

// The second purchase is refused without disturbing the first, which still ends with its own
// callback and grant.
TEST_F(SalesSystemTest, APurchaseWhileTheStoreHasOneOpenIsAnsweredAtOnce) {
    OfferSales({Sale("FLASH", "sale_pack")});
    Lines ends;
    sales.Purchase(
        "FLASH", [&](Tamsel::Core::CallPurchaseSale&) { ends.push_back("first ok"); },
        [&] { ends.push_back("first failed"); });
    sales.Purchase(
        "FLASH", [&](Tamsel::Core::CallPurchaseSale&) { ends.push_back("second ok"); },
        [&] { ends.push_back("second failed"); });
    EXPECT_EQ(ends, Lines{"second failed"}) << "answered before any frame";
    // The refused purchase must not switch the check back on, as that is left to the end of the
    // first.
    EXPECT_TRUE(restart->isInactivityCheckDisabled()) << "the open one still runs";
    ASSERT_TRUE(context->calls->RunUntil([&] { return ends.size() == 2; }));
    EXPECT_EQ(ends.back(), "first ok");
    EXPECT_FALSE(restart->isInactivityCheckDisabled());
    // 50 and one grant of 300: the refused purchase bought nothing.
    EXPECT_EQ(Held("gems"), 350);
}

// Shows that a paid sale is not lost with its call: the purchase stays with the store, and the
// next start has it granted through the in-app system, with no sales system taking part.
TEST_F(SalesSystemTest, ASalePurchaseTheServerNeverAnsweredIsGrantedOnceAtTheNextStart) {
    OfferSales({Sale("FLASH", "sale_pack")});
    // Three drops use up the call's tries, so the sale fails for the player while the store keeps
    // the payment as pending.
    ASSERT_TRUE(server->Fault({{"route", "Sales/Purchase"}, {"mode", "drop"}, {"count", 3}}));
    ASSERT_EQ(Buy("FLASH"), "failed");
    ASSERT_EQ(local->PendingCount(), 1u);
    server->Reset();
    // The next start: the store hands the purchase back to the in-app system, which sends it as "Buy/InApp".
    Platform::Engine::World& world = context->calls->world;
    // A second service over the same folder, so it finds the purchase the first one left there.
    auto next = std::make_unique<Platform::Store::LocalBillingService>(world, folder / "store", folder / "none.json");
    auto& object = world.CreateObject("NextStore");
    auto* nextStore = &object.AddComponent<NativeInAppSystemStore>();
    Platform::DI::DiContainer c;
    c.Bind<InAppSettings>().FromInstance(settings);
    c.Bind<ProductCatalogue>().FromInstance(catalogue);
    c.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(context->calls->analytics);
    c.Bind<Tamsel::Core::RestartManager>().FromInstance(*restart);
    c.Bind<Platform::Store::IBillingService>().FromInstance(*next);
    nextStore->Inject(c);
    // The in-app system has to be there to take the purchase that the store hands back; its pack
    // is found in the same game data.
    auto* inApps = &object.AddComponent<InAppSystem>();
    inApps->InjectDependencies(nextStore, &context->calls->analytics, restart, context->calls->factory,
                               context->gameData);
    // The store layer goes first, as in a normal start, and the in-app system then takes over what
    // is pending.
    nextStore->Initialize();
    inApps->Initialize();
    // Nothing is bought here, so the 300 gems can come only from the purchase handed back.
    ASSERT_TRUE(context->calls->RunUntil([&] { return Held("gems") == 350; }, std::chrono::seconds(20)));
    int granted = 0;
    // Counts the purchase route alone; more than one entry would mean the payment was sent twice.
    for (const auto& entry : server->TakeLog())
        if (entry.value("route", "") == "Buy/InApp") ++granted;
    EXPECT_EQ(granted, 1);
    // 2 builders from the start and 1 from the pack's third slot.
    EXPECT_EQ(Held("builder"), 3);
    // The objects go, and the world steps, while the billing service and the container declared
    // above still exist.
    world.Destroy(object);
    world.Step();
}

} // namespace
