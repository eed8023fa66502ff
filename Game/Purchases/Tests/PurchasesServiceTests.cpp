// The purchase facade against the local game server, whose new player holds 50 gems: gems spent, packs bought
// through an in-app system the test answers, offers bought with gems ("tokens" costs 30, "dear" 80). The loading
// popup's animations complete when the test says, so the order of what the player sees is checked.
#include "Core/Game/Base/Model/Static/InAppStaticModel.h"
#include "Core/Game/Base/Model/Static/InGameStaticModel.h"
#include "Core/Game/InApp/IInAppSystem.h"
#include "Core/Game/InApp/InGameSystem.h"
#include "Core/Game/InApp/Testing/FixedNativeInAppSystem.h"
#include "Core/Game/Server/Calls/CallInApp.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Currency/BrovanCurrencyEventListener.h"
#include "Game/Currency/Ports/ICurrencyMenus.h"
#include "Game/Currency/Ports/ICurrencyUpdatesHub.h"
#include "Game/Currency/Ports/IUpgradableZoneViews.h"
#include "Game/Purchases/Ports/IPurchasesMenus.h"
#include "Game/Purchases/PurchasesService.h"
#include "Game/Save/HeldRootSaveService.h"
#include "packages/premium_currency/Runtime/Primary/CallUsePremium.h"
#include "packages/premium_currency/Runtime/Primary/ProfileResourceController.h"
#include "Platform/DI/DiContainer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Strings = std::vector<std::string>;

// The currency screens and the loading popup in one trace; each popup animation completes when told.
struct Screens : Currency::ICurrencyMenus,
                 Currency::IUpgradableZoneViews,
                 Currency::ICurrencyUpdatesHub,
                 Purchases::IPurchasesMenus {
    void RefreshHeaderCurrencies() override { trace.push_back("header"); }
    void ShowHeaderGems() override { trace.push_back("header gems"); }
    void OnCurrencyRefresh() override { trace.push_back("top menu"); }
    void OnGemsSpendSuccess() override { trace.push_back("top menu gems spent"); }
    // This and OnCurrencyUpdated leave no trace, so the tests that compare whole traces say
    // nothing about them.
    void CheckUpgradableZoneViews() override {}
    void OnCurrencyUpdated() override {}
    void ShowLoadingPopup(std::function<void()> onShown) override {
        trace.push_back("show loading popup");
        // Only the latest callback is held: a second show before the first completes replaces it.
        shown = std::move(onShown);
    }
    void HideLoadingPopup(std::function<void()> onHidden) override {
        trace.push_back("hide loading popup");
        hidden = std::move(onHidden);
    }
    // The slot is emptied before the callback runs, so completing twice runs it once, and a
    // callback that asks for the same animation again is not wiped afterwards. An empty slot does
    // nothing.
    static void Complete(std::function<void()>& animation) {
        auto done = std::move(animation);
        animation = nullptr;
        if (done) done();
    }
    // True only while the hide is the last entry. The facade asks for it after the header's
    // refresh, so by then the answer has been handled.
    bool Hiding() const { return !trace.empty() && trace.back() == "hide loading popup"; }
    Strings trace;
    std::function<void()> shown;
    std::function<void()> hidden;
};

// The in-app system as far as the facade uses it: it holds the running purchase until the test ends it, and
// ignores another asked for meanwhile, as the real one does.
struct HeldInApps : Tamsel::Core::InApp::IInAppSystem {
    using Row = std::shared_ptr<const Tamsel::Core::Game::Base::Model::InAppStaticModel>;
    // Still the last accepted pack after End, which does not clear the row.
    const Tamsel::Core::Game::Base::Model::InAppStaticModel* InApp() const override { return row.get(); }
    Tamsel::Core::InApp::PURCHASE_RESULT LastPurchaseResult() const override {
        // A held callback is what marks a purchase as running. SUCCESS is reported whenever none
        // is, whatever result End was given.
        return ends ? Tamsel::Core::InApp::PURCHASE_RESULT::IN_PROCESS : Tamsel::Core::InApp::PURCHASE_RESULT::SUCCESS;
    }
    void Purchase(Row, const std::string&, Tamsel::Core::InApp::OnPurchase) override {
        ADD_FAILURE() << "the facade waits for the finished call";
    }
    void Purchase(Row inApp, const std::string& context, Tamsel::Core::InApp::OnPurchaseEnds onEnds) override {
        // The second request's callback is dropped with its argument, so none of its steps can
        // ever run.
        if (ends) return;
        // Recorded before the row is moved from on the next line.
        accepted.push_back(inApp->id + " from " + context);
        row = std::move(inApp);
        ends = std::move(onEnds);
    }
    void Initialize() override {}
    void SetRestoredPurchaseListener(Tamsel::Core::InApp::IRestoredPurchaseListener*) override {}
    // Plays the store's answer. The callback is taken out first, so a new purchase could start
    // from within it. The call lives only until this returns, so the facade has to read its result
    // at once.
    void End(int result) {
        Tamsel::Core::CallInApp call;
        call.result = result;
        auto done = std::move(ends);
        ends = nullptr;
        if (done) done(call);
    }
    Strings accepted;
    Row row;
    Tamsel::Core::InApp::OnPurchaseEnds ends;
};

// The client's row for an offer. Its fields must match the server's row in Bundle, or the two
// sides would disagree on the price.
std::shared_ptr<Tamsel::Core::Game::Base::Model::InGameStaticModel> Offer(const std::string& id, int price) {
    auto row = std::make_shared<Tamsel::Core::Game::Base::Model::InGameStaticModel>();
    row->id = id;
    row->resource = "gems";
    row->amount = price;
    row->result_resource = "teachertoken";
    row->amount_result = 5;
    return row;
}

// The server's game data: the same two offers at 30 and 80 gems that SetUp gives the client. Packs
// are left out, since the test's in-app system answers for them.
std::string Bundle() {
    nlohmann::json rows = nlohmann::json::object();
    for (const auto& [id, price] : {std::pair{"tokens", 30}, std::pair{"dear", 80}})
        rows[id] = {{"id", id},
                    {"code", "OFFERS"},
                    {"resource", "gems"},
                    {"amount", price},
                    {"result_resource", "teachertoken"},
                    {"amount_result", 5}};
    return nlohmann::json{{"gameData", {{"inGames", rows}}}}.dump();
}

// One server serves the whole suite, while each test gets its own player, screens, saves and
// service.
class PurchasesServiceTest : public ::testing::Test {
protected:
    // The server and the context must be given the same value, which is why both take it from
    // here.
    static constexpr const char* Secret = "purchases-test-secret";
    static void SetUpTestSuite() { server = std::make_unique<Tamsel::Core::Tests::LocalGameServer>(Secret, Bundle()); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server or a player.
        ASSERT_TRUE(server->started());
        // The server outlives the single test, so it is reset before a new player registers with
        // the starting 50 gems.
        server->Reset();
        context = std::make_unique<Tamsel::Core::Tests::CatalogueTestContext>(
            *server, Secret, [](Platform::DI::DiContainer& c) {
                // Lets the factory make the call that a gems spend is sent with.
                Tamsel::Core::CallFactory::BindCreatorOf<Tamsel::PremiumCurrency::CallUsePremium>(c);
            });
        ASSERT_TRUE(context->RegisterPlayer());
        // Reads the balance from the player's own profile, so it shows what the server's replies
        // left there.
        gems = std::make_unique<Tamsel::PremiumCurrency::ProfileResourceController>("gems", *context->player);
        // The listener and the facade share one screens object and one save, so their steps fall
        // into a single trace and their saves into a single count.
        currencyEvents = std::make_unique<Currency::BrovanCurrencyEventListener>(
            Currency::BrovanCurrencyEventListener::Ports{screens, screens, screens, save});
        auto pack = std::make_shared<Tamsel::Core::Game::Base::Model::InAppStaticModel>();
        // Id and sku differ on purpose of the price lookup: one finds the row, the other the
        // store's product.
        pack->id = "pack";
        pack->sku = "store.pack";
        pack->pseudoprice = 5;
        context->gameData->SetInApp("pack", pack);
        for (const auto& [id, price] : {std::pair{"tokens", 30}, std::pair{"dear", 80}})
            context->gameData->SetInGame(id, Offer(id, price));
        // The real in-game system, so offers are decided by the local server, unlike packs, which
        // the test ends by hand.
        inGames = std::make_unique<Tamsel::Core::InApp::InGameSystem>(context->calls->factory, nullptr);
        inGames->Initialize();
        store.Sell("store.pack", "$1.99");
        // The gems port is a function, so it reads the fixture's pointer at each use.
        purchases = std::make_unique<Purchases::PurchasesService>(Purchases::PurchasesService::Ports{
            *context->calls->factory, *context->player, [this] { return gems.get(); }, *currencyEvents, screens, save,
            &inApps, inGames.get(), &store, context->gameData});
    }

    // The callbacks of a purchase, each telling how many remote saves came before it.
    std::function<void()> Tell(const std::string& what) {
        // The count is read when the callback runs, not when Tell is called. "success (saves 0)"
        // followed by a count of 1 therefore proves that the step came before the save.
        return [this, what] { told.push_back(what + " (saves " + std::to_string(save.forcedSaves) + ")"); };
    }

    // Spends with both callbacks, opens the popup and waits for the server's outcome (the popup starts hiding).
    void SpendAndAwaitAnswer(int amount) {
        // Drops what was logged before, so the check for an empty log below concerns this spend
        // alone.
        server->TakeLog();
        purchases->SpendGems(
            amount, [this] { told.push_back("success (saves " + std::to_string(save.forcedSaves) + ")"); },
            [this] { told.push_back("failure (saves " + std::to_string(save.forcedSaves) + ")"); });
        EXPECT_EQ(screens.trace, (Strings{"show loading popup"})) << "nothing is sent before the popup is shown";
        EXPECT_TRUE(server->TakeLog().empty());
        // Opening the popup is what sends the call.
        Screens::Complete(screens.shown);
        EXPECT_TRUE(context->calls->RunUntil([this] { return screens.Hiding(); }));
    }

    Screens screens;
    HeldRootSaveService save;
    Strings told;
    std::unique_ptr<Tamsel::Core::Tests::CatalogueTestContext> context;
    std::unique_ptr<Tamsel::PremiumCurrency::ProfileResourceController> gems;
    std::unique_ptr<Currency::BrovanCurrencyEventListener> currencyEvents;
    HeldInApps inApps;
    Tamsel::Core::InApp::Testing::FixedNativeInAppSystem store;
    std::unique_ptr<Tamsel::Core::InApp::InGameSystem> inGames;
    // Declared after everything its ports refer to, so it is destroyed first and never holds a
    // dangling reference.
    std::unique_ptr<Purchases::PurchasesService> purchases;
    static std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> server;
};

// A static member that is not inline needs this one definition outside the class.
std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> PurchasesServiceTest::server;

// 20 of the 50 gems are spent. The first save is the currency listener's, made before the popup
// hides; the second is the facade's, made after the caller's step.
TEST_F(PurchasesServiceTest, AnAcceptedSpendShowsTheGemsLeftThenRunsTheCallerAndForcesTwoRemoteSaves) {
    SpendAndAwaitAnswer(20);
    EXPECT_EQ(gems->GetPremiumAmount(), 30) << "as the server's reply left them";
    EXPECT_EQ(screens.trace,
              (Strings{"show loading popup", "header gems", "top menu gems spent", "hide loading popup"}));
    EXPECT_TRUE(told.empty()) << "the caller waits for the popup to hide";
    EXPECT_EQ(save.forcedSaves, 1) << "the currency listener's save comes first";
    Screens::Complete(screens.hidden);
    EXPECT_EQ(told, (Strings{"success (saves 1)"}));
    EXPECT_EQ(save.forcedSaves, 2);
    // The log was emptied before the spend, so a single entry means that the spend was sent once
    // and nothing else was asked.
    const auto log = server->TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log.front().dump().find("UsePremium"), std::string::npos) << log.front().dump();
}

TEST_F(PurchasesServiceTest, ARefusedOrUnansweredSpendHidesThePopupThenRunsTheFailureAndSavesNothing) {
    struct Case {
        const char* name;
        int amount;
        nlohmann::json fault; // null for none
    };
    // The first is refused by the server, since 80 is more than the 50 held; the second gets no
    // reply. Both have to end in the same failure path.
    const Case cases[] = {
        {"more gems than held", 80, nullptr},
        {"never answered", 10, {{"route", "User/UsePremium"}, {"mode", "drop"}, {"count", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each starts with a new player holding 50 gems and with
        // trace, callbacks and save count cleared; the checks below compare exact values.
        server->Reset();
        ASSERT_TRUE(context->RegisterPlayer());
        screens.trace.clear();
        told.clear();
        save.forcedSaves = 0;
        if (!c.fault.is_null()) {
            ASSERT_TRUE(server->Fault(c.fault));
        }
        SpendAndAwaitAnswer(c.amount);
        EXPECT_EQ(screens.trace, (Strings{"show loading popup", "hide loading popup"}));
        EXPECT_TRUE(told.empty());
        Screens::Complete(screens.hidden);
        EXPECT_EQ(told, (Strings{"failure (saves 0)"}));
        EXPECT_EQ(save.forcedSaves, 0);
        // Neither case may change the balance, as the facade subtracts nothing by itself.
        EXPECT_EQ(gems->GetPremiumAmount(), 50);
    }
}

TEST_F(PurchasesServiceTest, ARefusalWithoutAFailureCallbackOnlyHidesThePopup) {
    // The failure callback is left to its empty default, so the helper that passes both cannot be
    // used here. 80 gems are again more than the player holds.
    purchases->SpendGems(80, [this] { told.push_back("success"); });
    Screens::Complete(screens.shown);
    ASSERT_TRUE(context->calls->RunUntil([this] { return screens.Hiding(); }));
    // The empty callback reaches the popup as it is, rather than wrapped in a closure that would
    // do nothing.
    EXPECT_FALSE(screens.hidden) << "nothing to run once hidden";
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(save.forcedSaves, 0);
}

TEST_F(PurchasesServiceTest, AnAnswerAfterTheServiceIsGoneTellsNobody) {
    purchases->SpendGems(20, [this] { told.push_back("success"); });
    Screens::Complete(screens.shown);
    // The call is already on its way when the service is destroyed, so its answer finds an expired
    // guard.
    purchases.reset();
    // Waiting for the popup to hide would never end here, so the test waits until the engine has
    // no call left.
    ASSERT_TRUE(context->calls->RunUntil([this] { return !context->calls->engine->HasCallsInProgress(); }));
    EXPECT_EQ(screens.trace, (Strings{"show loading popup"}));
    EXPECT_TRUE(told.empty());
}

TEST_F(PurchasesServiceTest, APacksEndRunsTheStepOfItsResultOnceThePopupIsHidden) {
    struct Case {
        int result;
        Strings told; // after the popup is hidden
        int saves;
    };
    // 1 and -1 save after their step, 2 runs its step without a save, and -2 and 0 both take the
    // default branch: popup hidden, nobody told, nothing saved.
    const Case cases[] = {
        {1, {"success (saves 0)"}, 1},
        {2, {"failure (saves 0)"}, 0},
        {-1, {"cancel (saves 0)"}, 1},
        {-2, {}, 0},
        {0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.result));
        screens.trace.clear();
        told.clear();
        inApps.accepted.clear();
        save.forcedSaves = 0;
        purchases->PurchaseInApp({"pack", "shop"}, Tell("success"), Tell("failure"), Tell("cancel"));
        EXPECT_TRUE(inApps.accepted.empty()) << "the purchase starts once the popup is shown";
        Screens::Complete(screens.shown);
        EXPECT_EQ(inApps.accepted, (Strings{"pack from shop"}));
        // No server is involved, so the popup is asked to hide before End returns.
        inApps.End(c.result);
        EXPECT_EQ(screens.trace, (Strings{"show loading popup", "hide loading popup"}));
        EXPECT_TRUE(told.empty()) << "the caller waits for the popup to hide";
        // For -2 and 0 the facade gave no callback, so completing the animation does nothing.
        Screens::Complete(screens.hidden);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(save.forcedSaves, c.saves);
    }
}

TEST_F(PurchasesServiceTest, APackWithoutARowFailsAtOnceAndASecondPackWhileOneRunsIsIgnored) {
    // No row has this id, so the failure is told before the call returns and no animation has to
    // be completed.
    purchases->PurchaseInApp({"ghost", "shop"}, Tell("success"), Tell("failure"), Tell("cancel"));
    EXPECT_EQ(told, (Strings{"failure (saves 0)"}));
    EXPECT_TRUE(screens.trace.empty()) << "the popup is never shown";
    EXPECT_TRUE(inApps.accepted.empty()) << "nor the store asked";

    told.clear();
    purchases->PurchaseInApp({"pack", "shop"}, Tell("first"), Tell("first failed"), Tell("first cancelled"));
    Screens::Complete(screens.shown);
    // The facade does not know that a purchase is running: it shows the popup again and asks the
    // in-app system, which ignores the request.
    purchases->PurchaseInApp({"pack", "sale"}, Tell("second"), Tell("second failed"), Tell("second cancelled"));
    Screens::Complete(screens.shown);
    EXPECT_EQ(inApps.accepted, (Strings{"pack from shop"}));
    inApps.End(1);
    Screens::Complete(screens.hidden);
    EXPECT_EQ(told, (Strings{"first (saves 0)"})) << "nothing of the second ever runs";
    // The popup was shown twice but is hidden once, by the end of the first purchase.
    EXPECT_EQ(screens.trace.back(), "hide loading popup");
}

// Both offers are bought by the same player: "tokens" takes 30 of 50 gems and leaves 20, so "dear"
// at 80 is refused.
TEST_F(PurchasesServiceTest, AnOffersEndRunsTheStepOfTheServersAnswer) {
    purchases->PurchaseInGame({"tokens", "shop"}, Tell("success"), Tell("failure"), Tell("cancel"));
    Screens::Complete(screens.shown);
    ASSERT_TRUE(context->calls->RunUntil([this] { return screens.Hiding(); }));
    Screens::Complete(screens.hidden);
    EXPECT_EQ(gems->GetPremiumAmount(), 20);
    EXPECT_EQ(told, (Strings{"success (saves 0)"}));
    EXPECT_EQ(save.forcedSaves, 1);

    told.clear();
    purchases->PurchaseInGame({"dear", "shop"}, Tell("success"), Tell("failure"), Tell("cancel"));
    Screens::Complete(screens.shown);
    ASSERT_TRUE(context->calls->RunUntil([this] { return screens.Hiding(); }));
    Screens::Complete(screens.hidden);
    EXPECT_EQ(told, (Strings{"failure (saves 1)"})) << "not enough gems; nothing saved";
    // The count is not cleared between the two offers, so 1 is still the save of the first.
    EXPECT_EQ(save.forcedSaves, 1);
    EXPECT_EQ(purchases->GetInGame("dear")->amount, 80);
    EXPECT_EQ(purchases->GetInGame("ghost"), nullptr);
}

// "store.pack" is a product of the store. "pack" is not, but it is a row id, so its pseudoprice of
// 5 is shown. "ghost" is neither.
TEST_F(PurchasesServiceTest, APacksPriceIsTheStoresThenTheRowsPseudoPriceThenADash) {
    EXPECT_EQ(purchases->GetInAppPrice("store.pack"), "$1.99");
    EXPECT_EQ(purchases->GetInAppPrice("pack"), "5$") << "a row id without a loaded product";
    EXPECT_EQ(purchases->GetInAppPrice("ghost"), "-");
}

} // namespace
