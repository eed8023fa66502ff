// One soft currency: adds under and over its cap, spends, sets, and what each change reports.
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "packages/currency/Runtime/Primary/CurrencyStatistic.h"
#include "packages/currency/Runtime/Secondary/ICurrencyEventListener.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"
#include "Platform/DI/DiContainer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tamsel::Analytics::ResourceEvent;
using Tamsel::Brovan::Currency::BrovanCurrencyController;
using Tamsel::Brovan::Currency::BrovanCurrencySaveModel;
using Tamsel::Currency::CurrencyAnalyticsService;

// A cap chosen by the test and equal for the current vault, the next one and any level, so a case
// depends on one number.
struct FixedCapacity : Tamsel::Currency::ICurrencyCapacityService {
    explicit FixedCapacity(double cap) : cap(cap) {}
    double CurrencyCapacity() const override { return cap; }
    double NextCurrencyCapacity() const override { return cap; }
    double GetVaultCapacity(std::int32_t) const override { return cap; }
    double cap;
};

// Writes each change down as one line of text, such as "added 100 1000 money": the change, the new
// total, the type. Amounts are cut to whole numbers, and the last argument is not recorded.
struct HeardChanges : Tamsel::Currency::ICurrencyEventListener {
    void OnAmountAdded(double delta, double total, const std::string& type, const std::string&) override {
        told.push_back("added " + std::to_string(static_cast<long long>(delta)) + " " +
                       std::to_string(static_cast<long long>(total)) + " " + type);
    }
    void OnAmountSpent(double delta, double total, const std::string& type, const std::string&) override {
        told.push_back("spent " + std::to_string(static_cast<long long>(delta)) + " " +
                       std::to_string(static_cast<long long>(total)) + " " + type);
    }
    std::vector<std::string> told;
};

// A store with one slot: it ignores the type asked for and each save replaces the last, so it
// suits tests with a single currency. It is empty until the first save.
struct HeldRecords : BrovanCurrencyController::Persistence {
    std::optional<BrovanCurrencySaveModel> LoadCurrency(const std::string&) override { return held; }
    void SaveCurrency(const BrovanCurrencySaveModel& record) override { held = record; }
    std::optional<BrovanCurrencySaveModel> held;
};

// Builds one controller by hand around real statistics and recording fakes. The container is
// declared last, so it is destroyed first, while the members bound into it by reference still
// exist.
class CurrencyControllerTest : public ::testing::Test {
protected:
    CurrencyControllerTest() {
        container.Bind<Tamsel::Currency::ICurrencyEventListener>().FromInstance(listener);
        container.Bind<Tamsel::Statistics::IStatisticsSystem>().FromInstance(statistics);
        container.Bind<Tamsel::Currency::ICurrencyStatistic>().To<Tamsel::Currency::CurrencyStatistic>().AsSingle();
        container.Bind<BrovanCurrencyController::Persistence>().FromInstance(records);
        container.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(analytics);
        container.Build();
    }

    // Money with that cap and a balance as a save would hold it (above the cap, too), nothing reported yet.
    std::unique_ptr<BrovanCurrencyController> Money(double cap, double balance) {
        auto money = std::make_unique<BrovanCurrencyController>("money", std::make_unique<FixedCapacity>(cap));
        // The controller was made outside the container, so its bound collaborators have to be
        // injected before the record is loaded.
        container.Inject(*money);
        BrovanCurrencySaveModel record;
        record.currencyType = "money";
        // All three figures start equal, so a test can tell from each of them how far a change
        // moved it.
        record.amount = record.accumulatedAmount = record.lifetimeAmount = balance;
        money->LoadPersistentData(record);
        listener.told.clear();
        // Counters must start again at zero, because one test calls this several times: after a
        // case that added 100, the next one expects ACUMULATED_MONEY to be 250, not 350.
        statistics.Dispose();
        analytics.Clear();
        return money;
    }

    // Reduces the recorded resource events to direction and whole amount, in the order sent, so
    // that a test can compare the full list at once.
    std::vector<std::pair<ResourceEvent::EType, std::int32_t>> Events() const {
        std::vector<std::pair<ResourceEvent::EType, std::int32_t>> events;
        for (const ResourceEvent* e : analytics.EventsOf<ResourceEvent>())
            events.emplace_back(e->OperationType, e->ResourceAmount);
        return events;
    }

    // Serves as both constructor arguments of the statistics, and so has to be declared before
    // them.
    Tamsel::Statistics::HeldStatisticsRecord store;
    Tamsel::Statistics::StatisticsSystem statistics{store, store};
    HeardChanges listener;
    HeldRecords records;
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Platform::DI::DiContainer container;
};

// The cap trims an add only while the balance is at or below it: 900 plus 250 under a cap of 1000
// adds 100. A balance of 1200 is already above the cap, so 50 is added whole and gives 1250. A cap
// of 0 or -1 trims nothing.
TEST_F(CurrencyControllerTest, AnAddIsTrimmedToTheRoomUnderTheCapOnlyWhileTheBalanceIsWithinIt) {
    struct Case {
        const char* name;
        double cap, balance, add, added;
    };
    for (const Case& c :
         {Case{"under the cap, trimmed", 1000, 900, 250, 100}, Case{"within the room", 1000, 100, 250, 250},
          Case{"at the cap", 1000, 1000, 5, 0}, Case{"above the cap (it fell)", 1000, 1200, 50, 50},
          Case{"no city: cap 0", 0, 900, 250, 250}, Case{"no cap: -1", -1, 900, 250, 250}}) {
        SCOPED_TRACE(c.name);
        auto money = Money(c.cap, c.balance);
        money->AddAmount(c.add, "Procedure", "TRAFFIC", "");
        const double total = c.balance + c.added;
        EXPECT_EQ(money->GetAmount(), total);
        EXPECT_EQ(money->GetAccumulatedAmount(), total);
        EXPECT_EQ(money->GetLifeTimeAmount(), total);
        // An add trimmed to nothing is still reported: at the cap the listener hears "added 0 1000
        // money" and analytics gets an addition of 0.
        EXPECT_EQ(listener.told,
                  (std::vector<std::string>{"added " + std::to_string(static_cast<long long>(c.added)) + " " +
                                            std::to_string(static_cast<long long>(total)) + " money"}));
        // This counter holds what was added since the counters were cleared, the next one the
        // whole balance: 100 and 1000 in the first case.
        EXPECT_EQ(statistics.GetDouble("ACUMULATED_MONEY"), c.added);
        EXPECT_EQ(statistics.GetDouble("CURRENT_MONEY"), total);
        EXPECT_EQ(Events(), (std::vector<std::pair<ResourceEvent::EType, std::int32_t>>{
                                {ResourceEvent::EType::Addition, static_cast<std::int32_t>(c.added)}}));
    }
}

TEST_F(CurrencyControllerTest, ASpendAboveTheBalanceIsRefusedAndReportsNothing) {
    auto money = Money(-1, 250);
    // The query and the spend have to agree, since a caller may ask first and then spend.
    EXPECT_FALSE(money->CanAffordCurrencyPrice(300));
    EXPECT_FALSE(money->SpendAmount(300, "Build", "ZONE_A", ""));
    EXPECT_EQ(money->GetAmount(), 250);
    EXPECT_TRUE(listener.told.empty());
    EXPECT_TRUE(Events().empty());
    // A counter without a value reads as 0; had the refused spend written the balance, this would
    // be 250.
    EXPECT_EQ(statistics.GetDouble("CURRENT_MONEY"), 0) << "no counter written";

    // The limit is inclusive: a price equal to the balance is paid and leaves exactly 0.
    EXPECT_TRUE(money->SpendAmount(250, "Build", "ZONE_A", ""));
    EXPECT_EQ(money->GetAmount(), 0);
    EXPECT_EQ(listener.told, (std::vector<std::string>{"spent 250 0 money"}));
    EXPECT_EQ(statistics.GetDouble("CURRENT_MONEY"), 0);
    // The amount is sent as a positive 250; the direction is carried by the operation type alone.
    EXPECT_EQ(Events(),
              (std::vector<std::pair<ResourceEvent::EType, std::int32_t>>{{ResourceEvent::EType::Substraction, 250}}));
    EXPECT_EQ(analytics.EventsOf<ResourceEvent>().at(0)->ItemType, "Build");
    EXPECT_EQ(analytics.EventsOf<ResourceEvent>().at(0)->ItemId, "ZONE_A");
}

// Sends each bad value through all four entry points. NaN needs its own check, because every
// ordered comparison with it is false and a test such as "amount < 0" lets it pass. The value
// -1e-9 shows that there is no tolerance around zero.
TEST_F(CurrencyControllerTest, AnAmountThatIsNoNumberInfiniteOrNegativeIsRefusedAndChangesNothing) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const double amount : {nan, inf, -inf, -300.0, -1e-9}) {
        SCOPED_TRACE(amount);
        // Capped, so that a NaN add would fill the room and a negative spend would lift the balance past the cap.
        auto money = Money(1000, 900);
        EXPECT_FALSE(money->CanAffordCurrencyPrice(amount));
        EXPECT_FALSE(money->SpendAmount(amount, "Build", "ZONE_A", ""));
        money->AddAmount(amount, "Procedure", "TRAFFIC", "");
        // A set empties the balance before it adds, so the refusal has to come before the
        // emptying; otherwise 0 would be left instead of 900.
        money->SetAmount(amount, "");
        EXPECT_EQ(money->GetAmount(), 900);
        EXPECT_EQ(money->GetAccumulatedAmount(), 900);
        EXPECT_EQ(money->GetLifeTimeAmount(), 900);
        EXPECT_TRUE(listener.told.empty());
        EXPECT_TRUE(Events().empty());
        EXPECT_EQ(statistics.GetDouble("CURRENT_MONEY"), 0) << "no counter written";
        // Saving after the refused calls shows that no bad value is waiting in the record either.
        money->Save();
        ASSERT_TRUE(records.held);
        EXPECT_EQ(records.held->amount, 900) << "the save holds the balance";
    }
    auto money = Money(1000, 900);
    EXPECT_TRUE(money->SpendAmount(0, "Build", "ZONE_A", "")) << "nothing is an amount";
    EXPECT_TRUE(money->CanAffordCurrencyPrice(900));
}

// A set runs as a spend of the whole balance followed by an add. From 800 to 40 it therefore adds
// 40 to the added total, 300 + 40 = 340, while the maximum stays at 800.
TEST_F(CurrencyControllerTest, SetEmptiesTheBalanceThenAddsAsSetAndTheMaximumNeverFalls) {
    auto money = Money(-1, 500);
    money->AddAmount(300, "Procedure", "TRAFFIC", ""); // 800
    money->SetAmount(40, "");
    EXPECT_EQ(money->GetAmount(), 40);
    EXPECT_EQ(statistics.GetDouble("ACUMULATED_MONEY"), 340);
    EXPECT_EQ(statistics.GetDouble("CURRENT_MONEY"), 40);
    EXPECT_EQ(statistics.GetDouble("MAX_REACH_MONEY"), 800);
    // The last event is the add half of the set, so it carries the new balance of 40 and not the
    // difference of 760.
    const ResourceEvent* set = analytics.EventsOf<ResourceEvent>().back();
    EXPECT_EQ(set->ItemType, "SET");
    EXPECT_EQ(set->ItemId, "SET");
    EXPECT_EQ(set->ResourceAmount, 40);

    money->ResetCurrency();
    EXPECT_EQ(money->GetAmount(), 0);
    EXPECT_EQ(money->GetAccumulatedAmount(), 0);
    // 500 loaded, 300 added and 40 set make 840; the emptying inside the set takes nothing off.
    EXPECT_EQ(money->GetLifeTimeAmount(), 840) << "the lifetime amount survives a reset";
}

TEST_F(CurrencyControllerTest, SaveAndLoadGoThroughThePortWithTheFiveFields) {
    auto money = Money(-1, 500);
    money->SetAmountPending(12.5);
    money->Save();
    ASSERT_TRUE(records.held);
    EXPECT_EQ(records.held->currencyType, "money");
    EXPECT_EQ(records.held->amount, 500);
    EXPECT_EQ(records.held->amountPending, 12.5);
    // The held record is changed behind the controller's back, so the figures read after Load can
    // only have come through the port.
    records.held->amount = 77;
    records.held->lifetimeAmount = 9000;
    money->Load();
    EXPECT_EQ(money->GetAmount(), 77);
    EXPECT_EQ(money->GetLifeTimeAmount(), 9000);
    // The pending amount was left alone in the record and comes back as saved.
    EXPECT_EQ(money->GetAmountPending(), 12.5);
}

// Covers the conversion of a balance to an event's 32-bit amount. Halves go to the even neighbour,
// so 2.5 gives 2 and 3.5 gives 4. Values outside the range are clamped and NaN becomes 0, since
// casting either to an integer directly is undefined in C++.
TEST(CurrencyAnalyticsAmountTest, RoundsHalfToEvenAndSaturatesOutsideTheIntegerRange) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const std::vector<std::pair<double, std::int32_t>> cases = {{2.5, 2},
                                                                {3.5, 4},
                                                                {-2.5, -2},
                                                                {100.4, 100},
                                                                {1e12, max},
                                                                {2147483647.6, max},
                                                                {-1e12, min},
                                                                {std::numeric_limits<double>::quiet_NaN(), 0},
                                                                {std::numeric_limits<double>::infinity(), max}};
    for (const auto& [amount, expected] : cases)
        EXPECT_EQ(CurrencyAnalyticsService::ToEventAmount(amount), expected) << amount;
}

// Only the event is limited to 32 bits: 3e9 + 5e9 is held exactly as a double, while the event
// reports the largest integer.
TEST_F(CurrencyControllerTest, AMoneyBeyondTheIntegerRangeStillAddsWhole) {
    auto money = Money(-1, 3e9);
    money->AddAmount(5e9, "Welcome", "Welcome", "");
    EXPECT_EQ(money->GetAmount(), 8e9);
    EXPECT_EQ(analytics.EventsOf<ResourceEvent>().back()->ResourceAmount, std::numeric_limits<std::int32_t>::max());
}

} // namespace
