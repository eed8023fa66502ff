/*
 * Builds a small game world for tests of zone improvements. A test fills in rows, adds a zone row
 * with Row, places the zone with Room and then drives its Improvements. Effects are read back from
 * what the fakes note down, such as the money's door, and from the bonuses and statistics. One
 * Money object stands behind the currency service, the zones' money rule and the prestige, so they
 * agree on the amount. Row has to come before Room, which creates the zone from it.
 */
#pragma once

// Rooms with improvement tiers over a zones registry: the game's ports of the improvements, the real bonuses
// over a statistics store, money that records its door, a prestige that records when the star is saved, and the
// zones' build end heard by the game zones' stand-in.

#include "Game/Builders/BrovanBuildersInstaller.h"
#include "Game/Improvements/BrovanImprovementsGameInstaller.h"
#include "Game/Improvements/BrovanZoneImprovementSubController.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Game/Zones/BrovanZoneCanLevelUpService.h"
#include "Game/Zones/BrovanZonesEventsListenerProxy.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Events/Runtime/Testing/QuietGameplayEvents.h"
#include "Modules/Builders/Runtime/Secondary/IUserResourcesProvider.h"
#include "Modules/Bonuses/Runtime/Secondary/IBonusesEventsListener.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementsModuleInstaller.h"
#include "Modules/Improvements/Runtime/Testing/ImprovementRows.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "Modules/Zones/Runtime/Primary/IBrovanImprovementZone.h"
#include "Modules/Zones/Runtime/Secondary/IBrovanZoneSaveDataService.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Improvements::Testing {

using Brovan::Improvements::eImprovementType;
using Brovan::Improvements::ImprovementStaticModel;
using Brovan::Improvements::ImprovementTierStaticModel;
using Brovan::Zones::BrovanZoneController;
using Strings = std::vector<std::string>;

// A room whose improvements are the game's sub-controller, made as the zone initialises.
class ImprovedRoom : public BrovanZoneController, public Brovan::Zones::IBrovanImprovementZone {
public:
    using BrovanZoneController::BrovanZoneController;
    // The base zone is brought up before the improvements and taken down after them, so the
    // sub-controller works on a zone that is ready.
    void Initialize() override {
        BrovanZoneController::Initialize();
        // Initialising again makes a fresh sub-controller and drops the old one with its tier.
        improvements = std::make_unique<BrovanZoneImprovementSubController>(*this, *Container());
        improvements->Initialize();
    }
    void Dispose() override {
        // The test for null lets Dispose run on a room that was never initialised, or run twice.
        if (improvements) improvements->Dispose();
        improvements.reset();
        BrovanZoneController::Dispose();
    }
    // Valid only between Initialize and Dispose: outside that span there is no sub-controller to
    // refer to.
    const Brovan::Zones::IImprovementTierProgress& GetImprovementSubController() const override {
        return *improvements;
    }
    BrovanZoneImprovementSubController& Improvements() { return *improvements; }

private:
    std::unique_ptr<BrovanZoneImprovementSubController> improvements;
};

// The rows, each improvement raising its stat by its factor for its type.
struct Rows : Brovan::Improvements::Testing::ImprovementRows {
    // Adds the row through the base helper and then sets what the bonus needs. The row comes back
    // by reference, so a test can change any other field afterwards. By default the improvement is
    // LOCAL with a factor of 0.1.
    ImprovementStaticModel& Improvement(const std::string& id, int maxLevel, float price, const std::string& stat,
                                        eImprovementType type = eImprovementType::LOCAL, float factor = 0.1f) {
        ImprovementStaticModel& row = ImprovementRows::Improvement(id, maxLevel, price, 0.5f);
        row.statToImprove = stat;
        row.type = type;
        row.improveFactor = factor;
        return row;
    }
};

// Money whose every spend and add is written down.
struct Money : Tamsel::Currency::ICurrencyController {
    const std::string& CurrencyType() const override { return type; }
    // The fourth argument is left out of the note, so tests see the amount, the item type and the
    // item id.
    void AddAmount(double value, const std::string& itemType, const std::string& itemId, const std::string&) override {
        amount += value;
        // The note drops the fraction while the amount keeps it: adding 12.7 writes 12 but raises
        // the amount by 12.7.
        door.push_back("add " + std::to_string(static_cast<int>(value)) + " " + itemType + " " + itemId);
    }
    // A price equal to the amount held can still be paid.
    bool CanAffordCurrencyPrice(double value) const override { return value <= amount; }
    bool SpendAmount(double value, const std::string& itemType, const std::string& itemId,
                     const std::string&) override {
        // A refused payment changes nothing and leaves no note, so the door lists only spends that
        // went through.
        if (value > amount) return false;
        amount -= value;
        // Buying a level of an improvement "desk" for 100 writes "spend 100 Improvement desk".
        door.push_back("spend " + std::to_string(static_cast<int>(value)) + " " + itemType + " " + itemId);
        return true;
    }
    // Leaves no note, so a test can set its starting money and still find the door empty.
    void SetAmount(double value, const std::string&) override { amount = value; }
    double GetAmount() const override { return amount; }
    double GetAmountPending() const override { return 0; }
    void SetAmountPending(double) override {}
    double GetAccumulatedAmount() const override { return 0; }
    double GetLifeTimeAmount() const override { return 0; }
    void ResetCurrency() override { amount = 0; }
    void Load() override {}
    void Save() override {}
    void SetSendAnalytics(bool) override {}
    std::string type = "money";
    double amount = 0;
    Strings door;
};

// A currency service with money alone: each premium currency is null, so code under test has to
// manage without them.
struct Currencies : Brovan::Currency::ICurrencyService {
    void Initialize() override {}
    void Dispose() override {}
    void LoadPersistentData(const Brovan::Currency::CurrenciesSaveData&) override {}
    Brovan::Currency::CurrenciesSaveData GeneratePersistentData() const override { return {}; }
    // The id is ignored: whatever currency is asked for, the answer is the one money.
    Tamsel::Currency::ICurrencyController* GetCurrencyController(const std::string&) override { return &money; }
    Tamsel::Currency::ICurrencyController* MoneyController() override { return &money; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* GemsController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* LawyerTokenController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* InvestigatorsCurrencyController() override {
        return nullptr;
    }
    Money money;
};

// The star as the game adds it: one more "PRESTIGE" and a save, which notes the money held at that moment.
struct Prestige : Brovan::Prestige::IPrestigeService {
    Prestige(Brovan::Bonuses::BonusesSystem& bonuses, const Money& money) : bonuses(bonuses), money(money) {}
    // Reads the star count back from the bonus that AddStar raises, so the bonuses system is the
    // only place it is kept.
    std::int32_t CurrentPrestige() const override {
        return static_cast<std::int32_t>(bonuses.GetBonus("GLOBAL_PRESTIGE"));
    }
    void Initialize() override {}
    void RefreshPrestige() override {}
    void AddStar() override {
        bonuses.AddToBonus("GLOBAL_PRESTIGE", 1.0f);
        // Money added after this call does not show in the note, so a test can tell whether a
        // prize was paid in before the star was saved.
        moneyAtSave.push_back(money.amount);
    }
    std::string BonusName() const override { return "GLOBAL_PRESTIGE"; }
    Brovan::Bonuses::BonusesSystem& bonuses;
    const Money& money;
    std::vector<double> moneyAtSave;
};

// Notes the zone id of each bought level, in order; a zone appears once for every level bought in
// it.
struct Gameplay : Brovan::Events::Testing::QuietGameplayEvents {
    void OnZoneImprovementUpgraded(const std::string& zoneId) override { upgraded.push_back(zoneId); }
    Strings upgraded;
};

struct SaveData : Brovan::Zones::IBrovanZoneSaveDataService {
    bool ShouldRecalculateImprovementTiers() const override { return recalculate; }
    // False loads a record under its own tier id; a test sets it to true before loading to have
    // old tiers mapped to current ones.
    bool recalculate = false;
};

// The bonuses system is built with a listener; this one ignores the updates, as tests read the
// bonuses directly.
struct QuietBonuses : Brovan::Bonuses::IBonusesEventsListener {
    void OnBonusUpdated(const std::string&, float) override {}
};

// The money the zones' rules read is the test's money.
struct MoneyRead : Brovan::Zones::IZoneCurrencyProvider {
    // Keeps a reference, so a later change of the amount is seen at the next read.
    explicit MoneyRead(const Money& money) : money(money) {}
    double GetMoney() const override { return money.amount; }
    const Money& money;
};

// Two builder teams.
struct TwoTeams : Brovan::Builders::IUserResourcesProvider {
    // The same answer for every resource name, not just for builders.
    int GetResourceAmount(const std::string&) const override { return 2; }
    // The callback is dropped and never called, as the number of teams does not change during a
    // test.
    Subscription SubscribeLocal(const std::string&, std::function<void(int)>) override { return nullptr; }
    void UnSubscribeLocal(const Subscription&) override {}
};

// Owns all the fakes and the zones that use them. The constructor binds them and registers the
// room kind, after which a test can add rows and rooms.
struct ImprovementsTestContext {
    // `bindFirst` adds bindings of a test's own (the server calls) before the zones are composed.
    explicit ImprovementsTestContext(const std::function<void(Platform::DI::DiContainer&)>& bindFirst = {})
        : zones([this, bindFirst](Platform::DI::DiContainer& c) {
              if (bindFirst) bindFirst(c);
              c.Bind<Brovan::Zones::BrovanZoneKinds>().FromInstance(kinds);
              c.Bind<Brovan::Zones::IZoneDependenciesService>().FromInstance(
                  static_cast<Brovan::Zones::IZoneDependenciesService&>(rules));
              c.Bind<Brovan::Zones::IZoneCanLevelUpService>().To<Zones::BrovanZoneCanLevelUpService>().AsSingle();
              c.Bind<Brovan::Zones::IZoneBonusProvider>().FromInstance(zoneBonuses);
              c.Bind<Brovan::Zones::IZoneCurrencyProvider>().FromInstance(moneyRead);
              c.Bind<Brovan::Zones::IUpgradableZoneViewPool>().FromInstance(upgradeMarkers);
              c.Bind<Brovan::Zones::IZoneMoneyFxPool>().FromInstance(moneyEffects);
              c.Bind<Tamsel::Zones::IZoneModelFactory>().To<Brovan::Zones::BrovanZoneModelFactory>().AsSingle();
              c.Bind<Tamsel::Zones::IZoneControllerFactory>()
                  .To<Brovan::Zones::BrovanZoneControllerFactory>()
                  .AsSingle();
              c.Bind<Tamsel::Zones::IZonesEventsListenerProxy>().To<Zones::BrovanZonesEventsListenerProxy>().AsSingle();
              c.Bind<Brovan::Bonuses::BonusesSystem>().FromInstance(bonuses);
              c.Bind<Brovan::Currency::ICurrencyService>().FromInstance(currencies);
              c.Bind<Brovan::Prestige::IPrestigeService>().FromInstance(prestige);
              c.Bind<Statistics::BrovanStatisticsService>().FromInstance(statisticsService);
              c.Bind<Brovan::Zones::IBrovanZoneSaveDataService>().FromInstance(saveData);
              c.Bind<Brovan::Events::IGameplayEventsListener>().FromInstance(gameplay);
              c.Bind<Brovan::Improvements::IImprovementStaticModelsService>().FromInstance(rows);
              // The real installer is used, so the tests also cover the game's own wiring of the
              // improvements.
              BrovanImprovementsGameInstaller().InstallBindings(c);
              Brovan::Improvements::ImprovementsModuleInstaller().InstallBindings(c);
              c.Bind<Brovan::Builders::IUserResourcesProvider>().FromInstance(teams);
              Builders::BrovanBuildersInstaller::InstallWithoutViews(c);
          }) {
        // The name has to match the controllerType that Row writes; Room relies on it to get an
        // ImprovedRoom back.
        kinds.AddController<ImprovedRoom>("Improved");
    }

    // Adds a zone row that leads to an ImprovedRoom with the given tiers. The defaults pair three
    // levels with three build durations, the first of them 0.
    Brovan::Zones::BrovanZoneStaticModel& Row(const std::string& id, Strings tiers, std::int32_t maxLevel = 3,
                                              std::vector<float> buildDuration = {0.0f, 10.0f, 10.0f}) {
        auto row = std::make_shared<Brovan::Zones::BrovanZoneStaticModel>();
        row->id = id;
        row->maxLevel = maxLevel;
        row->buildDuration = std::move(buildDuration);
        row->controllerType = "Improved";
        // Every row gets this one zone type, so bonuses that go by zone type reach all the rooms
        // of a test alike.
        row->zoneType = "TrafficOffice";
        row->improvementTiers = std::move(tiers);
        // A second row with the same id replaces the first.
        zones.rows.rows[id] = row;
        return *row;
    }
    // The row id has to name a row made by Row: the cast result is used unchecked, and another
    // kind of zone would give null.
    ImprovedRoom& Room(const std::string& id, const std::string& row, std::int32_t level = 1) {
        auto* zone = dynamic_cast<ImprovedRoom*>(zones.zones().Create(id, row));
        // The level is written straight into the model, without a build, and before the view is
        // bound, so the view starts from it.
        zone->Model().level = level;
        zone->BindView(zones.View(id, row));
        return *zone;
    }
    float Bonus(const std::string& name) const { return bonuses.GetBonus(name); }
    int Statistic(const std::string& name) const { return statistics.GetInt(name); }

    // Members are built in the order they are declared, so each has to stand below those it is
    // given: the statistics need the store, the bonuses need the statistics, and the prestige
    // needs the bonuses and the currencies.
    Tamsel::Statistics::HeldStatisticsRecord store;
    // One store fills both roles, so what the statistics write is also what they read.
    Tamsel::Statistics::StatisticsSystem statistics{store, store};
    QuietBonuses quiet;
    Brovan::Bonuses::BonusesSystem bonuses{statistics, quiet};
    Statistics::BrovanStatisticsService statisticsService{statistics};
    Currencies currencies;
    Prestige prestige{bonuses, currencies.money};
    Gameplay gameplay;
    SaveData saveData;
    Rows rows;
    Brovan::Zones::BrovanZoneKinds kinds;
    Brovan::Zones::Testing::Rules rules;
    Brovan::Zones::Testing::Bonuses zoneBonuses;
    // Has to stay below the currencies, whose money it refers to.
    MoneyRead moneyRead{currencies.money};
    TwoTeams teams;
    Brovan::Zones::RecordingUpgradableZoneViewPool upgradeMarkers;
    Brovan::Zones::RecordingZoneMoneyFxPool moneyEffects;
    // Declared last on purpose: its setup function binds the members above, which have to exist by
    // then. It is also destroyed first, while the services its zones use are still alive.
    Tamsel::Zones::Testing::ZonesTestContext zones;
};

} // namespace Tamsel::Brovan::Game::Improvements::Testing
