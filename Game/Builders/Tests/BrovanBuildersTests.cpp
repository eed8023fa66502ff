// The game's builder teams composed by their installer over a zones registry: the teams follow the builder
// resource and the zones under construction, the header and the shop hear of them, and the teams' views come
// from one pool per colour.

#include "Game/Builders/BrovanBuildersInstaller.h"
#include "Game/Builders/Ports/IBuildersMenus.h"
#include "Game/Builders/UIBuildersAdapter.h"
#include "Game/UI/DefaultBrovanUISystem.h"
#include "Game/UI/DefaultShopMenuController.h"
#include "Modules/Builders/Runtime/Primary/BuilderController.h"
#include "Modules/Builders/Runtime/Primary/BuilderView.h"
#include "Modules/Builders/Runtime/Primary/BuilderViewsPoolService.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Builders/Runtime/Secondary/IUserResourcesProvider.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/World.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Reactive/Reactive.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Builders {
namespace {

using Brovan::Builders::BuilderController;
using Brovan::Builders::BuilderViewsPoolService;
using Brovan::Builders::eBrovanBuilderType;
using Brovan::Builders::IBuildersService;
using Strings = std::vector<std::string>;

// Fake player resources: a single reactive amount, 2 at first, answers for any resource name,
// while the names subscribed to are recorded for the tests.
struct Resources : Brovan::Builders::IUserResourcesProvider {
    int GetResourceAmount(const std::string&) const override { return builders.Value(); }
    Subscription SubscribeLocal(const std::string& name, std::function<void(int)> callback) override {
        subscribed.push_back(name);
        // The interface deals in shared handles, so the subscription is moved to the heap;
        // UnSubscribeLocal later disposes it through the same handle.
        return std::make_shared<Platform::Reactive::Subscription>(
            builders.Subscribe([callback](const int& value) { callback(value); }));
    }
    void UnSubscribeLocal(const Subscription& subscription) override { subscription->Dispose(); }
    Platform::Reactive::Reactive<int> builders{2};
    Strings subscribed;
};

// The header's builders tab as it reads the teams when told to.
struct Shop : IBuildersMenus {
    // Rebuilds the text as idle teams over all teams, so one team of three at work reads "2/3".
    void RefreshHeaderBuilders() override {
        const auto& builders = container->Resolve<IBuildersService>();
        headerText = std::to_string(builders.IdleBuilders().size()) + "/" + std::to_string(builders.Builders().size());
    }
    // Set in Started before the service runs; a refresh ahead of that would go through a null
    // pointer.
    Platform::DI::DiContainer* container = nullptr;
    std::string headerText;
};

// Team templates of two colours, each with two figures.
struct BuildersGame {
    // The body runs once all members exist and fills the pool settings before a test resolves the
    // builders.
    BuildersGame() {
        // GREEN is left out on purpose: the first test relies on a colour without a pool.
        for (eBrovanBuilderType colour : {eBrovanBuilderType::RED, eBrovanBuilderType::BLUE}) {
            const std::string name = colour == eBrovanBuilderType::RED ? "RED" : "BLUE";
            Platform::Engine::SceneObject* team =
                Platform::Engine::Templates::Of(world).Create("Builders/Team_" + name);
            auto& view = team->AddComponent<Brovan::Builders::BuilderView>();
            view.type = colour;
            // The figures are created as children of the team's object and listed in its view as
            // the workers.
            for (const char* figure : {"A", "B"}) view.workers.emplace_back(&world.CreateObject(figure, team));
            settings.poolsSetup.push_back({colour, "Builders/Team_" + name});
        }
        zones.Row("ROW", 3, {10.0f, 10.0f, 10.0f});
    }

    // Brings the service up in the order the tests depend on: the header gets its container first,
    // and the builds begin between Initialize and StartService, so that the service starts with
    // zones already under construction.
    IBuildersService& Started() {
        shop.container = &zones.container;
        IBuildersService& builders = zones.container.Resolve<IBuildersService>();
        builders.Initialize();
        // LevelUp is what puts a zone under construction; a test fills the list before it calls
        // Started.
        for (ZoneBuilding& building : buildings) building.zone->Build().LevelUp();
        builders.StartService();
        return builders;
    }

    struct ZoneBuilding {
        Tamsel::Zones::ZoneController* zone;
    };

    // The order of the members matters. The world comes before the pools object made in it, and
    // everything the binding function refers to comes before the zones context that receives it.
    // Destruction runs the other way, so the context goes first.
    Platform::Engine::World world;
    Platform::Engine::SceneObject& pools = world.CreateObject("Pools");
    BuilderViewsPoolService::Settings settings;
    Resources resources;
    UI::DefaultBrovanUISystem ui;
    Shop shop;
    // Shown, so that it counts the refreshes.
    UI::DefaultShopMenuController shopMenu = [] {
        UI::DefaultShopMenuController shown;
        shown.visible = true;
        return shown;
    }();
    std::vector<ZoneBuilding> buildings;
    Tamsel::Zones::Testing::ZonesTestContext zones{[this](Platform::DI::DiContainer& c) {
        c.Bind<BuilderViewsPoolService::Settings>().FromInstance(settings);
        c.Bind<Brovan::Builders::IUserResourcesProvider>().FromInstance(resources);
        c.Bind<IBuildersMenus>().FromInstance(shop);
        c.Bind<UI::IShopMenuController>().FromInstance(shopMenu);
        BrovanBuildersInstaller::Install(c, pools);
    }};
};

TEST(BrovanBuildersTest, TeamsAreMadeFromTheBuilderResourceAndTheHeaderAndShopHearOfThem) {
    BuildersGame game;
    IBuildersService& builders = game.Started();
    // One subscription, made under the provider's resource name.
    EXPECT_EQ(game.resources.subscribed, (Strings{"builder"}));
    ASSERT_EQ(builders.Builders().size(), 2u);
    EXPECT_EQ(game.shop.headerText, "2/2");
    // The shop is told once per team created: twice at the start, and a third time after the
    // amount rises to 3.
    EXPECT_EQ(game.shopMenu.refreshes, 2);

    // The new amount arrives through the subscription, and the third team appears without a
    // restart.
    game.resources.builders.SetValue(3);
    EXPECT_EQ(builders.Builders().size(), 3u);
    // A team with no view is still a full team: it is counted, and the header shows it.
    EXPECT_EQ(builders.Builders()[2]->View(), nullptr) << "no GREEN pool is set up";
    EXPECT_EQ(game.shop.headerText, "3/3");
    EXPECT_EQ(game.shopMenu.refreshes, 3);

    Tamsel::Zones::ZoneController& zone = game.zones.Zone("OFFICE_A", "ROW");
    ASSERT_TRUE(builders.PutToWork(builders.AnyIdle(), zone));
    // Work and rest change just the idle count: 3 idle of 3 becomes 2 of 3, then 3 of 3 again.
    EXPECT_EQ(game.shop.headerText, "2/3");
    ASSERT_TRUE(builders.ReleaseFromZone(zone));
    EXPECT_EQ(game.shop.headerText, "3/3");
    // Disposed by hand while the fixture's fakes are still alive.
    builders.Dispose();
}

TEST(BrovanBuildersTest, ZonesUnderConstructionAtStartGetTheTeamsInRegistryOrder) {
    BuildersGame game;
    // Made ahead of the others but left out of the buildings, so it shows that a zone without a
    // running build is passed over when teams are handed out.
    Tamsel::Zones::ZoneController& idle = game.zones.Zone("IDLE", "ROW", 1);
    Tamsel::Zones::ZoneController& first = game.zones.Zone("FIRST", "ROW");
    Tamsel::Zones::ZoneController& second = game.zones.Zone("SECOND", "ROW");
    Tamsel::Zones::ZoneController& third = game.zones.Zone("THIRD", "ROW");
    game.buildings = {{&first}, {&second}, {&third}};
    IBuildersService& builders = game.Started();
    // Two teams meet three builds: the first two zones take them in the order they were made, and
    // the third goes on building unattended.
    EXPECT_EQ(builders.Builders()[0]->WorkingZone(), &first);
    EXPECT_EQ(builders.Builders()[1]->WorkingZone(), &second);
    EXPECT_TRUE(third.Build().IsBuilding()) << "the third builds without a team";
    // Release reports false when no team works on the zone, whether the zone is building or not.
    EXPECT_FALSE(builders.ReleaseFromZone(third));
    EXPECT_FALSE(builders.ReleaseFromZone(idle));
    builders.Dispose();
}

TEST(BrovanBuildersTest, EachColourHasItsPoolUnderItsOwnContainer) {
    BuildersGame game;
    IBuildersService& builders = game.Started();
    ASSERT_NE(game.pools.FindChild("BuildersTeamRED"), nullptr);
    ASSERT_NE(game.pools.FindChild("BuildersTeamBLUE"), nullptr);
    // View gives a more general type, so the cast is needed to reach the colour and the workers;
    // the assertion below stops the test if either cast yields null.
    auto* red = dynamic_cast<Brovan::Builders::BuilderView*>(builders.Builders()[0]->View());
    auto* blue = dynamic_cast<Brovan::Builders::BuilderView*>(builders.Builders()[1]->View());
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->type, eBrovanBuilderType::RED);
    EXPECT_EQ(blue->type, eBrovanBuilderType::BLUE);
    // The figures of a team at rest are switched off.
    EXPECT_FALSE(red->workers[0]->activeSelf()) << "a new team rests";
    builders.Dispose();
}

TEST(BrovanBuildersTest, TheShopReadsTeamsNumberedFromOne) {
    BuildersGame game;
    // Resolved before the teams exist: the adapter keeps a reference to the service and counts at
    // each call, so it sees the teams made later.
    UIBuildersAdapter& adapter = game.zones.container.Resolve<UIBuildersAdapter>();
    game.Started();
    EXPECT_EQ(adapter.GetCurrentBuilderTeams(), 2);
    EXPECT_EQ(adapter.GetMaxBuilderTeams(), 4);
    EXPECT_FALSE(adapter.HasMaxBuilderTeams());
    // Indices start at 0, so with two teams 0 and 1 are available and 2 is not.
    EXPECT_TRUE(adapter.IsBuilderTeamAvailable(1));
    EXPECT_FALSE(adapter.IsBuilderTeamAvailable(2));
    EXPECT_EQ(adapter.GetBuilderTeamName(0), "Team 1");
    // A name depends on the index alone, so the fourth team has one although just two teams exist.
    EXPECT_EQ(adapter.GetBuilderTeamName(3), "Team 4");
    game.zones.container.Resolve<IBuildersService>().Dispose();
}

} // namespace
} // namespace Tamsel::Brovan::Game::Builders
