// The store layer against the recording billing service: the frames are stepped by the test, and the store
// answers only when the test raises its answer.
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/InApp/NativeInAppSystemStore.h"
#include "Core/Game/InApp/NativeSubscriptionStore.h"
#include "Core/Game/InApp/ProductCatalogue.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Store/RecordingBillingService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::InApp;
using Platform::Store::PurchaseFailureReason;
using Platform::Store::RecordingBillingService;
using Lines = std::vector<std::string>;

// The layer's analytics as lines: "Start pack", "Try pack 2", "error PURCHASE_CANCELED Debug ...".
Lines Described(const Tamsel::Analytics::RecordingAnalyticsProvider& analytics) {
    // Only design and error events yield a line; an event of another type fails both casts and is
    // skipped, so it can't upset the exact comparisons below.
    Lines lines;
    for (const auto& e : analytics.Events()) {
        if (const auto* design = dynamic_cast<const Tamsel::Analytics::DesignEvent*>(e.get())) {
            // With exactly three categories the line opens with the third, which carries the
            // stage, such as "Start" or "Failed". Another count gives "design", so a changed
            // layout shows up as a mismatch.
            std::string line = design->Categories.size() == 3 ? design->Categories[2] : "design";
            line += " " + design->Name;
            // Only an event with a "tries" parameter gets the number at the end, hence "Try pack
            // 1" but plain "Start pack".
            if (auto tries = design->Parameters.find("tries"); tries != design->Parameters.end())
                line += " " + tries->second;
            lines.push_back(line);
        } else if (const auto* error = dynamic_cast<const Tamsel::Analytics::ErrorEvent*>(e.get())) {
            // The severity is written as its underlying integer, so reordering the enum would
            // change the expected strings: a failed attempt reads 2, a failed start 3, a cancel 4.
            lines.push_back("error " + error->Name + " " + std::to_string(static_cast<int>(error->Severity)) + " " +
                            error->Message);
        }
    }
    return lines;
}

// googletest builds a new fixture for each test, so calls, analytics and the last result begin
// afresh. Constructing it only wires the store: a test then calls Start, or Initialize by itself
// when it needs to set up the start. After that it raises the store's answers through billing and
// moves frames with world.Step.
class StoreLayer : public ::testing::Test {
protected:
    StoreLayer() {
        // This counts the retries after the first attempt, so 1 allows two attempts: "Try pack 1"
        // and "Try pack 2".
        settings.maxPurchaseTries = 1;
        // One product has no store id of its own and the other has one that differs from its
        // product id, so a test can tell which of the two ids was passed on.
        catalogue.products = {{"pack", "", Platform::Store::ProductType::Consumable},
                              {"sub", "store.sub", Platform::Store::ProductType::Subscription}};
        container.Bind<InAppSettings>().FromInstance(settings);
        container.Bind<ProductCatalogue>().FromInstance(catalogue);
        container.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(analytics);
        container.Bind<Tamsel::Core::RestartManager>().FromInstance(restart);
        container.Bind<Platform::Store::IBillingService>().FromInstance(billing);
        // Injected last, so that the bindings above are in place for whatever the store resolves.
        store.Inject(container);
    }

    // The layer started and the store's products known.
    void Start() {
        // The steps depend on each other: Initialize waits for the online services, their
        // completion starts the billing service, and only then can it report itself initialized.
        Platform::Async::Task<> asked = store.Initialize();
        billing.CompleteOnlineServices();
        EXPECT_TRUE(asked.IsSucceeded());
        // Both products go on sale before the answer is raised, because the store reads the
        // products when that answer arrives.
        billing.Sell("pack", 1.99, "$1.99");
        billing.Sell("sub", 4.99, "4,99 EUR", "EUR", Platform::Store::ProductType::Subscription);
        billing.RaiseInitialized();
        // The traces of starting up are dropped, so tests can compare whole lists that begin with
        // their first purchase.
        analytics.Clear();
        billing.calls.clear();
    }

    // Buys, with the answer kept.
    void Buy(const std::string& sku) {
        // Emptied first, since the callback takes a value already present as a second answer to
        // the same purchase and fails the test.
        answer.reset();
        store.Purchase(sku, [this](PURCHASE_RESULT result) {
            EXPECT_FALSE(answer) << "answered once";
            answer = result;
        });
    }

    // Declared before restart and store, whose initialisers call it; members are initialised in
    // the order of declaration.
    Platform::Engine::World world;
    Platform::DI::DiContainer container;
    InAppSettings settings;
    ProductCatalogue catalogue;
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    RecordingBillingService billing;
    // The world creates this component and the store; the fixture keeps only references to them.
    Tamsel::Core::RestartManager& restart = world.CreateObject("Restart").AddComponent<Tamsel::Core::RestartManager>();
    NativeInAppSystemStore& store = world.CreateObject("Store").AddComponent<NativeInAppSystemStore>();
    std::optional<PURCHASE_RESULT> answer;
};

TEST_F(StoreLayer, ItStartsTheBillingServiceWithTheCatalogueAfterTheOnlineServicesAndLoadsItsProducts) {
    Platform::Async::Task<> asked = store.Initialize();
    EXPECT_EQ(billing.calls, Lines{"onlineServices"});
    EXPECT_FALSE(asked.IsCompleted()) << "the online services come first";
    // The capture has to exist before the failure is raised, or the logged message would be
    // missed.
    Platform::Engine::LogCapture log;
    billing.FailOnlineServices("no network");
    EXPECT_TRUE(log.Contains("no network", Platform::Engine::LogType::Error));
    EXPECT_EQ(billing.calls, (Lines{"onlineServices", "initialize pack,sub"})) << "a failure there is only logged";
    EXPECT_TRUE(asked.IsSucceeded()) << "before the store answers";
    EXPECT_EQ(store.Skus(), (Lines{"pack", "sub"}));
    // Entry 1 is "sub", and its separate store id must reach the billing service along with the
    // product id.
    EXPECT_EQ(billing.catalogue.at(1).storeSpecificId, "store.sub");
    EXPECT_FALSE(store.areNativeInAppsLoaded());
    // Before a first purchase the last result reads ERROR, so that value alone doesn't show that a
    // purchase has failed.
    EXPECT_EQ(store.lastPurchaseResult(), PURCHASE_RESULT::ERROR);

    billing.Sell("pack", 1.99, "$1.99");
    billing.RaiseInitialized();
    ASSERT_TRUE(store.areNativeInAppsLoaded());
    const NativeInApp* pack = store.FindNativeInApp("pack");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->title, "pack title");
    EXPECT_EQ(pack->storePrice, "$1.99");
    EXPECT_EQ(pack->currencyCode, "USD");
    EXPECT_EQ(pack->currencySymbol, "");
    // The price was given as the double 1.99 and is held as a float, so the comparison allows for
    // rounding.
    EXPECT_FLOAT_EQ(pack->priceValue, 1.99f);
    // Asking again withdraws the loaded state at once, before a new answer is raised.
    store.RequestInAppsData();
    EXPECT_FALSE(store.areNativeInAppsLoaded());
}

TEST_F(StoreLayer, AStoreThatCannotStartIsReportedAndSellsNothing) {
    store.Initialize();
    billing.CompleteOnlineServices();
    // This failure comes from the store itself, after the online services have succeeded. Unlike a
    // failure of those services, it is reported to analytics and leaves the products unloaded.
    billing.RaiseInitializeFailed(Platform::Store::InitializationFailureReason::StoreUnavailable);
    EXPECT_FALSE(store.areNativeInAppsLoaded());
    EXPECT_EQ(Described(analytics),
              Lines{"error INAPP_SYSTEM_INIT_FAILED 3 In-app system initialization failed: StoreUnavailable"});
}

TEST_F(StoreLayer, AFailedAttemptIsMadeOnceMoreWithOneTryThenThePurchaseFails) {
    Start();
    Buy("pack");
    EXPECT_EQ(store.lastPurchaseResult(), PURCHASE_RESULT::IN_PROCESS);
    EXPECT_TRUE(restart.isMinimizedCheckDisabled) << "no restart on a return from the store's screens";
    billing.RaisePurchaseFailed("pack", PurchaseFailureReason::StoreError);
    // The failure is only noted when it is raised; the second "start pack" is checked after this
    // step.
    world.Step();
    EXPECT_EQ(billing.calls, (Lines{"start pack", "start pack"}));
    billing.RaisePurchaseFailed("pack", PurchaseFailureReason::StoreError);
    EXPECT_FALSE(answer) << "the answer waits for the next look";
    world.Step();
    EXPECT_EQ(answer, PURCHASE_RESULT::ERROR);
    const std::string failed = "error Purchase failed 2 pack purchase failed with error StoreError";
    EXPECT_EQ(Described(analytics), (Lines{"Start pack", "Try pack 1", failed, "Try pack 2", failed, "Failed pack"}));
    EXPECT_TRUE(restart.isMinimizedCheckDisabled);
    // The flag is still set in the frame that delivers the answer, and one more step clears it.
    world.Step();
    EXPECT_FALSE(restart.isMinimizedCheckDisabled) << "a frame after the end";

    // A product the store does not know fails every attempt within the call.
    analytics.Clear();
    // No step follows, because the callback has already run when Purchase returns. The two
    // attempts also leave no error line between them, unlike failures raised by the store.
    Buy("unknown");
    EXPECT_EQ(answer, PURCHASE_RESULT::ERROR);
    EXPECT_EQ(Described(analytics), (Lines{"Start unknown", "Try unknown 1", "Try unknown 2", "Failed unknown"}));
}

TEST_F(StoreLayer, ACancelOrADeclinedPaymentIsACancel) {
    Start();
    // Both reasons end the purchase at the first attempt although a retry is still allowed: there
    // is one "Try" line, and the answer is CANCEL, not ERROR.
    for (const PurchaseFailureReason reason :
         {PurchaseFailureReason::UserCancelled, PurchaseFailureReason::PaymentDeclined}) {
        SCOPED_TRACE(std::string(Platform::Store::ToString(reason)));
        analytics.Clear();
        Buy("pack");
        billing.RaisePurchaseFailed("pack", reason);
        world.Step();
        EXPECT_EQ(answer, PURCHASE_RESULT::CANCEL);
        EXPECT_EQ(Described(analytics),
                  (Lines{"Start pack", "Try pack 1", "error PURCHASE_CANCELED 4 pack purchase canceled by the user.",
                         "Canceled pack"}));
    }
}

TEST_F(StoreLayer, APaidPurchaseKeepsItsProofAndStaysWithTheStoreUntilConfirmed) {
    Start();
    // The payload is a string that may itself hold JSON. Its "json" member becomes the proof and
    // its "signature" member the signature. Without "json" the whole payload text is the proof,
    // and without "signature" the signature is empty. So a payload of {"json":"order"} gives
    // "order" and "", while the bare text plain gives "plain" and "".
    const struct {
        const char* name;
        std::string receipt;
        std::string proof;
        std::string signature;
    } cases[] = {
        {"json and signature", RecordingBillingService::Receipt(R"({"orderId":"O-1"})", "SIG"), R"({"orderId":"O-1"})",
         "SIG"},
        {"no json member", R"({"Payload":"{\"signature\":\"SIG\"}"})", R"({"signature":"SIG"})", "SIG"},
        {"no signature", R"({"Payload":"{\"json\":\"order\"}"})", "order", ""},
        {"a payload that is not an object", R"({"Payload":"plain"})", "plain", ""},
    };
    int transaction = 0;
    // The four cases buy through the same store as T1 to T4, which also shows that an unconfirmed
    // success doesn't block the next purchase.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        billing.calls.clear();
        Buy("pack");
        const std::string id = "T" + std::to_string(++transaction);
        // Pending tells the billing service to keep the transaction open until ConfirmPurchase is
        // called for it.
        EXPECT_EQ(billing.RaiseProcessPurchase(billing.Bought("pack", c.receipt, id)),
                  Platform::Store::ProcessingAnswer::Pending);
        world.Step();
        EXPECT_EQ(answer, PURCHASE_RESULT::SUCCESS);
        EXPECT_EQ(store.receipt(), c.proof);
        EXPECT_EQ(store.signature(), c.signature);
        EXPECT_EQ(store.lastPurchase().transactionId, id);
        EXPECT_EQ(billing.calls, Lines{"start pack"}) << "not confirmed by the store layer itself";
        store.ConfirmPurchase(store.lastPurchase());
        EXPECT_EQ(billing.calls, (Lines{"start pack", "confirm pack " + id}));
    }
    // Analytics isn't cleared between the cases, so only the last line is compared.
    EXPECT_EQ(Described(analytics).back(), "Success pack");
}

TEST_F(StoreLayer, AnUnreadableReceiptFailsThePurchaseWithoutBuyingAgain) {
    Start();
    // In turn: text that isn't JSON, JSON that isn't an object, an object without a payload, and a
    // text one character over the length limit.
    for (const std::string& receipt : {std::string("not json"), std::string("[1]"), std::string(R"({"Store":"x"})"),
                                       std::string(NativeInAppSystemStore::MaxReceiptLength + 1, ' ')}) {
        billing.calls.clear();
        analytics.Clear();
        Platform::Engine::LogCapture log;
        Buy("pack");
        billing.RaiseProcessPurchase(billing.Bought("pack", receipt, "T-unread"));
        world.Step();
        EXPECT_EQ(answer, PURCHASE_RESULT::ERROR);
        // One retry is still allowed here, yet it isn't used.
        EXPECT_EQ(billing.calls, Lines{"start pack"}) << "paid once: no second store purchase, and left with the store";
        EXPECT_EQ(Described(analytics), (Lines{"Start pack", "Try pack 1", "Failed pack"}));
        EXPECT_TRUE(log.Contains("cannot be read", Platform::Engine::LogType::Error));
        EXPECT_TRUE(store.pendingPurchases().empty());
    }
}

TEST_F(StoreLayer, APurchaseAskedForWhileOneIsOpenIsAnsweredAtOnceAndTheOpenOneGoesOn) {
    Start();
    Buy("pack");
    std::optional<PURCHASE_RESULT> second;
    // The second request has its own callback and is answered before a step. The last result stays
    // IN_PROCESS because it belongs to the open purchase, and "sub" doesn't reach the billing
    // service.
    store.Purchase("sub", [&](PURCHASE_RESULT result) { second = result; });
    EXPECT_EQ(second, PURCHASE_RESULT::ERROR);
    EXPECT_EQ(store.lastPurchaseResult(), PURCHASE_RESULT::IN_PROCESS);
    billing.RaiseProcessPurchase(billing.Bought("pack", RecordingBillingService::Receipt("r", "s"), "T1"));
    world.Step();
    EXPECT_EQ(answer, PURCHASE_RESULT::SUCCESS);
    EXPECT_EQ(billing.calls, Lines{"start pack"});
}

TEST_F(StoreLayer, APurchaseHandedBackFromAnEarlierRunIsPendingOncePerTransaction) {
    Start();
    int heard = 0;
    store.SetPendingPurchasesListener([&] { ++heard; });
    const auto earlier = billing.Bought("pack", RecordingBillingService::Receipt("order", "SIG"), "T-old");
    // The same transaction arrives twice, yet one entry is kept and the listener is called once.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(billing.RaiseProcessPurchase(earlier), Platform::Store::ProcessingAnswer::Pending);
    Platform::Engine::LogCapture log;
    // A purchase with an unreadable receipt is logged but neither listed nor announced, so both
    // counts below stay at 1.
    billing.RaiseProcessPurchase(billing.Bought("pack", "garbage", "T-bad"));
    EXPECT_TRUE(log.Contains("left with the store", Platform::Engine::LogType::Error));
    ASSERT_EQ(store.pendingPurchases().size(), 1u);
    EXPECT_EQ(heard, 1);
    // Taken as a copy, because ConfirmPurchase removes the entry from the list and a reference to
    // it would be left dangling.
    const NativePurchase pending = store.pendingPurchases().front();
    EXPECT_EQ(pending.sku, "pack");
    EXPECT_EQ(pending.receipt, "order");
    EXPECT_EQ(pending.signature, "SIG");
    EXPECT_EQ(pending.transactionId, "T-old");
    EXPECT_EQ(store.lastPurchaseResult(), PURCHASE_RESULT::ERROR) << "no purchase of this run";
    store.ConfirmPurchase(pending);
    EXPECT_TRUE(store.pendingPurchases().empty());
    EXPECT_EQ(billing.calls, Lines{"confirm pack T-old"});
}

TEST_F(StoreLayer, ASubscriptionIsRecordedWithItsInformationAndIntroductoryPrice) {
    // These prices are keyed by the store's id, while the query recorded below names the product
    // id "sub".
    billing.introductoryPrices = std::map<std::string, std::string>{{"store.sub", R"({"period":"P1W"})"}};
    Platform::Store::SubscriptionInfo info;
    info.subscribed = Platform::Store::Answer::Yes;
    info.autoRenewing = Platform::Store::Answer::Unsupported;
    info.introductoryPricePeriodCycles = 2;
    info.introductoryPrice = "0,99 EUR";
    info.expireDate = Platform::DateFromUnixSeconds(2'000'000'000);
    billing.subscriptionInfo = info;
    // Start isn't used here, because the receipt and the store id must be set on the product
    // before RaiseInitialized.
    store.Initialize();
    billing.CompleteOnlineServices();
    billing.Sell("sub", 4.99, "4,99 EUR", "EUR", Platform::Store::ProductType::Subscription);
    // back() is the subscription just added, so these two lines must come before "pack" is sold.
    billing.products.back().hasReceipt = true;
    billing.products.back().definition.storeSpecificId = "store.sub";
    billing.Sell("pack", 1.99, "$1.99");
    billing.RaiseInitialized();
    EXPECT_EQ(billing.subscriptionQueries, Lines{R"(sub {"period":"P1W"})"});
    // Two products were sold, but the consumable gets no subscription entry.
    ASSERT_EQ(store.nativeSubcriptions().size(), 1u);
    const INativeSubscription& sub = *store.nativeSubcriptions().at("sub");
    EXPECT_TRUE(sub.IsSubscribed());
    EXPECT_FALSE(sub.IsAutoRenewing()) << "yes only when the store says yes";
    EXPECT_EQ(sub.GetIntroductoryPricePeriodCycles(), 2);
    EXPECT_EQ(sub.GetIntroductoryPrice(), "0,99 EUR");
    EXPECT_EQ(sub.GetExpireDate(), Platform::DateFromUnixSeconds(2'000'000'000));
}

TEST(NativeSubscriptionStore, WithoutInformationEveryQueryGivesItsDefault) {
    const NativeSubscriptionStore none(std::nullopt);
    EXPECT_EQ(none.GetPurchaseDate(), Platform::DateTime::min());
    EXPECT_EQ(none.GetExpireDate(), Platform::DateTime::min());
    EXPECT_EQ(none.GetRemainingTime(), Platform::TimeSpan{});
    EXPECT_EQ(none.GetIntroductoryPricePeriod(), Platform::TimeSpan{});
    EXPECT_EQ(none.GetIntroductoryPricePeriodCycles(), 0);
    // The price is absent, not an empty string, so a caller must check it before reading it.
    EXPECT_EQ(none.GetIntroductoryPrice(), std::nullopt);
    for (bool answer : {none.IsSubscribed(), none.IsExpired(), none.IsCancelled(), none.IsFreeTrial(),
                        none.IsAutoRenewing(), none.IsIntroductoryPricePeriod()})
        EXPECT_FALSE(answer);
}

TEST(NativeInApp, OnAJapaneseDeviceThePriceIsTheYenSignAndTheWholeAmount) {
    NativeInApp product{"pack", "", "", "JPY 1200", "", "JPY", 1200.0f};
    Platform::Engine::Device::SetLocale("ja_JP.UTF-8");
    EXPECT_EQ(product.price(), "\u00A51,200") << "whatever the store's text";
    // 99.5 becomes 100, so the amount is rounded to a whole number, not cut off.
    product.priceValue = 99.5f;
    EXPECT_EQ(product.price(), "\u00A5100");
    Platform::Engine::Device::SetLocale("en_US.UTF-8");
    // Elsewhere the store's own text is returned as it stands, even though priceValue is now 99.5.
    EXPECT_EQ(product.price(), "JPY 1200");
    // The locale is set on Device itself, not on an object of this test, so it would otherwise
    // carry over into later tests.
    Platform::Engine::Device::ResetLocale();
}

} // namespace
