// The currencies as the game wires them: initial amounts, the one door for every change, the save root's
// "currencies" and "statistics" written and read back side by side, and the gems spent through the server.
#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Currency/BrovanCurrencyControllerFactory.h"
#include "Game/Currency/BrovanCurrencyEventListener.h"
#include "Game/Currency/BrovanCurrencyPersistenceService.h"
#include "Game/Currency/Ports/ICurrencyMenus.h"
#include "Game/Currency/Ports/ICurrencyUpdatesHub.h"
#include "Game/Currency/Ports/IMoneyVaultQuery.h"
#include "Game/Currency/Ports/IUpgradableZoneViews.h"
#include "Game/Save/HeldRootSaveService.h"
#include "Game/Save/Ports/BrovanStatisticsSaveDataService.h"
#include "Game/Statistics/BrovanStatisticsGameInstaller.h"
#include "Modules/Currency/Runtime/Primary/CurrencyService.h"
#include "Modules/Currency/Runtime/Secondary/IResourceStaticModelService.h"
#include "Modules/Managers/Runtime/Testing/FakeManagers.h"
#include "packages/currency/Runtime/Primary/CurrencyStatistic.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/premium_currency/Runtime/Primary/CallUsePremium.h"
#include "packages/premium_currency/Runtime/Primary/GemsController.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Tamsel::Brovan::Currency::ICurrencyService;
using Tamsel::Currency::ICurrencyController;
using Strings = std::vector<std::string>;

// Two soft currencies in row order; "coins" is not money, so it has no cap.
struct Resources : Tamsel::Brovan::Currency::IResourceStaticModelService {
    // Only the types listed here get a soft currency controller, which is why asking for one by
    // the name "gems" gives null.
    std::vector<std::string> GetResourceTypes() const override { return {"money", "coins"}; }
    // The tests' sums start from these figures: 500 money and 7 coins.
    double GetInitialAmount(const std::string& type) const override { return type == "money" ? 500 : 7; }
};

// Reports no vault zone, yet the money is still capped: the tests see 1000, the first capacity in
// the list.
struct Vault : Currency::IMoneyVaultQuery {
    std::optional<std::int32_t> FindVaultLevel() const override { return std::nullopt; }
    std::vector<double> CurrentCityMoneyCapacity() const override { return {1000, 5000}; }
};

// The menus, the rooms' markers and the hub, in one trace; the loading popup's hide completes when told.
struct Screens : Currency::ICurrencyMenus, Currency::IUpgradableZoneViews, Currency::ICurrencyUpdatesHub {
    void RefreshHeaderCurrencies() override { trace.push_back("header"); }
    void ShowHeaderGems() override { trace.push_back("header gems"); }
    void OnCurrencyRefresh() override { trace.push_back("top menu"); }
    void OnGemsSpendSuccess() override { trace.push_back("top menu gems spent"); }
    void HideLoadingPopup(std::function<void()> onHidden) override {
        trace.push_back("hide loading popup");
        // The callback is kept and not run, so a test decides when the hide completes and can look
        // at the state before and after it.
        hidden = std::move(onHidden);
    }
    void CheckUpgradableZoneViews() override { trace.push_back("zone markers"); }
    void OnCurrencyUpdated() override { trace.push_back("hub"); }
    Strings trace;
    std::function<void()> hidden;
};

// Binds the currencies with their real services around fakes for the data rows, the vault, the
// managers and the screens. The save service and the screens are bound by reference and must
// outlive the container.
void BindEconomy(Platform::DI::DiContainer& c, HeldRootSaveService& save, Screens& screens) {
    c.Bind<Tamsel::Save::ISaveService>().FromInstance(save);
    Statistics::BrovanStatisticsGameInstaller().InstallBindings(c);
    c.Bind<IPersistentDataPort<StatisticsSaveModel>>().To<BrovanStatisticsSaveDataService>().AsSingle();
    c.Bind<Tamsel::Brovan::Currency::IResourceStaticModelService>().To<Resources>().AsSingle();
    c.Bind<Currency::IMoneyVaultQuery>().To<Vault>().AsSingle();
    c.Bind<Tamsel::Brovan::Managers::IManagerMultipliersService>()
        .To<Tamsel::Brovan::Managers::Testing::FakeManagers>()
        .AsSingle();
    // One object answers for all three ports, so the trace also shows the order of calls between
    // them.
    c.Bind<Currency::ICurrencyMenus>().FromInstance(screens);
    c.Bind<Currency::IUpgradableZoneViews>().FromInstance(screens);
    c.Bind<Currency::ICurrencyUpdatesHub>().FromInstance(screens);
    c.Bind<Tamsel::Currency::ICurrencyStatistic>().To<Tamsel::Currency::CurrencyStatistic>().AsSingle();
    // Both interfaces have to reach the same object: two separate ones would each hold their own
    // records, and the save section could differ from what the controllers stored.
    c.Bind<Tamsel::Currency::ICurrencyPersistenceService<Tamsel::Brovan::Currency::BrovanCurrencySaveModel>,
           IPersistentDataPort<CurrenciesPersistentData>>()
        .To<Currency::BrovanCurrencyPersistenceService>()
        .AsSingle();
    c.Bind<Tamsel::Brovan::Currency::ICurrencyControllerFactory>()
        .To<Currency::BrovanCurrencyControllerFactory>()
        .AsSingle();
    // The concrete type is bound as well, so that a test can resolve the listener and report a
    // gems outcome to it directly.
    c.Bind<Tamsel::Currency::ICurrencyEventListener, Tamsel::Currency::Primary::IPremiumCurrencyEventsListener,
           Currency::BrovanCurrencyEventListener>()
        .To<Currency::BrovanCurrencyEventListener>()
        .AsSingle();
    c.Bind<ICurrencyService>().To<Tamsel::Brovan::Currency::CurrencyService>().AsSingle();
    Tamsel::Core::CallFactory::BindCreatorOf<Tamsel::PremiumCurrency::CallUsePremium>(c);
}

// Runs the wired currencies without a game server; gems outcomes are told to the listener by hand.
// The context comes last among the members because its binding callback uses the save service and
// the screens, which must be constructed before it and destroyed after it.
class CurrencyServiceTest : public ::testing::Test {
protected:
    CurrencyServiceTest()
        : context("http://127.0.0.1:9/", "", [this](Platform::DI::DiContainer& c) { BindEconomy(c, save, screens); }) {}

    Platform::DI::DiContainer& C() { return context.container; }
    ICurrencyService& Currencies() { return C().Resolve<ICurrencyService>(); }
    Tamsel::Statistics::IStatisticsSystem& Counters() { return C().Resolve<Tamsel::Statistics::IStatisticsSystem>(); }
    // As the game starts: the currencies first, then the counters from the root in use.
    void Start() {
        // Initial amounts move the counters, so the counters are initialized second and their
        // saved values replace that effect. In the reverse order the starting 500 would show up as
        // money added.
        Currencies().Initialize();
        Counters().Initialize();
    }
    // Needs Start to have run, as the controller pointer is dereferenced unchecked.
    ICurrencyController& Money() { return *Currencies().MoneyController(); }
    std::string Json(const BrovanGamePersistentModel& root) {
        return *C().Resolve<Tamsel::Json::IJsonSystem>().SerializeObject(root);
    }

    HeldRootSaveService save;
    Screens screens;
    Tamsel::Core::Tests::ServerCallsContext context;
};

// Follows one balance through a capped add and a spend, and checks the screens and counters along
// the way.
TEST_F(CurrencyServiceTest, EachResourceRowGetsAControllerAtItsInitialAmountAndCountersFollowEveryChange) {
    Start();
    EXPECT_EQ(Money().GetAmount(), 500);
    ASSERT_NE(Currencies().GetCurrencyController("coins"), nullptr);
    EXPECT_EQ(Currencies().GetCurrencyController("coins")->GetAmount(), 7);
    EXPECT_EQ(Currencies().GetCurrencyController("gems"), nullptr) << "premium amounts are the profile's";
    EXPECT_EQ(Currencies().GemsController()->CurrencyType(), "gems");
    EXPECT_EQ(Currencies().LawyerTokenController()->CurrencyType(), "teachertoken");
    EXPECT_EQ(Currencies().InvestigatorsCurrencyController()->CurrencyType(), "investigators");
    EXPECT_EQ(Counters().GetDouble("ACUMULATED_MONEY"), 0)
        << "the initial amounts' counters gave way to the saved ones";

    // Clears what the start may have traced, so the comparison below sees one add only.
    screens.trace.clear();
    Money().AddAmount(800, "Procedure", "TRAFFIC", ""); // capped at 1000
    EXPECT_EQ(Money().GetAmount(), 1000);
    // The comparison is exact: one change tells each receiver once, in this order.
    EXPECT_EQ(screens.trace, (Strings{"header", "top menu", "zone markers", "hub"}));
    ASSERT_TRUE(Money().SpendAmount(300, "Build", "ZONE_A", ""));
    // Counts the 500 that fitted under the cap, not the 800 asked for; the spend of 300 leaves it
    // alone and lowers the current figure to 700.
    EXPECT_EQ(Counters().GetDouble("ACUMULATED_MONEY"), 500);
    EXPECT_EQ(Counters().GetDouble("CURRENT_MONEY"), 700);
    // The maximum keeps the balance reached before the spend.
    EXPECT_EQ(Counters().GetDouble("MAX_REACH_MONEY"), 1000);
    Currencies().GetCurrencyController("coins")->AddAmount(5000, "Quests", "Quests", "");
    EXPECT_EQ(Counters().GetDouble("CURRENT_COINS"), 5007) << "coins have no cap";
}

// Builds both save sections, changes the figures afterwards, then restarts from the stored text.
// Money goes 500 + 300 - 100 = 700, with 800 accumulated, as spending does not reduce that figure.
TEST_F(CurrencyServiceTest, ASavedRootRestoresTheSameFiguresAndLaterChangesStayOutOfIt) {
    Start();
    Money().AddAmount(300, "Procedure", "TRAFFIC", "");
    Money().SpendAmount(100, "Build", "ZONE_A", "");
    Counters().AddInt("TOTAL_PROCEDURES_FINISHED", 3);
    Counters().SetFloat("GLOBAL_DELIVERY_SPEED", 0.25f);

    // The two sections are generated one after the other with no change in between, so they
    // describe the same moment.
    save.root->statistics = C().Resolve<IPersistentDataPort<StatisticsSaveModel>>().GeneratePersistentData();
    save.root->currencies = *C().Resolve<IPersistentDataPort<CurrenciesPersistentData>>().GeneratePersistentData();
    const std::string text = Json(*save.root);
    // Changes made after the sections were built; if the root shared state with the live objects,
    // its text would differ now.
    Money().AddAmount(50, "Procedure", "TRAFFIC", "");
    Counters().AddInt("TOTAL_PROCEDURES_FINISHED", 1);
    EXPECT_EQ(Json(*save.root), text) << "the root keeps the figures of the moment it was built";

    // Another start from the stored text, which lacks "coins" and holds a currency the game has no row for.
    nlohmann::json stored = nlohmann::json::parse(text);
    stored["currencies"].erase("coins");
    // A copy of the money record, so the unknown currency carries an amount of 700 that can be
    // recognised later.
    stored["currencies"]["ghost"] = stored["currencies"]["money"];
    auto loaded = std::make_shared<BrovanGamePersistentModel>();
    ASSERT_TRUE(C().Resolve<Tamsel::Json::IJsonSystem>().PopulateObject(stored.dump(), *loaded));
    // The same container is used for the second start, so both services drop their state first.
    Currencies().Dispose();
    Counters().Dispose();
    // Has to be in place before Start, because the counters read the root in use when they
    // initialize.
    save.root = loaded;
    Start();
    // Start gives the currencies their initial amounts only; this load then replaces money's 500
    // with the saved 700.
    C().Resolve<IPersistentDataPort<CurrenciesPersistentData>>().LoadPersistentData(loaded->currencies);

    EXPECT_EQ(Money().GetAmount(), 700);
    EXPECT_EQ(Money().GetAccumulatedAmount(), 800);
    EXPECT_EQ(Money().GetLifeTimeAmount(), 800);
    EXPECT_EQ(Currencies().GetCurrencyController("coins")->GetAmount(), 7)
        << "absent from the save: its initial amount";
    EXPECT_EQ(Currencies().GetCurrencyController("ghost"), nullptr);
    // Generating again shows what the next save would contain, including the record that no
    // controller stands for.
    const CurrenciesPersistentData again =
        *C().Resolve<IPersistentDataPort<CurrenciesPersistentData>>().GeneratePersistentData();
    ASSERT_EQ(again.count("ghost"), 1u) << "kept in the save until its row comes back";
    EXPECT_EQ(again.at("ghost").amount, 700);
    // The saved 3, not 4: the later addition was made after the sections were built.
    EXPECT_EQ(Counters().GetInt("TOTAL_PROCEDURES_FINISHED"), 3);
    // 0.25 has an exact binary form, so it can be compared for equality after the trip through
    // text.
    EXPECT_EQ(Counters().GetFloat("GLOBAL_DELIVERY_SPEED"), 0.25f);
    EXPECT_EQ(Counters().GetDouble("CURRENT_MONEY"), 700);
    EXPECT_EQ(Counters().GetDouble("MAX_REACH_MONEY"), 800);
}

// Each figure is corrected on its own: money's amount of -250 becomes 0 while its lifetime 900
// stays, and the coins keep 12 although their accumulated -1 becomes 0.
TEST_F(CurrencyServiceTest, ASavedAmountBelowZeroLoadsAsNone) {
    Start();
    CurrenciesPersistentData saved;
    saved["money"].amount = -250;
    saved["money"].lifetimeAmount = 900;
    saved["coins"].amount = 12;
    saved["coins"].accumulatedAmount = -1;
    // The capture has to exist before the load, which is when the warning is written.
    Platform::Engine::LogCapture log;
    C().Resolve<IPersistentDataPort<CurrenciesPersistentData>>().LoadPersistentData(saved);
    EXPECT_EQ(Money().GetAmount(), 0);
    EXPECT_EQ(Money().GetLifeTimeAmount(), 900);
    // The balance really is 0 and not just shown as such: even a price of 1 is refused.
    EXPECT_FALSE(Money().SpendAmount(1, "Build", "ZONE_A", ""));
    EXPECT_EQ(Currencies().GetCurrencyController("coins")->GetAmount(), 12);
    EXPECT_EQ(Currencies().GetCurrencyController("coins")->GetAccumulatedAmount(), 0);
    EXPECT_TRUE(log.Contains("#Currency# money: the saved amount -250 is not an amount; it loads as 0",
                             Platform::Engine::LogType::Warning));
}

// The follow-up of a gems spend waits for the popup: the header, the menu and the forced save come
// only from the hide callback.
TEST_F(CurrencyServiceTest, AGemsSpendHidesTheLoadingPopupThenShowsTheGemsAndForcesARemoteSave) {
    auto& listener = C().Resolve<Currency::BrovanCurrencyEventListener>();
    listener.OnGemsSpent(20, 30, "gems");
    EXPECT_EQ(screens.trace, (Strings{"hide loading popup"}));
    EXPECT_EQ(save.forcedSaves, 0) << "not before the popup has hidden";
    ASSERT_TRUE(screens.hidden);
    // Plays the end of the hide animation, which releases the waiting steps.
    screens.hidden();
    EXPECT_EQ(screens.trace, (Strings{"hide loading popup", "header gems", "top menu gems spent"}));
    EXPECT_EQ(save.forcedSaves, 1);

    screens.trace.clear();
    listener.OnGemsSpentError(30, "gems");
    EXPECT_EQ(screens.trace, (Strings{"hide loading popup"}));
    // The failed spend passed an empty callback, replacing the one kept from before, so nothing
    // follows the hide and the count of forced saves stays at 1.
    EXPECT_FALSE(screens.hidden);
    EXPECT_EQ(save.forcedSaves, 1);
}

// Against the local game server, whose new player holds 50 gems.
class GemsSpendTest : public ::testing::Test {
protected:
    static constexpr const char* Secret = "economy-test-secret";
    // One server is shared by the whole suite; SetUp resets it, so every test registers a new
    // player with the full 50 gems.
    static void SetUpTestSuite() { server = std::make_unique<Tamsel::Core::Tests::LocalGameServer>(Secret); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server or a player.
        ASSERT_TRUE(server->started());
        server->Reset();
        context = std::make_unique<Tamsel::Core::Tests::CatalogueTestContext>(
            *server, Secret, [](Platform::DI::DiContainer& c) {
                Tamsel::Core::CallFactory::BindCreatorOf<Tamsel::PremiumCurrency::CallUsePremium>(c);
            });
        ASSERT_TRUE(context->RegisterPlayer());
        // The controller is built on the context's player and call factory and on the listener. It
        // is declared after them and therefore destroyed before them.
        gems = std::make_unique<Tamsel::PremiumCurrency::GemsController>(*context->player, *context->calls->factory,
                                                                         heard);
    }

    // Spends and steps frames until the outcome is heard.
    std::string Spend(int amount) {
        // Outcomes of earlier spends are dropped first; otherwise the wait would end at once and
        // return an old one.
        heard.told.clear();
        gems->SpendPremiumCurrency(amount);
        // The reply arrives while frames are stepped. If the wait ends without one, the text
        // returned matches no expected outcome and the test fails with a readable message.
        if (!context->calls->RunUntil([this] { return !heard.told.empty(); })) return "no outcome";
        return heard.told.front();
    }

    // Turns an outcome into text that holds the change and the remaining total, for example "spent
    // 20 30 gems"; an error has only the total.
    struct Heard : Tamsel::Currency::Primary::IPremiumCurrencyEventsListener {
        void OnGemsSpent(int delta, int total, const std::string& type) override {
            told.push_back("spent " + std::to_string(delta) + " " + std::to_string(total) + " " + type);
        }
        void OnGemsSpentError(int total, const std::string& type) override {
            told.push_back("error " + std::to_string(total) + " " + type);
        }
        Strings told;
    } heard;
    std::unique_ptr<Tamsel::Core::Tests::CatalogueTestContext> context;
    std::unique_ptr<Tamsel::PremiumCurrency::GemsController> gems;
    static std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> server;
};

// A static member needs this definition outside the class; it stays null until the suite's set-up
// creates the server.
std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> GemsSpendTest::server;

TEST_F(GemsSpendTest, TheServerTakesTheGemsAndItsReplyRefreshesTheProfile) {
    EXPECT_EQ(gems->GetPremiumAmount(), 50);
    // The limit is inclusive: all 50 gems can be spent, 51 cannot.
    EXPECT_TRUE(gems->CanAffordPremiumPrice(50));
    EXPECT_FALSE(gems->CanAffordPremiumPrice(51));
    EXPECT_EQ(Spend(20), "spent 20 30 gems");
    // Read from the profile after the reply, so it shows that the new total of 50 - 20 = 30 was
    // stored and not merely reported.
    EXPECT_EQ(gems->GetPremiumAmount(), 30);
    // The last logged entry has to name the call, which shows that the spend went through the
    // server and was not settled locally.
    const auto log = server->TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().dump().find("UsePremium"), std::string::npos) << log.back().dump();
}

// Both ways of failing end in the error outcome with the unchanged total of 50.
TEST_F(GemsSpendTest, ARefusalOrNoAnswerLeavesTheGems) {
    EXPECT_EQ(Spend(80), "error 50 gems") << "more than held";
    // With its answers dropped, the route never confirms the spend; the listener must still hear
    // an error, and the affordable price of 10 must not be taken.
    ASSERT_TRUE(server->Fault({{"route", "User/UsePremium"}, {"mode", "drop"}, {"count", 3}}));
    EXPECT_EQ(Spend(10), "error 50 gems");
    EXPECT_EQ(gems->GetPremiumAmount(), 50);
}

} // namespace
