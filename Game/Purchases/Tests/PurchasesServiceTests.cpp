// Gems spent through the purchase facade against the local game server, whose new player holds 50 gems: the
// loading popup's animations complete when the test says, so the order of what the player sees is checked.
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
    void CheckUpgradableZoneViews() override {}
    void OnCurrencyUpdated() override {}
    void ShowLoadingPopup(std::function<void()> onShown) override {
        trace.push_back("show loading popup");
        shown = std::move(onShown);
    }
    void HideLoadingPopup(std::function<void()> onHidden) override {
        trace.push_back("hide loading popup");
        hidden = std::move(onHidden);
    }
    static void Complete(std::function<void()>& animation) {
        auto done = std::move(animation);
        animation = nullptr;
        if (done) done();
    }
    bool Hiding() const { return !trace.empty() && trace.back() == "hide loading popup"; }
    Strings trace;
    std::function<void()> shown;
    std::function<void()> hidden;
};

class PurchasesServiceTest : public ::testing::Test {
protected:
    static constexpr const char* Secret = "purchases-test-secret";
    static void SetUpTestSuite() { server = std::make_unique<Tamsel::Core::Tests::LocalGameServer>(Secret); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->started());
        server->Reset();
        context = std::make_unique<Tamsel::Core::Tests::CatalogueTestContext>(
            *server, Secret, [](Platform::DI::DiContainer& c) {
                Tamsel::Core::CallFactory::BindCreatorOf<Tamsel::PremiumCurrency::CallUsePremium>(c);
            });
        ASSERT_TRUE(context->RegisterPlayer());
        gems = std::make_unique<Tamsel::PremiumCurrency::ProfileResourceController>("gems", *context->player);
        currencyEvents = std::make_unique<Currency::BrovanCurrencyEventListener>(
            Currency::BrovanCurrencyEventListener::Ports{screens, screens, screens, save});
        purchases = std::make_unique<Purchases::PurchasesService>(Purchases::PurchasesService::Ports{
            *context->calls->factory, *context->player, [this] { return gems.get(); }, *currencyEvents, screens, save});
    }

    // Spends with both callbacks, opens the popup and waits for the server's outcome (the popup starts hiding).
    void SpendAndAwaitAnswer(int amount) {
        server->TakeLog();
        purchases->SpendGems(
            amount, [this] { told.push_back("success (saves " + std::to_string(save.forcedSaves) + ")"); },
            [this] { told.push_back("failure (saves " + std::to_string(save.forcedSaves) + ")"); });
        EXPECT_EQ(screens.trace, (Strings{"show loading popup"})) << "nothing is sent before the popup is shown";
        EXPECT_TRUE(server->TakeLog().empty());
        Screens::Complete(screens.shown);
        EXPECT_TRUE(context->calls->RunUntil([this] { return screens.Hiding(); }));
    }

    Screens screens;
    HeldRootSaveService save;
    Strings told;
    std::unique_ptr<Tamsel::Core::Tests::CatalogueTestContext> context;
    std::unique_ptr<Tamsel::PremiumCurrency::ProfileResourceController> gems;
    std::unique_ptr<Currency::BrovanCurrencyEventListener> currencyEvents;
    std::unique_ptr<Purchases::PurchasesService> purchases;
    static std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> server;
};

std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> PurchasesServiceTest::server;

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
    const Case cases[] = {
        {"more gems than held", 80, nullptr},
        {"never answered", 10, {{"route", "User/UsePremium"}, {"mode", "drop"}, {"count", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
        EXPECT_EQ(gems->GetPremiumAmount(), 50);
    }
}

TEST_F(PurchasesServiceTest, ARefusalWithoutAFailureCallbackOnlyHidesThePopup) {
    purchases->SpendGems(80, [this] { told.push_back("success"); });
    Screens::Complete(screens.shown);
    ASSERT_TRUE(context->calls->RunUntil([this] { return screens.Hiding(); }));
    EXPECT_FALSE(screens.hidden) << "nothing to run once hidden";
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(save.forcedSaves, 0);
}

TEST_F(PurchasesServiceTest, AnAnswerAfterTheServiceIsGoneTellsNobody) {
    purchases->SpendGems(20, [this] { told.push_back("success"); });
    Screens::Complete(screens.shown);
    purchases.reset();
    ASSERT_TRUE(context->calls->RunUntil([this] { return !context->calls->engine->HasCallsInProgress(); }));
    EXPECT_EQ(screens.trace, (Strings{"show loading popup"}));
    EXPECT_TRUE(told.empty());
}

} // namespace
