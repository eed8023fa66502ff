// The build service as the zone menus call it: money through the currency service, builder teams, the menus it
// opens when every team is busy, the instant finish on gems and the video's cut of a build.
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Game/Investigation/Testing/WaitAnswers.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/Zones/BrovanZoneBuildService.h"
#include "Game/Zones/DefaultZoneMenus.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Currency/Runtime/Testing/FakeCurrencies.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Brovan;
using Tamsel::Brovan::Zones::BrovanZoneController;
using Tamsel::Brovan::Zones::Testing::GameZoneTestContext;
using Strings = std::vector<std::string>;

// Teams counted, not modelled: the zones each was put to work on, and those sent back.
struct Teams : Builders::IBuildersService {
    // Also the bound for HasMaxBuilders, so a test with teams set to 4 counts as owning every team
    // it can.
    int MaxBuilders() const override { return 4; }
    std::vector<Builders::BuilderController*> Builders() const override { return {}; }
    std::vector<Builders::BuilderController*> IdleBuilders() const override { return {}; }
    Builders::BuilderController* AnyIdle() const override { return nullptr; }
    // A team is idle as long as fewer zones are listed than there are teams: with 2 teams, one
    // entry leaves one idle and two leave none. Setting teams to 0 makes everyone busy without
    // listing a zone.
    bool ThereIsAnyIdle() const override { return static_cast<int>(working.size()) < teams; }
    std::vector<Builders::BuilderController*> BusyBuilders() const override { return {}; }
    bool HasMaxBuilders() const override { return teams >= MaxBuilders(); }
    void Initialize() override {}
    void StartService() override {}
    Builders::BuilderController* CreateBuilder(const std::string&) override { return nullptr; }
    bool PutToWork(Builders::BuilderController*, Tamsel::Zones::ZoneController& zone) override {
        // Checked before the zone is listed, so a refused call leaves the record as it was.
        if (!ThereIsAnyIdle()) return false;
        working.push_back(zone.Model().id);
        return true;
    }
    bool ReleaseFromZone(const Tamsel::Zones::ZoneController& zone) override {
        // Removes every entry with the zone's id and tells whether there was one, so releasing a
        // zone that no team works on gives false.
        return std::erase(working, zone.Model().id) > 0;
    }
    bool AreEnoughBuildersIdle(int amount) const override { return teams - static_cast<int>(working.size()) >= amount; }
    void Dispose() override {}
    int teams = 2;
    Strings working;
};

using Answers = Game::Investigation::Testing::WaitAnswers;

// The remote A/B switches, back to their defaults when the test is done.
struct Switches {
    // The settings are bound statically and outlive a test. Since each Firm holds a Switches, its
    // end puts the defaults back and the next case does not inherit the shop variant.
    ~Switches() { Session::TestABUtils::BindSettings({}); }
    // The variant that sends a player without an idle team to the builders shop.
    void SendToBuildersShop() {
        Session::TestABUtilsSettings settings;
        settings.builderux = "B";
        Session::TestABUtils::BindSettings(settings);
    }
};

// A room that sells its levels at a discount and records its own frame work, as the offices do.
class DiscountedRoom : public BrovanZoneController {
public:
    using BrovanZoneController::BrovanZoneController;
    // Halves whatever the base asks, so the first level of the DISCOUNTED row costs 50 instead of
    // 100. The service must ask the zone for its price, not the row, for that to show in the
    // spends.
    double GetBuildMoneyCost(std::int32_t level) const override {
        return BrovanZoneController::GetBuildMoneyCost(level) / 2;
    }
    void Tick(float deltaTime) override {
        // Counted on each call, so a test can tell time that ran through the room's own Tick from
        // time taken off the build alone.
        ticked += deltaTime;
        BrovanZoneController::Tick(deltaTime);
    }
    float ticked = 0;
};

struct Firm {
    // The lambda binds this Firm's own fields, so those must be declared before world, and service
    // after it because it is built from world's container. Moving a field below world would hand
    // out an object that is not yet constructed. One answers object stands behind four interfaces,
    // which puts their calls in a single record.
    Firm()
        : world([this](Platform::DI::DiContainer& c) {
              c.Bind<Currency::ICurrencyService>().FromInstance(currencies);
              c.Bind<Builders::IBuildersService>().FromInstance(teams);
              c.Bind<Game::Zones::IZoneMenus>().FromInstance(menus);
              c.Bind<Game::UI::IShopMenuController>().FromInstance(shop);
              c.Bind<Game::Zones::UIZonesAdapter>().AsSingle();
              c.Bind<Session::ISessionService>().FromInstance(answers);
              c.Bind<Game::TimeToGems::ITimeToGemsService>().FromInstance(answers);
              c.Bind<ProgressTimeReducer::IProgressTimeReducerSystem>().FromInstance(answers);
              c.Bind<Game::Purchases::IPurchasesService>().FromInstance(answers);
              c.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(analytics);
          }) {
        world.kinds.AddController<DiscountedRoom>("Discounted");
        Row("OFFICE").moneyCost = {100, 200, 300};
        // All durations are 0, which makes this the row whose levels need neither waiting nor a
        // team.
        Row("HALL", {0, 0, 0}).moneyCost = {50, 50, 50};
        Row("SHOP").moneyCost = {100, 200, 300};
        Zones::BrovanZoneStaticModel& discounted = Row("DISCOUNTED");
        discounted.controllerType = "Discounted";
        discounted.moneyCost = {100, 200, 300};
    }
    // Each row has three levels, with one duration and one cost per level: by default the step
    // from level 1 to 2 takes 20 seconds.
    Zones::BrovanZoneStaticModel& Row(const std::string& id, std::vector<float> durations = {10, 20, 30}) {
        return world.Row(id, 3, std::move(durations));
    }
    // The zone's id doubles as its row id, so each row can be used for one zone per Firm.
    BrovanZoneController& Zone(const std::string& id, std::int32_t level = 0) { return world.Zone(id, id, level); }
    void Frames(int seconds) {
        // Time passes in steps of one second for all zones at once, so Frames(10) brings a ten
        // second build exactly to its end.
        for (int i = 0; i < seconds; ++i) world.zones.zones().Tick(1.0f);
    }
    Strings Events() const {
        Strings lines;
        // Events of other kinds are skipped. A line is the categories, the name and the value cut
        // to a whole number, such as "SpendHC SKIP_BUILD OFFICE 1"; an event without a value ends
        // in -1.
        for (const auto& event : analytics.Events())
            if (const auto* design = dynamic_cast<const Tamsel::Analytics::DesignEvent*>(event.get())) {
                std::string line;
                for (const std::string& category : design->Categories) line += category + " ";
                lines.push_back(line + design->Name + " " +
                                std::to_string(static_cast<int>(design->Value.value_or(-1))));
            }
        return lines;
    }

    Currency::Testing::Money money{1000};
    Currency::Testing::Currencies currencies{money};
    Teams teams;
    Game::Zones::DefaultZoneMenus menus;
    // The shop, opened in the menus' record.
    struct ShopInMenus : Game::UI::IShopMenuController {
        explicit ShopInMenus(Game::Zones::DefaultZoneMenus& menus) : menus(menus) {}
        void Show(Game::UI::eFocusTarget target) override {
            // Written to the same list as the menus' own popups, so one comparison shows both
            // which screen opened and that no other did.
            menus.shown.emplace_back(target == Game::UI::eFocusTarget::BUILDERS ? "shop BUILDERS" : "shop");
        }
        void OnManagerHired() override {}
        void OnManagerFired() override {}
        void OnBuilderCreated() override {}
        Game::Zones::DefaultZoneMenus& menus;
    } shop{menus};
    Answers answers;
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Switches ab;
    GameZoneTestContext world;
    Game::Zones::BrovanZoneBuildService service{world.zones.container};
};

TEST(BrovanZoneBuildService, BuildsThenUpgradesWithMoneyAndATeamOnTheFrameClock) {
    Firm firm;
    BrovanZoneController& office = firm.Zone("OFFICE");

    ASSERT_TRUE(firm.service.LevelUpZone(office));
    EXPECT_EQ(firm.money.spends, Strings({"100 Build/OFFICE"}));
    EXPECT_EQ(firm.teams.working, Strings({"OFFICE"}));
    EXPECT_TRUE(office.Build().IsBuilding());
    EXPECT_FALSE(firm.service.LevelUpZone(office)) << "a second tap must not pay again";
    firm.Frames(10);
    EXPECT_EQ(office.Model().level, 1);

    // The upgrade waits for the improvement tier, then runs the same way.
    firm.teams.working.clear();
    firm.world.rules.tierIncomplete.insert("OFFICE");
    EXPECT_FALSE(firm.service.LevelUpZone(office));
    firm.world.rules.tierIncomplete.clear();
    ASSERT_TRUE(firm.service.LevelUpZone(office));
    // Still two entries: neither the second tap nor the call refused for the tier reached the
    // currency service.
    EXPECT_EQ(firm.money.spends, Strings({"100 Build/OFFICE", "200 Build/OFFICE"}));
    firm.Frames(20);
    EXPECT_EQ(office.Model().level, 2);
    // 1000 at the start, less 100 for the first level and 200 for the second.
    EXPECT_EQ(firm.money.amount, 700);
}

TEST(BrovanZoneBuildService, RefusesOrRedirectsWithoutTakingMoneyOrATeam) {
    struct Case {
        const char* name;
        std::function<void(Firm&)> arrange;
        const char* zone;
        bool started;
        Strings spends;
        Strings working;
        Strings shown;
        std::int32_t level;
    };
    // Each case arranges a Firm, makes one LevelUpZone call and lists everything that may have
    // changed: the result, the spends, the teams, the screens and the level.
    const std::vector<Case> cases = {
        {"every team busy: the popup shows the build that ends first",
         [](Firm& f) {
             // Started on the zones directly, past the service, so the teams have to be listed by
             // hand below. SHOP goes from level 1 to 2 and DISCOUNTED from 0 to 1, which is why
             // the second, though started later, ends first and is the one named.
             f.Zone("SHOP", 1).Build().LevelUp();    // 20 s left
             f.Zone("DISCOUNTED").Build().LevelUp(); // 10 s left
             f.teams.working = {"SHOP", "DISCOUNTED"};
         },
         "OFFICE",
         false,
         {},
         {"SHOP", "DISCOUNTED"},
         {"finish-wait DISCOUNTED"},
         0},
        {"every team busy, the shop switch on and under four teams",
         [](Firm& f) {
             f.ab.SendToBuildersShop();
             // With no teams at all none is idle, and 0 is below the maximum of 4, so the shop
             // opens.
             f.teams.teams = 0;
         },
         "OFFICE",
         false,
         {},
         {},
         {"shop BUILDERS"},
         0},
        {"every team busy, the shop switch on and four teams",
         [](Firm& f) {
             f.ab.SendToBuildersShop();
             // Four teams are the maximum, so the popup comes up in place of the shop despite the
             // switch. The four names belong to no zone and nothing is building, hence the "-"
             // where a zone id would be.
             f.teams.teams = 4;
             f.teams.working = {"A", "B", "C", "D"};
         },
         "OFFICE",
         false,
         {},
         {"A", "B", "C", "D"},
         {"finish-wait -"},
         0},
        {"a level without build time takes no team",
         [](Firm& f) { f.teams.teams = 0; },
         "HALL",
         true,
         {"50 Build/HALL"},
         {},
         {},
         1},
        {"money short", [](Firm& f) { f.money.amount = 99; }, "OFFICE", false, {"100 Build/OFFICE"}, {}, {}, 0},
        {"requirements unmet",
         [](Firm& f) { f.world.rules.zoneUnmet.insert("OFFICE"); },
         "OFFICE",
         false,
         {},
         {},
         {},
         0},
        {"an office pays its discount",
         [](Firm&) {},
         "DISCOUNTED",
         true,
         {"50 Build/DISCOUNTED"},
         {"DISCOUNTED"},
         {},
         0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Firm firm;
        // Made before arrange runs, so an arrangement acts on a firm that already has the zone.
        BrovanZoneController& zone = firm.Zone(each.zone);
        each.arrange(firm);
        // Drops what arranging may have spent, so the list holds the requests of the call under
        // test alone.
        firm.money.spends.clear();
        EXPECT_EQ(firm.service.LevelUpZone(zone), each.started);
        // The list records requests, not payments: with 99 in hand the 100 for OFFICE is still
        // listed, though the build does not start.
        EXPECT_EQ(firm.money.spends, each.spends);
        EXPECT_EQ(firm.teams.working, each.working);
        EXPECT_EQ(firm.menus.shown, each.shown);
        // No frame runs in between, so a timed build that started is still at level 0; HALL alone
        // reaches level 1 within the call.
        EXPECT_EQ(zone.Model().level, each.level);
    }

    Firm firm;
    BrovanZoneController& top = firm.Zone("OFFICE", 3);
    // The row has three levels, so level 3 leaves nothing to buy.
    EXPECT_FALSE(firm.service.LevelUpZone(top)) << "at its maximum level";
    EXPECT_TRUE(firm.money.spends.empty());
}

TEST(BrovanZoneBuildService, FinishesABuildOnGemsOnlyOnceTheServerTookThem) {
    Firm firm;
    BrovanZoneController& office = firm.Zone("OFFICE");
    ASSERT_TRUE(firm.service.LevelUpZone(office));
    firm.Frames(4); // 6 s left
    // The first level takes 10 seconds and 4 have passed; the 6 left cost one gem.
    EXPECT_EQ(firm.service.GetInstantBuildGemsCost(office), 1);

    int succeeded = 0;
    firm.service.PurchaseInstantBuild(office, [&succeeded] { ++succeeded; });
    EXPECT_EQ(firm.answers.spent, std::vector<int>({1}));
    EXPECT_TRUE(office.Build().IsBuilding()) << "nothing happens before the server answers";
    // The service's callback is kept by the fake until the test runs it, which lets the test look
    // at the zone between the request and the answer.
    firm.answers.pending();
    EXPECT_EQ(office.Model().level, 1);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(firm.Events(),
              Strings({"SpendHC SKIP_BUILD OFFICE 1", "Progression UpgradeTier OFFICE_00 ACCELERATE 5"}));

    // A build that ended while the server answered only refreshes the menus.
    firm.teams.working.clear();
    ASSERT_TRUE(firm.service.LevelUpZone(office));
    firm.service.PurchaseInstantBuild(office, {});
    // The second level takes 20 seconds, so the build ends by itself before the answer below
    // arrives.
    firm.Frames(20);
    firm.answers.pending();
    EXPECT_EQ(firm.menus.shown,
              Strings({"refresh STORAGE_ROOM", "refresh RECEPTION", "refresh OFFICE_ROOM", "refresh GENERATOR_ZONE",
                       "refresh DELIVERY_ROOM", "refresh DELIVERY_ZONE", "refresh MANAGEMENT_ROOM"}));
    // Still the two events of the first purchase: the late answer finished nothing and reported
    // nothing.
    EXPECT_EQ(firm.Events().size(), 2u);
}

TEST(BrovanZoneBuildService, AVideoMovesOnlyTheBuildAndOnlyWhileBuilding) {
    Firm firm;
    firm.answers.reduction = 4;
    auto& room = dynamic_cast<DiscountedRoom&>(firm.Zone("DISCOUNTED"));
    firm.service.ReduceBuildTime(room);
    // The service must check for a running build before it asks for the reduction, or this list
    // would hold an entry.
    EXPECT_TRUE(firm.answers.asked.empty()) << "nothing is building";

    ASSERT_TRUE(firm.service.LevelUpZone(room));
    firm.Frames(1);
    // Taken after the one frame, so any later difference can come from ReduceBuildTime alone.
    const float tickedBefore = room.ticked;
    firm.service.ReduceBuildTime(room);
    // Asked with the 9 seconds left of 10; the answer of 4 then leaves 5.
    EXPECT_EQ(firm.answers.asked, std::vector<std::int32_t>({9}));
    EXPECT_FLOAT_EQ(room.Build().RemainingTime(), 5.0f);
    EXPECT_FLOAT_EQ(room.ticked, tickedBefore) << "the room's own frame work must not run over the cut";
}

} // namespace
