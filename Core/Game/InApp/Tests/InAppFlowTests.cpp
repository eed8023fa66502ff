// The in-app purchase flow against the local game server, over the desktop's store in a folder of its own: a new
// player holds 50 gems and 2 builders; the pack "pack" grants 500 gems and a builder.
#include "Core/Game/Analytics/BusinessEvent.h"
#include "Core/Game/Analytics/CheckoutInitiatedEvent.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/InApp/IRestoredPurchaseListener.h"
#include "Core/Game/InApp/InAppSystem.h"
#include "Core/Game/InApp/NativeInAppSystemStore.h"
#include "Core/Game/InApp/ProductCatalogue.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Core/Game/Server/Calls/CallInApp.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Store/LocalBillingService.h"
#include "Platform/Store/RecordingBillingService.h"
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
using Lines = std::vector<std::string>;

// Builds one in-app row in the JSON form of the server's game data. SetUp reads the same keys back
// to fill the client's models, so a key renamed here has to be renamed there too.
nlohmann::json Row(const std::string& id, const std::string& sku, const std::string& r1, int a1, const std::string& r2,
                   int a2, const std::string& r3, int a3) {
    return {{"id", id},      {"sku", sku},      {"code", "PACKS"}, {"pseudoprice", 2}, {"resource1", r1},
            {"amount1", a1}, {"resource2", r2}, {"amount2", a2},   {"resource3", r3},  {"amount3", a3}};
}

// A row whose second slot is "-" and third a resource; one whose product the store does not sell.
const nlohmann::json Rows = {{"pack", Row("pack", "store.pack", "gems", 500, "-", 0, "builder", 1)},
                             {"ghost", Row("ghost", "store.ghost", "gems", 10, "-", 0, "-", 0)}};

// The game data the server starts with. It takes the same Rows as the client's models, so both
// sides agree on what a pack grants.
std::string Bundle() {
    return nlohmann::json{
        {"gameData", {{"inApps", Rows}, {"resources", {{"gems", {{"id", "gems"}, {"premium", true}}}}}}}}
        .dump();
}

// Lists store.pack alone, which is what makes "ghost" a row without a product. The price, currency
// and price text return in the business line and in the request's parameters, so they change
// together.
constexpr const char* Products = R"({"products": [
  {"id": "store.pack", "title": "Pack", "description": "A pack", "price": 1.99, "currency": "USD", "priceText": "$1.99"}
]})";

// What the game hears of the purchase, one line each, the call engine's own reports left out.
Lines Described(const Tamsel::Analytics::RecordingAnalyticsProvider& analytics) {
    using namespace Tamsel::Analytics;
    Lines lines;
    for (const auto& e : analytics.Events()) {
        if (const auto* checkout = dynamic_cast<const CheckoutInitiatedEvent*>(e.get())) {
            lines.push_back("checkout " + checkout->itemType + " " + checkout->itemId + " " + checkout->currency);
        } else if (const auto* design = dynamic_cast<const DesignEvent*>(e.get())) {
            if (!design->Categories.empty() && design->Categories.front() == "Server") continue;
            std::string line = "design " + design->Name;
            for (const auto& category : design->Categories) line += " " + category;
            // The number of tries is an event parameter and not a category, so it is added at the
            // end of the line, and only for events that carry it.
            if (auto tries = design->Parameters.find("tries"); tries != design->Parameters.end())
                line += " " + tries->second;
            lines.push_back(line);
        } else if (const auto* business = dynamic_cast<const BusinessEvent*>(e.get())) {
            // The receipt's text is not compared, only whether it names the product: the line ends
            // in " receipt" when "store.pack" occurs in it.
            lines.push_back("business " + business->ItemId + " " + business->PriceString + " " + business->Currency +
                            " " + business->Screen + " " + business->Signature +
                            (business->Receipt.find("store.pack") != std::string::npos ? " receipt" : ""));
        } else if (const auto* resource = dynamic_cast<const ResourceEvent*>(e.get())) {
            lines.push_back("resource " + resource->ItemType + " " + resource->ItemId + " " +
                            std::to_string(resource->ResourceAmount) + " " + resource->ResourceType);
        } else if (const auto* error = dynamic_cast<const ErrorEvent*>(e.get())) {
            // Other errors are left out of the lines, so a test that expects no error line only
            // rules out these two.
            if (error->Name == "PURCHASE_CANCELED" || error->Name == "Purchase failed")
                lines.push_back("error " + error->Name);
        }
    }
    return lines;
}

// Notes the ids of the restored rows in the order they are handed over, so a restore delivered
// twice would show as two entries.
struct Restored : IRestoredPurchaseListener {
    void OnPurchaseRestored(const InAppStaticModel& inApp) override { rows.push_back(inApp.id); }
    Lines rows;
};

// Gives each test a registered player, a client-side catalogue and a store folder of its own,
// while one server is shared by the whole suite. A test then builds one or more Run objects over
// that folder; what one Run leaves in it is what the next one starts with.
class InAppFlow : public ::testing::Test {
protected:
    static constexpr const char* Secret = "inapp-flow-secret";
    static void SetUpTestSuite() { server = std::make_unique<Tamsel::Core::Tests::LocalGameServer>(Secret, Bundle()); }
    static void TearDownTestSuite() { server.reset(); }

    // The store's objects of one run of the game; a new run is a new start over the same folder.
    struct Run {
        // With a null service the run makes its own LocalBillingService over the test's folder;
        // otherwise the caller's service is used, and it has to outlive the run.
        Run(InAppFlow& test, Platform::Store::IBillingService* given) : test(test) {
            Platform::Engine::World& world = test.world();
            auto& object = world.CreateObject("Store");
            self = &object;
            restart = &world.CreateObject("Restart").AddComponent<Tamsel::Core::RestartManager>();
            other = &restart->gameObject();
            if (!given) {
                local = std::make_unique<Platform::Store::LocalBillingService>(world, test.folder / "store",
                                                                               test.folder / "none.json");
                given = local.get();
            }
            // One try is allowed, so the expected funnel holds a single "Try 1" line.
            settings.maxPurchaseTries = 1;
            // store.ghost is in the catalogue although products.json lacks it, so its purchase
            // fails for want of a store product and not for want of a catalogue entry.
            catalogue.products = {{"store.pack", "", Platform::Store::ProductType::Consumable},
                                  {"store.ghost", "", Platform::Store::ProductType::Consumable}};
            // These bindings come before store->Inject below, which is given this container.
            container.Bind<InAppSettings>().FromInstance(settings);
            container.Bind<ProductCatalogue>().FromInstance(catalogue);
            container.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(test.context->calls->analytics);
            container.Bind<Tamsel::Core::RestartManager>().FromInstance(*restart);
            container.Bind<Platform::Store::IBillingService>().FromInstance(*given);
            store = &object.AddComponent<NativeInAppSystemStore>();
            inApps = &object.AddComponent<InAppSystem>();
            store->Inject(container);
            // The in-app system gets its parts by hand and not from the container; the store layer
            // goes in first because purchases run through it.
            inApps->InjectDependencies(store, &test.context->calls->analytics, restart, test.context->calls->factory,
                                       test.context->gameData);
        }
        // A destructor's body runs before the members are destroyed, so both objects are given up,
        // and the world steps once more, while the settings, the container and the local billing
        // service still exist.
        ~Run() {
            test.world().Destroy(*self);
            test.world().Destroy(*other);
            test.world().Step();
        }
        // As the start-up step does; the products are loaded a frame later.
        bool Start() {
            // Returns false if the products are not loaded in the time RunUntil allows, so callers
            // assert on it.
            store->Initialize();
            inApps->Initialize();
            return test.context->calls->RunUntil([this] { return store->areNativeInAppsLoaded(); });
        }

        InAppFlow& test;
        Platform::Engine::SceneObject* self = nullptr;
        Platform::Engine::SceneObject* other = nullptr;
        InAppSettings settings;
        ProductCatalogue catalogue;
        Platform::DI::DiContainer container;
        // Stays null when the test passed its own service, so PendingCount can be asked only in
        // runs made with nullptr.
        std::unique_ptr<Platform::Store::LocalBillingService> local;
        Tamsel::Core::RestartManager* restart = nullptr;
        NativeInAppSystemStore* store = nullptr;
        InAppSystem* inApps = nullptr;
    };

    // The server is reset before the context is built on it, and the player is registered before a
    // test looks at any holdings.
    void SetUp() override {
        ASSERT_TRUE(server->started());
        server->Reset();
        context = std::make_unique<Tamsel::Core::Tests::CatalogueTestContext>(*server, Secret);
        ASSERT_TRUE(context->RegisterPlayer());
        // Copies each row into the client's static model, including the "-" and 0 of an unused
        // slot, which the purchase then has to skip when it reports resources.
        for (const auto& [id, row] : Rows.items()) {
            auto model = std::make_shared<InAppStaticModel>();
            model->id = row["id"];
            model->sku = row["sku"];
            model->code = row["code"];
            model->resource1 = row["resource1"];
            model->amount1 = row["amount1"];
            model->resource2 = row["resource2"];
            model->amount2 = row["amount2"];
            model->resource3 = row["resource3"];
            model->amount3 = row["amount3"];
            context->gameData->SetInApp(id, model);
        }
        // The folder has to exist before the file is written into it, and the product list has to
        // be there before a Run starts its store.
        std::filesystem::create_directories(folder / "store");
        ASSERT_TRUE(Platform::Engine::WriteFileAtomic(folder / "store" / "products.json", Products));
    }

    Platform::Engine::World& world() { return context->calls->world; }
    std::shared_ptr<const InAppStaticModel> Pack(const std::string& id) { return context->gameData->GetInApp(id); }
    // A resource the player has no entry for gives -1, so it can't be mistaken for an entry that
    // holds 0.
    long long Held(const std::string& resource) {
        const auto& held = context->player->resources();
        auto found = held.find(resource);
        return found == held.end() ? -1 : found->second.Value();
    }
    // The "Buy/InApp" requests the server has seen since the last look.
    std::vector<nlohmann::json> Purchases() {
        // TakeLog empties the server's log, so requests of other routes are lost here as well, and
        // a second call sees only what came after the first.
        std::vector<nlohmann::json> found;
        for (const auto& entry : server->TakeLog())
            if (entry.value("route", "") == "Buy/InApp") found.push_back(entry);
        return found;
    }

    // Declared before the context, so it is destroyed after it.
    Platform::Testing::TemporaryFolder folder{"inapp-flow"};
    std::unique_ptr<Tamsel::Core::Tests::CatalogueTestContext> context;
    static std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> server;
};

std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> InAppFlow::server;

// Takes the first list by value, so a shared list can be extended for one case and stay unchanged
// for the others: the three lines of "tried" and one more make the four of "paid".
Lines Then(Lines first, const Lines& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Limits a fault to the purchase route, so registering and other calls are still answered
// normally.
nlohmann::json Fault(nlohmann::json fault) {
    fault["route"] = "Buy/InApp";
    return fault;
}

// Runs every case through a complete start, purchase and answer, then compares the callback's
// result, the system's state, the reports, the requests, the holdings and what is left with the
// store.
TEST_F(InAppFlow, EachPurchaseEndsWithTheResultItsStoreAndServerGive) {
    // The reports of a purchase that reaches the store. The two cases refused before that expect
    // no line at all.
    const Lines tried = {"checkout PACKS pack USD", "design store.pack InApps Client Start",
                         "design store.pack InApps Client Try 1"};
    // The store's success is reported before the server has answered, so the lost and the refused
    // case expect this list too, but without the business and resource lines that follow a grant.
    const Lines paid = Then(tried, {"design store.pack InApps Client Success"});
    const struct {
        const char* name;
        const char* mode;     // the store's mode file; null for none
        nlohmann::json fault; // on "Buy/InApp"; null for none
        const char* row;
        bool loaded;
        // The call's result as the callback sees it: 1 for granted, 0 for no reply, -1 for
        // cancelled, and 2 for a refusal, whether the server answered it or the purchase never got
        // that far.
        int result;
        PURCHASE_RESULT state;
        std::size_t requests; // "Buy/InApp" seen by the server
        // A grant makes 50 + 500 = 550; the other cases stay at 50.
        long long gems;
        // Only the unanswered purchase stays with the store, so that it can be sent again. A
        // refusal is an answer and clears it as a grant does.
        std::size_t pending; // left with the store
        Lines heard;
    } cases[] = {
        {"approved", nullptr, nullptr, "pack", true, 1, PURCHASE_RESULT::SUCCESS, 1, 550, 0,
         Then(paid, {"design pack Shop InApp", "business pack $1.99 USD Shop LOCAL receipt",
                     "resource Shop pack 500 gems", "resource Shop pack 1 builder"})},
        {"cancelled", "cancel", nullptr, "pack", true, -1, PURCHASE_RESULT::CANCEL, 0, 50, 0,
         Then(tried, {"error PURCHASE_CANCELED", "design store.pack InApps Client Canceled"})},
        {"products not loaded", nullptr, nullptr, "pack", false, 2, PURCHASE_RESULT::ERROR, 0, 50, 0, {}},
        {"a product the store does not sell", nullptr, nullptr, "ghost", true, 2, PURCHASE_RESULT::ERROR, 0, 50, 0, {}},
        {"no reply past the call's tries", nullptr, Fault({{"mode", "drop"}, {"count", 3}}), "pack", true, 0,
         PURCHASE_RESULT::ERROR, 3, 50, 1, paid},
        {"refused for good", nullptr, Fault({{"mode", "json"}, {"errorCode", 803}}), "pack", true, 2,
         PURCHASE_RESULT::ERROR, 1, 50, 0, paid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The context is kept from case to case, so the reset and a newly registered player bring
        // the holdings back to their starting values.
        server->Reset();
        ASSERT_TRUE(context->RegisterPlayer());
        // The unanswered case leaves a purchase behind. Without this the next case's start would
        // send it again and upset its request count and gems.
        std::filesystem::remove(folder / "store" / "pending.json");
        // The mode file of the case before is still there, so a case without a mode has to remove
        // it.
        if (c.mode)
            ASSERT_TRUE(Platform::Engine::WriteFileAtomic(folder / "store" / "mode", c.mode));
        else
            std::filesystem::remove(folder / "store" / "mode");
        if (!c.fault.is_null()) {
            ASSERT_TRUE(server->Fault(c.fault));
        }
        Run run(*this, nullptr);
        if (c.loaded) {
            ASSERT_TRUE(run.Start());
        } else {
            // The store is left out of the start, so its products are not loaded when the purchase
            // is asked for.
            run.inApps->Initialize();
        }
        // Sets a known state, so that the change seen below comes from the purchase.
        run.restart->SetInactivityCheckDisabled(false);
        // Drops what registration and start-up reported, leaving only the purchase's own events to
        // compare.
        context->calls->analytics.Clear();

        std::optional<int> result;
        run.inApps->Purchase(Pack(c.row), "Shop", [&](Tamsel::Core::CallInApp& call) { result = call.result; });
        // Picks the cases that reach the store by their expected reports. The others have an empty
        // list and may already be over here.
        if (c.loaded && c.heard.size() > 1) {
            EXPECT_TRUE(run.restart->isInactivityCheckDisabled()) << "off while the purchase is under way";
            EXPECT_EQ(run.inApps->LastPurchaseResult(), PURCHASE_RESULT::IN_PROCESS);
        }
        // Thirty seconds leave room for the unanswered case, whose call makes three requests
        // before it gives up.
        ASSERT_TRUE(context->calls->RunUntil([&] { return result.has_value(); }, std::chrono::seconds(30)));
        EXPECT_EQ(*result, c.result);
        EXPECT_EQ(run.inApps->LastPurchaseResult(), c.state);
        EXPECT_FALSE(run.restart->isInactivityCheckDisabled()) << "on again at the end";
        EXPECT_EQ(Described(context->calls->analytics), c.heard);
        // Taken once and kept, since asking again would find the log empty.
        const auto requests = Purchases();
        EXPECT_EQ(requests.size(), c.requests);
        EXPECT_EQ(Held("gems"), c.gems);
        ASSERT_TRUE(run.local);
        EXPECT_EQ(run.local->PendingCount(), c.pending);
        if (std::string(c.name) == "approved") {
            ASSERT_EQ(requests.size(), 1u);
            const nlohmann::json& params = requests.front()["params"];
            EXPECT_EQ(params["inApp"], "pack");
            EXPECT_EQ(params["packName"], "pack");
            // The store's price goes out as text; the row's pseudoprice of 2 plays no part.
            EXPECT_EQ(params["quantity"], "1.99");
            EXPECT_EQ(params["quantityStrign"], "$1.99");
            EXPECT_EQ(params["currencyCode"], "USD");
            // The server's log hides the receipt and the key, so only their presence can be
            // checked here.
            EXPECT_EQ(params["receipt"], "<redacted>");
            EXPECT_EQ(params["key"], "<redacted>") << "the store signed it";
            EXPECT_EQ(params["idfa"], InAppSystem::GetIDFA());
            // The new player's 2 builders and the pack's 1.
            EXPECT_EQ(Held("builder"), 3);
        }
    }
}

// Uses three runs over one folder: the first leaves a paid purchase with the store, the next sends
// it and confirms it once a listener takes it, and the last finds nothing more to send.
TEST_F(InAppFlow, APurchaseTheServerNeverAnsweredIsSentAgainAtTheNextStartGrantedOnceAndThenConfirmed) {
    // Three drops use up the call's tries, so the purchase ends with result 0 and stays pending.
    ASSERT_TRUE(server->Fault({{"route", "Buy/InApp"}, {"mode", "drop"}, {"count", 3}}));
    {
        Run first(*this, nullptr);
        ASSERT_TRUE(first.Start());
        std::optional<int> result;
        first.inApps->Purchase(Pack("pack"), "Shop", [&](Tamsel::Core::CallInApp& call) { result = call.result; });
        ASSERT_TRUE(context->calls->RunUntil([&] { return result.has_value(); }, std::chrono::seconds(30)));
        ASSERT_EQ(*result, 0);
    }
    // Empties the log of the three dropped requests, so the count further down covers the next run
    // alone.
    Purchases();
    // Declared outside the runs, as it is registered with the next one and looked at again after
    // the last.
    Restored restored;
    {
        Run next(*this, nullptr);
        // Cleared before the start and not after it, because the restore can begin to report while
        // the run starts.
        context->calls->analytics.Clear();
        ASSERT_TRUE(next.Start());
        ASSERT_TRUE(context->calls->RunUntil([&] { return Held("gems") == 550; }));
        EXPECT_EQ(next.inApps->RestoresUnderWay(), 1u) << "granted, waiting for the game";
        EXPECT_EQ(next.local->PendingCount(), 1u) << "not confirmed before the game has it";
        // Setting the listener delivers the waiting restore within this call: the checks below
        // pass without another frame, and only now is the purchase confirmed to the store.
        next.inApps->SetRestoredPurchaseListener(&restored);
        EXPECT_EQ(restored.rows, Lines{"pack"});
        EXPECT_EQ(next.local->PendingCount(), 0u);
        EXPECT_EQ(next.inApps->RestoresUnderWay(), 0u);
        // A restore names "Restore" where a purchase names its screen, and it has no checkout or
        // funnel lines.
        EXPECT_EQ(Described(context->calls->analytics),
                  (Lines{"design pack Restore InApp", "business pack $1.99 USD Restore LOCAL receipt",
                         "resource Restore pack 500 gems", "resource Restore pack 1 builder"}));
        EXPECT_EQ(next.inApps->LastPurchaseResult(), PURCHASE_RESULT::SUCCESS) << "a restore is no purchase of its own";
    }
    EXPECT_EQ(Purchases().size(), 1u);
    {
        Run last(*this, nullptr);
        ASSERT_TRUE(last.Start());
        // Gives a purchase that was wrongly kept time to be sent again before the checks.
        context->calls->RunFor(std::chrono::milliseconds(200));
        EXPECT_EQ(last.inApps->RestoresUnderWay(), 0u);
    }
    EXPECT_TRUE(Purchases().empty());
    EXPECT_EQ(Held("gems"), 550) << "granted once";
    EXPECT_EQ(restored.rows.size(), 1u);
}

TEST_F(InAppFlow, ASecondPurchaseWhileOneRunsIsIgnoredAndTheNextIsAccepted) {
    Run run(*this, nullptr);
    ASSERT_TRUE(run.Start());
    Lines ends;
    auto record = [&](const char* which) {
        // Copies the label, since the parameter is gone when the callback runs; the list is
        // captured by reference and outlives it.
        return [&ends, which](Tamsel::Core::CallInApp& call) { ends.push_back(which + std::to_string(call.result)); };
    };
    run.inApps->Purchase(Pack("pack"), "Shop", OnPurchaseEnds(record("first ")));
    run.inApps->Purchase(Pack("pack"), "Shop", OnPurchaseEnds(record("second ")));
    ASSERT_TRUE(context->calls->RunUntil([&] { return !ends.empty(); }));
    // Time for a second callback to arrive, if there were one.
    context->calls->RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(ends, Lines{"first 1"});
    std::optional<PURCHASE_RESULT> plain;
    // This variant hands back only the state and not the finished call.
    run.inApps->Purchase(Pack("pack"), "Shop", [&](PURCHASE_RESULT result) { plain = result; });
    ASSERT_TRUE(context->calls->RunUntil([&] { return plain.has_value(); }));
    EXPECT_EQ(plain, PURCHASE_RESULT::SUCCESS);
    // 50 and two grants of 500; the ignored purchase adds nothing.
    EXPECT_EQ(Held("gems"), 1050);
    EXPECT_EQ(Purchases().size(), 2u);
}

// The test plays the store by hand through a recording service, which lets it choose a receipt
// that holds no signature.
TEST_F(InAppFlow, AnUnsignedReceiptSendsNoKey) {
    Platform::Store::RecordingBillingService billing;
    Run run(*this, &billing);
    // Run::Start is not used, because nothing loads by itself here: the online services, the
    // product and the initialized event are raised one by one, and only then is the in-app system
    // started.
    run.store->Initialize();
    billing.CompleteOnlineServices();
    billing.Sell("store.pack", 1.99, "$1.99");
    billing.RaiseInitialized();
    run.inApps->Initialize();
    std::optional<PURCHASE_RESULT> plain;
    run.inApps->Purchase(Pack("pack"), "Shop", [&](PURCHASE_RESULT result) { plain = result; });
    // The payload holds "json" and nothing else, so there is no signature to send. The purchase
    // has to be asked for first, as this is the store's reply to it.
    billing.RaiseProcessPurchase(billing.Bought("store.pack", R"({"Payload":"{\"json\":\"order-7\"}"})", "T-7"));
    ASSERT_TRUE(context->calls->RunUntil([&] { return plain.has_value(); }));
    EXPECT_EQ(plain, PURCHASE_RESULT::SUCCESS);
    const auto requests = Purchases();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests.front()["params"].contains("key"));
    // The last thing the store hears is the confirmation, under the transaction id it gave.
    EXPECT_EQ(billing.calls.back(), "confirm store.pack T-7");
}

} // namespace
