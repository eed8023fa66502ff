// The game's investigation layer over the real registry: prices with the discount, the notices to the menus,
// the analytics and the save, and the menus' facade with its instant finish and video cut.
#include "Core/Game/Analytics/InvestigationEvent.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Analytics/SpendHardCoinEvent.h"
#include "Core/Game/Utils/ITimeProvider.h"
#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/Bonuses/BrovanBonusesEventsListener.h"
#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Bonuses/Ports/IDeliveryWorkersSpeed.h"
#include "Game/Purchases/IPurchasesService.h"
#include "Game/Investigation/InvestigationGameInstaller.h"
#include "Game/Investigation/Testing/WaitAnswers.h"
#include "Game/Investigation/UIInvestigationAdapter.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/TimeToGems/ITimeToGemsService.h"
#include "Game/UI/DefaultBrovanMenuStack.h"
#include "Game/UI/IBrovanMenu.h"
#include "Game/UI/IRequirementDependencyResolveEventListener.h"
#include "Game/UI/DefaultMainMenuController.h"
#include "Game/Investigation/Testing/RecordingInvestigationMenus.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationModuleInstaller.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationEventsListener.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationStaticModelService.h"
#include "Modules/Managers/Runtime/Testing/FakeManagers.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IProgressTimeReducerSystem.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Modules/Video/Runtime/Primary/VideoProfitsService.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"
#include "Platform/DI/DiContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Investigation::eInvestigationType;
using Strings = std::vector<std::string>;

// The real money controller needs a capacity service. A capacity of 0 does not limit the balance
// here: Layer adds 5000 and the tests find all of it.
struct Capacity : Tamsel::Currency::ICurrencyCapacityService {
    double CurrencyCapacity() const override { return 0; }
    double NextCurrencyCapacity() const override { return 0; }
    double GetVaultCapacity(std::int32_t) const override { return 0; }
};

// A premium wallet reduced to a number. Spending does not check the balance, so the code under
// test has to ask CanAffordPremiumPrice first.
struct Premium : Tamsel::Currency::Primary::IPremiumCurrencyController {
    explicit Premium(std::string type, int amount) : type(std::move(type)), amount(amount) {}
    const std::string& CurrencyType() const override { return type; }
    bool CanAffordPremiumPrice(int price) const override { return price <= amount; }
    int GetPremiumAmount() const override { return amount; }
    void SpendPremiumCurrency(int price) override { amount -= price; }
    std::string type;
    int amount;
};

// Money runs through the real controller, so payments are really tested; the premium currencies
// are the simple wallets above.
struct Currencies : Currency::ICurrencyService {
    void Initialize() override {}
    void Dispose() override {}
    void LoadPersistentData(const Currency::CurrenciesSaveData&) override {}
    Currency::CurrenciesSaveData GeneratePersistentData() const override { return {}; }
    // Whatever type is asked for, the answer is the money controller.
    Tamsel::Currency::ICurrencyController* GetCurrencyController(const std::string&) override { return &money; }
    Tamsel::Currency::ICurrencyController* MoneyController() override { return &money; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* GemsController() override { return &gems; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* LawyerTokenController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* InvestigatorsCurrencyController() override {
        return &investigators;
    }
    Currency::BrovanCurrencyController money{"money", std::make_unique<Capacity>()};
    Premium gems{"gems", 100};
    // One investigator, so a single running investigation leaves none free.
    Premium investigators{"investigators", 1};
};

// FIRM_1 1000 money over 120 s; ECON_1 1000 over 60 s; FIRM_2 after FIRM_1 and ECON_1 (and a row that is not);
// ECON_2, after ECON_1, names no bonus.
struct Rows : Investigation::IInvestigationStaticModelService {
    std::vector<std::shared_ptr<const Investigation::InvestigationStaticModel>> GetStaticModels() const override {
        // Each row costs 1000 and adds 0.1 to the same statistic, so a bonus granted twice would
        // show as 0.2.
        auto row = [](std::string id, eInvestigationType type, std::int32_t time, Strings parents) {
            auto r = std::make_shared<Investigation::InvestigationStaticModel>();
            r->id = std::move(id);
            r->type = type;
            r->unlockCost = 1000;
            r->unlockTime = time;
            r->parentIds = std::move(parents);
            r->statisticId = "CUSTOMER_TIMEWAIT";
            r->statisticValue = 0.1f;
            return r;
        };
        return {row("FIRM_1", eInvestigationType::BROVANFIRM, 120, {}),
                row("ECON_1", eInvestigationType::ECONOMY, 60, {}),
                row("FIRM_2", eInvestigationType::BROVANFIRM, 0, {"GONE", "FIRM_1", "ECON_1"}), [&row] {
                    // Built by a lambda called on the spot, because the id has to be cleared after
                    // the shared helper has filled it.
                    auto blank = row("ECON_2", eInvestigationType::ECONOMY, 0, {"ECON_1"});
                    blank->statisticId.clear();
                    return blank;
                }()};
    }
};

// The bonuses listener needs a target for worker speed; no test here looks at it.
struct Workers : Game::Bonuses::IDeliveryWorkersSpeed {
    void UpdateDeliveryWorkersSpeed() override {}
};

// Each save keeps the bonus statistic as it stood.
struct Saves : Game::IGameSaver {
    explicit Saves(Tamsel::Statistics::StatisticsSystem& statistics) : statistics(statistics) {}
    // Reading the counter at the moment of the save exposes the order of steps: a finish that
    // saved before its bonus was granted would keep 0 instead of 0.1.
    void SaveGame(bool) override { saved.push_back(statistics.GetFloat("GLOBAL_CUSTOMER_TIMEWAIT")); }
    Tamsel::Statistics::StatisticsSystem& statistics;
    std::vector<float> saved;
};

// One object answers the clock, session, gem price, time reduction and purchases ports. The clock
// stands still at 0, so research moves on in these tests through Tick and not through the
// timestamp.
struct Answers : Tamsel::Core::Game::Utils::ITimeProvider, Game::Investigation::Testing::WaitAnswers {
    std::int32_t Time() const override { return 0; }
};

// An open menu that waits on requirements, counting the refreshes it hears.
struct RequirementMenu : Game::UI::IBrovanMenu, Game::UI::IRequirementDependencyResolveEventListener {
    void OnRequirementFinish() override { ++refreshes; }
    int refreshes = 0;
};

// The whole layer, wired as in the game but with fakes at its edges. Members are made in the order
// declared and destroyed in reverse, so the container at the end goes before the instances it was
// given. New fakes belong above it.
struct Layer {
    Layer() {
        // Covers five investigations at the full price of 1000.
        currencies.money.AddAmount(5000, "Test", "", "");
        // Bound before the installers run, so the game's own static model service gives way to
        // these rows.
        c.Bind<Investigation::IInvestigationStaticModelService>().FromInstance(rows);
        c.Bind<Tamsel::Statistics::IStatisticsSystem>().FromInstance(statistics);
        c.Bind<Game::Bonuses::BrovanBonusesService>().FromInstance(bonusesService);
        c.Bind<Currency::ICurrencyService>().FromInstance(currencies);
        c.Bind<Game::IGameSaver>().FromInstance(saves);
        c.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(analytics);
        c.Bind<Tamsel::Core::Game::Utils::ITimeProvider>().FromInstance(answers);
        c.Bind<Session::ISessionService>().FromInstance(answers);
        c.Bind<Game::TimeToGems::ITimeToGemsService>().FromInstance(answers);
        c.Bind<ProgressTimeReducer::IProgressTimeReducerSystem>().FromInstance(answers);
        c.Bind<Game::Purchases::IPurchasesService>().FromInstance(answers);
        c.Bind<Game::UI::IInvestigationsMenuController>().FromInstance(menu);
        c.Bind<Game::UI::IInvestigationPopupController>().FromInstance(popup);
        c.Bind<Game::UI::IMainMenuController>().FromInstance(mainMenu);
        c.Bind<Game::UI::IBrovanMenuStack>().FromInstance(stack);
        Game::Investigation::InvestigationGameInstaller().InstallBindings(c);
        Investigation::InvestigationModuleInstaller().InstallBindings(c);
        // Resolved after both installers, since the system and the ports it uses are bound by
        // different ones.
        system = &c.Resolve<Investigation::IInvestigationSystem>();
        system->Initialize();
        adapter = &c.Resolve<Game::Investigation::UIInvestigationAdapter>();
        // Opened so that it counts among the open menus a finish refreshes.
        stack.Open(buildMenu);
    }
    // The body of a destructor runs before any member is destroyed, so the system can still reach
    // its container and the fakes while it is disposed.
    ~Layer() { system->Dispose(); }
    // The id must be one of those in Rows, since the result of Find is dereferenced directly.
    Investigation::InvestigationController& operator[](const std::string& id) { return *system->Find(id); }
    void Discount(float value) {
        // Sets the bonus instead of adding to it, so the value given is the whole discount before
        // clamping.
        bonuses.SetToBonus(
            Bonuses::BonusesSystem::GetBonusName("DISCOUNT_INVESTIGATIONS", Bonuses::eBonusesType::GLOBAL, ""), value);
    }
    // The analytics sent, as "categories... name value".
    Strings Events() const {
        Strings lines;
        for (const auto& event : analytics.Events()) {
            const auto* design = dynamic_cast<const Tamsel::Analytics::DesignEvent*>(event.get());
            // Events of other kinds are left out of the list.
            if (!design) continue;
            std::string line;
            for (const std::string& category : design->Categories) line += category + " ";
            // The value is cut to a whole number, and -1 stands for an event without one.
            lines.push_back(line + design->Name + " " + std::to_string(static_cast<int>(design->Value.value_or(-1))));
        }
        return lines;
    }

    Rows rows;
    Tamsel::Statistics::HeldStatisticsRecord store;
    // One record serves both storage parameters, so what is written is what is read back.
    Tamsel::Statistics::StatisticsSystem statistics{store, store};
    Workers workers;
    Game::Bonuses::BrovanBonusesEventsListener bonusesListener{workers};
    Bonuses::BonusesSystem bonuses{statistics, bonusesListener};
    Tamsel::Brovan::Managers::Testing::FakeManagers managers;
    Video::VideoProfitsService video;
    // The same fake fills two of the four places, as it implements both of the ports asked for.
    Game::Bonuses::BrovanBonusesService bonusesService{{bonuses, managers, video, managers}};
    Currencies currencies;
    Saves saves{statistics};
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Answers answers;
    Game::Investigation::Testing::RecordingInvestigationsMenu menu;
    Game::Investigation::Testing::RecordingInvestigationPopup popup;
    Game::UI::DefaultMainMenuController mainMenu;
    Game::UI::DefaultBrovanMenuStack stack;
    RequirementMenu buildMenu;
    Platform::DI::DiContainer c;
    // Borrowed from the container and set at the end of the constructor, once all bindings are
    // made.
    Investigation::IInvestigationSystem* system = nullptr;
    Game::Investigation::UIInvestigationAdapter* adapter = nullptr;
};

TEST(InvestigationLayer, TheDiscountIsClampedAndSparesTheEconomyTab) {
    struct Case {
        float discount;
        double firm, economy;
    };
    // For a price of 1000: 0.25 leaves 750; 1.5 is clamped to 1 and leaves 0; -0.5 is clamped to 0
    // and leaves 1000. The economy row stays at 1000 in each case.
    for (const Case& c : {Case{0.25f, 750, 1000}, Case{1.5f, 0, 1000}, Case{-0.5f, 1000, 1000}}) {
        // A new layer for each case, so the balance starts at 5000 and FIRM_1 has not been started
        // yet.
        Layer layer;
        // Set after the investigations were made, so the price has to be worked out when asked
        // for.
        layer.Discount(c.discount);
        EXPECT_DOUBLE_EQ(layer["FIRM_1"].GetUnlockCost(), c.firm) << c.discount;
        EXPECT_DOUBLE_EQ(layer["ECON_1"].GetUnlockCost(), c.economy) << c.discount;
        layer.adapter->StartInvestigation(layer["FIRM_1"]);
        // With 0.25 the balance goes from 5000 to 4250: the payment uses the same discounted price
        // that is shown.
        EXPECT_DOUBLE_EQ(layer.currencies.money.GetAmount(), 5000 - c.firm) << "paid as priced";
    }
}

TEST(InvestigationLayer, AStartAndAFinishTellTheMenusTheAnalyticsAndSaveWithTheBonus) {
    Layer layer;
    layer.adapter->StartInvestigation(layer["FIRM_1"]);
    EXPECT_EQ(layer.menu.notices, Strings{"started FIRM_1"});
    EXPECT_EQ(layer.popup.notices, Strings{"started FIRM_1"});
    EXPECT_EQ(layer.mainMenu.refreshes, 1);
    // The start saves too, before any bonus exists.
    EXPECT_EQ(layer.saves.saved, std::vector<float>{0.0f});

    // Half a second short of the 120 s, so the research must still be running.
    layer.system->Tick(119.5f);
    EXPECT_FLOAT_EQ(layer.adapter->GetInvestigationProgress(layer["FIRM_1"]), 119.5f / 120);
    layer.system->Tick(0.5f);
    EXPECT_EQ(layer.popup.notices, (Strings{"started FIRM_1", "finished FIRM_1"}));
    EXPECT_EQ(layer.buildMenu.refreshes, 1) << "open menus waiting on requirements refresh";
    // One refresh for the start and one for the finish.
    EXPECT_EQ(layer.mainMenu.refreshes, 2);
    // Asserted because the next line reads the second save.
    ASSERT_EQ(layer.saves.saved.size(), 2u);
    EXPECT_FLOAT_EQ(layer.saves.saved[1], 0.1f) << "the finish's save holds the bonus";
    // The 5 at the end of each line is the hours since the first session, as Answers gives them.
    EXPECT_EQ(layer.Events(),
              (Strings{"Progression Investigation FIRM_1 START 5", "Progression Investigation FIRM_1 COMPLETE 5"}));
    EXPECT_FLOAT_EQ(layer.adapter->GetInvestigationProgress(layer["FIRM_1"]), 1.0f);

    layer.mainMenu.visible = false;
    // The count changing refreshes the main menu only while it shows.
    layer.c.Resolve<Investigation::IInvestigationEventsListener>().OnInvestigatorsAmountChanged(3);
    EXPECT_EQ(layer.menu.notices.back(), "investigators 3");
    // Still 2: the hidden menu was left alone, although the investigations menu heard the new
    // count.
    EXPECT_EQ(layer.mainMenu.refreshes, 2);
}

TEST(InvestigationLayer, OneInvestigatorBusyLeavesNoneFreeYetADirectStartStillStarts) {
    Layer layer;
    EXPECT_TRUE(layer.adapter->AreFreeInvestigators());
    // FIRM_1 and ECON_1, which have no parents; FIRM_2 and ECON_2 wait for theirs.
    EXPECT_EQ(layer.adapter->GetAvailableInvestigations(), 2);
    EXPECT_EQ(layer.adapter->GetAvailableInvestigations(eInvestigationType::ECONOMY), 1);
    EXPECT_TRUE(layer.adapter->CanAffordAnyInvestigation());

    layer.adapter->StartInvestigation(layer["FIRM_1"]);
    EXPECT_EQ(layer.adapter->GetInvestigationsInProgress(), 1);
    EXPECT_EQ(layer.adapter->GetFirstInvestigationInProgress(), &layer["FIRM_1"]);
    EXPECT_FALSE(layer.adapter->AreFreeInvestigators());
    // ECON_1 is still open by its own rules, but with the investigator busy the adapter offers
    // none.
    EXPECT_EQ(layer.adapter->GetAvailableInvestigations(), 0);
    EXPECT_EQ(layer.adapter->GetAvailableInvestigations(eInvestigationType::ECONOMY), 0);
    // Money is not the reason: 4000 is left and ECON_1 costs 1000.
    EXPECT_FALSE(layer.adapter->CanAffordAnyInvestigation());
    // The limit lives in the answers the menus ask for and not in the start itself, so a caller
    // has to check for a free investigator first.
    layer.adapter->StartInvestigation(layer["ECON_1"]);
    EXPECT_EQ(layer.adapter->GetInvestigationsInProgress(), 2);
}

TEST(InvestigationLayer, AnInstantFinishFinishesOnceAndARefusalChangesNothing) {
    Layer layer;
    auto& firm = layer["FIRM_1"];
    layer.adapter->StartInvestigation(firm);
    layer.system->Tick(64.5f); // 55.5 s left: 6 gems
    int finished = 0;
    // Asks for the spend and returns; the answer is held in pending until the test calls it.
    layer.adapter->PurchaseInstantFinish(firm, [&finished] { ++finished; });
    // The price is a gem per started ten seconds: 55.5 / 10 is 5.55, rounded up to 6.
    EXPECT_EQ(layer.answers.spent, std::vector<int>{6});
    EXPECT_FALSE(firm.Model().IsUnlocked) << "nothing before the answer";

    // The timer wins the race; the answer then finishes nothing a second time.
    layer.system->Tick(60);
    // The 60 s tick ran past the 55.5 s left, so the research has finished by itself. Asserted
    // because calling an empty std::function throws.
    ASSERT_TRUE(layer.answers.pending);
    layer.answers.pending();
    // The buyer's callback still runs, even though there was nothing left to finish.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(layer.popup.notices, (Strings{"started FIRM_1", "finished FIRM_1"}));
    // The bonus was granted once: a second finish would have made it 0.2.
    EXPECT_FLOAT_EQ(layer.statistics.GetFloat("GLOBAL_CUSTOMER_TIMEWAIT"), 0.1f);
    // COMPLETE comes before the spend because the timer finished first; the spend and ACCELERATE
    // are sent when the answer arrives.
    EXPECT_EQ(layer.Events(),
              (Strings{"Progression Investigation FIRM_1 START 5", "Progression Investigation FIRM_1 COMPLETE 5",
                       "SpendHC SKIP_INVESTIGATION FIRM_1 6", "Progression Investigation FIRM_1 ACCELERATE 5"}));

    // A refusal never answers: the investigation runs on.
    auto& economy = layer["ECON_1"];
    layer.adapter->StartInvestigation(economy);
    // Drops the first purchase's answer, so what is pending afterwards belongs to the second.
    layer.answers.pending = nullptr;
    // A null callback is accepted. The answer is never given here, which is how a refusal looks to
    // the caller.
    layer.adapter->PurchaseInstantFinish(economy, nullptr);
    EXPECT_TRUE(economy.Model().InProgress);
    // No tick follows the start, so the full 60 s remain.
    EXPECT_FLOAT_EQ(economy.Model().UnlockTimeLeft, 60);
}

TEST(InvestigationLayer, AVideoCutPastTheTimeLeftFinishesWithNoticeBonusAndSave) {
    Layer layer;
    auto& firm = layer["FIRM_1"];
    layer.adapter->StartInvestigation(firm);
    layer.system->Tick(60.1f); // 59.9 s left
    using Tamsel::Core::Game::Utils::TimeExtensionsUtil;
    // Builds the expected text with the game's own formatter, so the test fixes the number of
    // seconds and not the wording.
    const auto seconds = [](int value) {
        return TimeExtensionsUtil::ToShortReadableTime(value, -1, TimeExtensionsUtil::TIME_UNIT::SECOND,
                                                       TimeExtensionsUtil::TIME_UNIT::DAY);
    };
    EXPECT_EQ(layer.adapter->GetInvestigationTimeLeftString(firm), seconds(59)) << "rounded down";
    EXPECT_EQ(layer.adapter->GetInvestigationTimeString(firm), seconds(120));
    layer.answers.reduction = 0;
    layer.adapter->ReduceInvestigationTime(firm);
    // 59.9 s are cut to 59, not rounded to 60.
    EXPECT_EQ(layer.answers.asked, std::vector<std::int32_t>{59}) << "whole seconds left";
    EXPECT_TRUE(firm.Model().InProgress) << "no tier: nothing";

    // A cut of 300 s is far more than the 59.9 s left; the surplus must end in a normal finish.
    layer.answers.reduction = 300;
    layer.adapter->ReduceInvestigationTime(firm);
    EXPECT_TRUE(firm.Model().IsUnlocked);
    EXPECT_EQ(layer.menu.notices.back(), "finished FIRM_1");
    // The last save already holds the bonus, as it does when the timer runs out.
    EXPECT_FLOAT_EQ(layer.saves.saved.back(), 0.1f);
}

TEST(InvestigationLayer, AnInvestigationWithoutAStatIdWritesNoBonus) {
    Layer layer;
    // Finished directly, although it was never started and its parent ECON_1 is still locked:
    // FinishInvestigation does not ask about either.
    layer["ECON_2"].FinishInvestigation();
    EXPECT_TRUE(layer["ECON_2"].Model().IsUnlocked);
    // An empty id would leave the bare prefix as the counter's name, and the row's 0.1 would show
    // up there.
    EXPECT_FLOAT_EQ(layer.statistics.GetFloat("GLOBAL_"), 0.0f) << "no counter named by the prefix alone";
}

TEST(InvestigationLayer, ProgressAndParentsReadSafely) {
    Layer layer;
    auto& firm2 = layer["FIRM_2"];
    // The parents are searched in the row's order: GONE is passed over, and FIRM_1 is the first
    // that exists and is locked.
    EXPECT_EQ(layer.adapter->GetFirstParentLocked(firm2), &layer["FIRM_1"]) << "ids naming none skipped";
    EXPECT_FALSE(layer.adapter->AreParentsUnlocked(firm2));
    layer["FIRM_1"].FinishInvestigation();
    EXPECT_EQ(layer.adapter->GetFirstParentLocked(firm2), &layer["ECON_1"]);
    layer["ECON_1"].FinishInvestigation();
    EXPECT_EQ(layer.adapter->GetFirstParentLocked(firm2), nullptr);
    // So a null first locked parent does not prove that all parents are met; AreParentsUnlocked
    // has to be asked for that.
    EXPECT_FALSE(layer.adapter->AreParentsUnlocked(firm2)) << "GONE names no investigation: never unlocked";
    EXPECT_FALSE(firm2.CanBeInvestigated()) << "the menu and the start agree";
    EXPECT_EQ(layer.adapter->GetInvestigationRequirementShort(firm2), "");

    // A research time of 0, caught in progress before its first tick, is done rather than a division by zero.
    EXPECT_FLOAT_EQ(layer.adapter->GetInvestigationProgress(firm2), 0.0f);
    // The running state is loaded as if from a save, because the parent GONE keeps FIRM_2 from
    // being started in the usual way.
    firm2.LoadPersistentData({"FIRM_2", false, 0.0f, true});
    EXPECT_FLOAT_EQ(layer.adapter->GetInvestigationProgress(firm2), 1.0f);

    EXPECT_EQ(Game::Investigation::UIInvestigationAdapter::GetInvestigationTypeNameKey(eInvestigationType::BROVANFIRM),
              "IN_TYPE_BROVANFIRM_NAME");
    // Both firm rows are listed although FIRM_1 is finished and FIRM_2 is locked, so this list is
    // not limited to what can be started. An absent second argument does not filter.
    EXPECT_EQ(layer.adapter->GetAvailableInvestigationsOfType(eInvestigationType::BROVANFIRM, std::nullopt).size(), 2u);
    // A second argument that matches no row gives an empty list.
    EXPECT_TRUE(layer.adapter->GetAvailableInvestigationsOfType(eInvestigationType::BROVANFIRM, "other").empty());
}

} // namespace
