// The builder teams over a zones registry of recording views: teams follow the builder resource, go to the
// zones under construction and back to rest, and their figures stand on the zones' free builder slots.

#include "Modules/Builders/Runtime/Primary/BuilderController.h"
#include "Modules/Builders/Runtime/Primary/BuilderTypeConversionService.h"
#include "Modules/Builders/Runtime/Primary/BuilderView.h"
#include "Modules/Builders/Runtime/Primary/BuildersService.h"
#include "Modules/Builders/Runtime/Secondary/IBuilderView.h"
#include "Modules/Builders/Runtime/Secondary/IBuilderViewsPoolService.h"
#include "Modules/Builders/Runtime/Secondary/IBuildersDataProvider.h"
#include "Modules/Builders/Runtime/Secondary/IBuildersEventsListener.h"
#include "Modules/Builders/Runtime/Secondary/IBuildersFactory.h"
#include "Modules/Zones/Runtime/Primary/SlotView.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/World.h"
#include "Platform/Reactive/Reactive.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Builders;
using Strings = std::vector<std::string>;
using Tamsel::Zones::ZoneController;

// Has to match eSlotType::Builder: the factory puts this number into the model, and the figures
// test builds its slots with that enumerator.
constexpr std::int32_t BUILDER_SLOT = 9;

// Holds each amount as a reactive value, so a test that calls SetValue runs the service's callback
// on the spot, as a change of the player's resource would.
struct Resources : IUserResourcesProvider {
    int GetResourceAmount(const std::string& name) const override {
        auto found = held.find(name);
        return found == held.end() ? 0 : found->second.Value();
    }
    Subscription SubscribeLocal(const std::string& name, std::function<void(int)> callback) override {
        auto found = held.find(name);
        // No subscription for an unknown name, as the interface promises.
        if (found == held.end()) return nullptr;
        return std::make_shared<Platform::Reactive::Subscription>(
            found->second.Subscribe([callback](const int& value) { callback(value); }));
    }
    void UnSubscribeLocal(const Subscription& subscription) override {
        // Counts the calls, whether or not a subscription came with them.
        ++unsubscribed;
        if (subscription) subscription->Dispose();
    }
    std::map<std::string, Platform::Reactive::Reactive<int>> held;
    int unsubscribed = 0;
};

// The building zones are a plain list that a test fills before Started(), because the service
// reads it only in StartService.
struct Data : IBuildersDataProvider {
    std::string GetResourceName() const override { return "builder"; }
    std::string GetDefaultVariant() const override { return "default"; }
    std::vector<ZoneController*> GetCurrentBuildingZones() const override { return building; }
    std::int32_t GetBuilderSlotType() const override { return BUILDER_SLOT; }
    std::vector<ZoneController*> building;
};

// Ignores the id and the variant. The slot type is the one thing the tests need from a model, for
// finding the slots that figures may stand on.
struct Factory : IBuildersFactory {
    std::unique_ptr<BuilderModel> Create(int, const std::string&) override {
        auto model = std::make_unique<BuilderModel>();
        model->slotType = BUILDER_SLOT;
        return model;
    }
};

// Writes each show and hide into the shared trace instead of moving figures, so a test can check
// both the calls and their order against the listener's entries.
struct View : IBuilderView {
    View(Strings& trace, std::string colour) : trace(trace), colour(std::move(colour)) {}
    void ShowOnSlots(const std::vector<Tamsel::Zones::ISlotView*>& slots) override {
        trace.push_back(colour + " shown on " + std::to_string(slots.size()));
    }
    void Hide() override { trace.push_back(colour + " hidden"); }
    void Dispose() override {}
    Strings& trace;
    std::string colour;
};

// Pools of recording views for the colours it is given.
struct Pools : IBuilderViewsPoolService {
    explicit Pools(Strings& trace) : trace(trace) {}
    void Initialize() override { trace.push_back("pools initialised"); }
    IBuilderView* Spawn(const std::string& type) override {
        // Taking a colour out of the set makes its spawn fail, which is how a test gets a team
        // without a view.
        if (!colours.contains(type)) return nullptr;
        // The views are held by unique_ptr, so the pointers handed out stay valid when the vector
        // grows.
        return views.emplace_back(std::make_unique<View>(trace, type)).get();
    }
    void Despawn(IBuilderView&) override {}
    void Dispose() override { trace.push_back("pools disposed"); }
    Strings& trace;
    std::set<std::string> colours{"RED", "BLUE", "GREEN", "BROWN"};
    std::vector<std::unique_ptr<View>> views;
};

// Shares the trace with the pools and their views, which shows whether an event came before or
// after the view was changed.
struct Listener : IBuildersEventsListener {
    explicit Listener(Strings& trace) : trace(trace) {}
    void OnBuilderCreated(BuilderController&) override { trace.push_back("created"); }
    // Reads the working zone without a null check, so it relies on the service telling the
    // listener only after GoWork has taken the zone.
    void OnBuilderGoToWork(BuilderController& b) override { trace.push_back("work " + b.WorkingZone()->Model().id); }
    void OnBuilderGoToRest(BuilderController&) override { trace.push_back("rest"); }
    Strings& trace;
};

struct BuildersFixture : ::testing::Test {
    BuildersFixture() {
        resources.held["builder"].SetValue(2);
        zones.Row("ROW", 3, {10.0f, 10.0f, 10.0f});
    }

    // Initialises and starts in the order the service needs. Tests set amounts, colours and
    // building zones before calling it.
    BuildersService& Started() {
        service.Initialize();
        service.StartService();
        return service;
    }
    Strings Colours() const {
        Strings colours;
        for (BuilderController* builder : service.Builders())
            colours.push_back(builder->View() ? static_cast<View*>(builder->View())->colour : "-");
        // A team without a view appears as "-". The cast holds because the pools of this fixture
        // hand out nothing but View objects.
        return colours;
    }
    std::size_t Idle() const { return service.IdleBuilders().size(); }

    // Members are built in this order and destroyed in reverse. The trace precedes the pools and
    // the listener that refer to it, and the service follows everything it holds by reference.
    Strings trace;
    Resources resources;
    Data data;
    Factory factory;
    Pools pools{trace};
    Listener listener{trace};
    BuilderTypeConversionService conversion;
    BuildersService service{resources, data, factory, &listener, pools, conversion};
    Tamsel::Zones::Testing::ZonesTestContext zones;
};

TEST_F(BuildersFixture, TeamsFollowTheBuilderResourceUpToFourAndNeverShrink) {
    // Two more than the limit: the loop makes indexes 0 to 3 and ends when index 4 is refused.
    resources.held["builder"].SetValue(6);
    Started();
    EXPECT_EQ(Colours(), (Strings{"RED", "BLUE", "GREEN", "BROWN"}));
    EXPECT_TRUE(service.HasMaxBuilders());
    EXPECT_EQ(service.MaxBuilders(), 4);
    // A direct request meets the same limit as the resource does.
    EXPECT_EQ(service.CreateBuilder(""), nullptr);

    // A fresh service is needed to see growth from two teams, as the first one is already full.
    // Both listen to the same resource, but the first has four teams and ignores the lower amounts
    // that follow.
    BuildersService second{resources, data, factory, &listener, pools, conversion};
    resources.held["builder"].SetValue(2);
    second.Initialize();
    second.StartService();
    ASSERT_EQ(second.Builders().size(), 2u);
    EXPECT_FALSE(second.HasMaxBuilders());
    trace.clear();
    resources.held["builder"].SetValue(3);
    ASSERT_EQ(second.Builders().size(), 3u);
    EXPECT_FALSE(second.Builders()[2]->IsBusy());
    // One team was added for the step from 2 to 3. Its view was hidden before the listener heard
    // of it, and no rest event came with it.
    EXPECT_EQ(trace, (Strings{"GREEN hidden", "created"}));
    // With three teams the creation loop starts at 3, which is past 1, so nothing happens.
    resources.held["builder"].SetValue(1);
    EXPECT_EQ(second.Builders().size(), 3u);
    // Ends the subscription whose callback points at this local service, before the service goes
    // out of scope.
    second.Dispose();
}

TEST_F(BuildersFixture, AtStartTheFirstBuildingZonesInOrderGetTheTeamsAndTheOthersRest) {
    ZoneController& first = zones.Zone("OFFICE_A", "ROW");
    ZoneController& second = zones.Zone("OFFICE_B", "ROW");
    ZoneController& third = zones.Zone("OFFICE_C", "ROW");
    // Three zones for two teams: the third finds no idle team and stays without one, which is why
    // releasing it below returns false.
    data.building = {&first, &second, &third};
    Started();
    EXPECT_EQ(service.Builders()[0]->WorkingZone(), &first);
    EXPECT_EQ(service.Builders()[1]->WorkingZone(), &second);
    EXPECT_FALSE(service.ThereIsAnyIdle());
    EXPECT_EQ(service.BusyBuilders().size(), 2u);
    // No team is idle, and 0 is less than 1. After the release further down one team is idle and
    // the same question is answered with true.
    EXPECT_FALSE(service.AreEnoughBuildersIdle(1));
    EXPECT_FALSE(service.ReleaseFromZone(third));

    // Drops the entries of the start, so the comparison sees just those of the release.
    trace.clear();
    EXPECT_TRUE(service.ReleaseFromZone(second));
    // The view is hidden first, then the listener is told.
    EXPECT_EQ(trace, (Strings{"BLUE hidden", "rest"}));
    EXPECT_EQ(service.AnyIdle(), service.Builders()[1]);
    EXPECT_TRUE(service.AreEnoughBuildersIdle(1));
}

TEST_F(BuildersFixture, ABusyTeamRefusesASecondZoneAndNoTeamIsNoWork) {
    ZoneController& first = zones.Zone("OFFICE_A", "ROW");
    ZoneController& second = zones.Zone("OFFICE_B", "ROW");
    Started();
    BuilderController* red = service.Builders()[0];
    trace.clear();
    EXPECT_TRUE(service.PutToWork(red, first));
    EXPECT_FALSE(service.PutToWork(red, second));
    EXPECT_FALSE(service.PutToWork(nullptr, second));
    // The two refused calls leave no entry. The zone offers no free builder slot here, so the view
    // is shown on 0 slots and the team counts as working all the same.
    EXPECT_EQ(trace, (Strings{"RED shown on 0", "work OFFICE_A"}));
    EXPECT_EQ(service.IdleBuilders(), (std::vector<BuilderController*>{service.Builders()[1]}));
}

TEST_F(BuildersFixture, ATeamWithoutAViewStillCountsWorksAndRests) {
    // The pool knows no BLUE, so the second team is made with a null view.
    pools.colours = {"RED"};
    ZoneController& zone = zones.Zone("OFFICE_A", "ROW");
    Started();
    ASSERT_EQ(Colours(), (Strings{"RED", "-"}));
    BuilderController* blue = service.Builders()[1];
    // RED is idle too, but the caller's choice of team is what counts.
    EXPECT_TRUE(service.PutToWork(blue, zone));
    EXPECT_TRUE(service.ReleaseFromZone(zone));
    EXPECT_FALSE(blue->IsBusy());
}

TEST_F(BuildersFixture, DisposeUnsubscribesAndForgetsTheTeams) {
    Started();
    service.Dispose();
    // The start found no earlier subscription to end, so the one call counted is that of Dispose.
    EXPECT_EQ(resources.unsubscribed, 1);
    EXPECT_TRUE(service.Builders().empty());
    // A raised amount would bring four teams if the service still listened and had its factory.
    resources.held["builder"].SetValue(4);
    EXPECT_TRUE(service.Builders().empty());
    EXPECT_EQ(trace.back(), "pools disposed");
}

// Pins down the parsing: a colour name must match in case, a number is taken as the index, and
// other text, empty included, falls back to RED. The variant "default" therefore stands for the
// red team.
TEST(BuilderTypeConversionTest, NamesAndParsesTheColours) {
    BuilderTypeConversionService conversion;
    EXPECT_EQ(conversion.ConvertToBuilderTypeString(0), "RED");
    EXPECT_EQ(conversion.ConvertToBuilderTypeString(3), "BROWN");
    const std::vector<std::pair<std::string, eBrovanBuilderType>> cases{{"GREEN", eBrovanBuilderType::GREEN},
                                                                        {"green", eBrovanBuilderType::RED},
                                                                        {"1", eBrovanBuilderType::BLUE},
                                                                        {"", eBrovanBuilderType::RED},
                                                                        {"default", eBrovanBuilderType::RED}};
    for (const auto& [text, type] : cases) EXPECT_EQ(conversion.ConvertToBuilderType(text), type) << text;
}

// A team's figures on a zone's slots: only free builder slots, in slot order, as many as there are figures.
TEST_F(BuildersFixture, FiguresStandOnTheFreeBuilderSlotsPlayingTheirAnimations) {
    Platform::Engine::World world;
    // Makes a real slot view in the world and returns it as the interface pointer that the zone's
    // view keeps. The world owns it, so it has to outlive those uses.
    auto slot = [&world](const std::string& name, Tamsel::Brovan::Zones::eSlotType type, glm::vec3 at,
                         std::string animation) {
        auto& view = world.CreateObject(name).AddComponent<Tamsel::Brovan::Zones::SlotView>();
        view._slotType = type;
        view.animationName = std::move(animation);
        view.gameObject().transform().SetPosition(at);
        return static_cast<Tamsel::Zones::ISlotView*>(&view);
    };
    using Tamsel::Brovan::Zones::eSlotType;
    ZoneController& zone = zones.Zone("OFFICE_A", "ROW");
    // The last view in the context is the one of the zone just made. Its four slots cover each
    // case: one to be taken, one of another type, and two free builder slots.
    zones.views.back()->slots = {
        slot("Held", eSlotType::Builder, {9, 0, 0}, "hammer"), slot("Desk", eSlotType::Worker, {8, 0, 0}, "type"),
        slot("Wall", eSlotType::Builder, {1, 0, 0}, "paint"), slot("Floor", eSlotType::Builder, {2, 0, 0}, "sweep")};
    zone.Slots().RefreshSlots();
    // Takes the slot "Held", so it is of the right type but no longer free.
    zone.Slots().FindSlot(0)->Associate(7);

    auto& team = world.CreateObject("Team").AddComponent<BuilderView>();
    std::vector<Platform::Engine::SceneObject*> figures;
    for (const char* name : {"A", "B", "C"}) {
        auto& figure = world.CreateObject(name, &team.gameObject());
        figure.AddComponent<Platform::Engine::Animator>();
        // Figures start inactive, so an active one afterwards was switched on by the team's view.
        figure.SetActive(false);
        figures.push_back(&figure);
        team.workers.emplace_back(&figure);
    }
    // The controller is made directly, without the service, so this test covers the real view and
    // the choice of slots alone.
    BuilderController builder(factory.Create(0, "RED"), &team);
    ASSERT_TRUE(builder.GoWork(zone));
    // "Held" is taken and "Desk" is a worker's slot, so A stands on "Wall" at x = 1 and B on
    // "Floor" at x = 2. C has no slot left and stays inactive.
    EXPECT_TRUE(figures[0]->activeSelf());
    EXPECT_TRUE(figures[1]->activeSelf());
    EXPECT_FALSE(figures[2]->activeSelf());
    EXPECT_EQ(figures[0]->transform().position(), glm::vec3(1, 0, 0));
    EXPECT_EQ(figures[1]->transform().position(), glm::vec3(2, 0, 0));
    EXPECT_EQ(figures[0]->GetComponent<Platform::Engine::Animator>()->recordedCalls(), (Strings{"Play paint"}));
    EXPECT_EQ(figures[1]->GetComponent<Platform::Engine::Animator>()->recordedCalls(), (Strings{"Play sweep"}));

    EXPECT_TRUE(builder.Rest());
    EXPECT_FALSE(figures[0]->activeSelf());
    // A team already at rest reports false, and the service uses that result to decide whether to
    // send the rest event.
    EXPECT_FALSE(builder.Rest());
}

} // namespace
