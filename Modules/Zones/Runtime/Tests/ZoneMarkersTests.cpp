/*
 * Tests the marker pools and the markers they copy from templates, in worlds built in memory.
 * Helper functions build inactive templates; a pool copies one, and the spawned copy is bound to a
 * zone or a pivot and checked for pose, scale, parts and active state. Some tests bind the pools
 * into the zone context instead, so that the zone controller spawns and returns the marker itself.
 * Pools are declared before the context that refers to them, so they outlive it.
 */
#include "Core/Game/Utils/Tests/CultureScope.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneBuildJobViewsPool.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/EmployeeNeededViewPool.h"
#include "Modules/Zones/Runtime/Primary/OfficeDocumentsRequiredBubbleViewPool.h"
#include "Modules/Zones/Runtime/Primary/UpgradableZoneViewPool.h"
#include "Modules/Zones/Runtime/Primary/ZoneMoneyFxPool.h"
#include "Modules/Zones/Runtime/Primary/ZonesComponents.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "Modules/Zones/Runtime/Tests/ZoneViewFixture.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDescriber.h"
#include "Platform/UI/UIComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Zones::Testing {
namespace {

using Platform::Engine::SceneObject;
using Platform::Engine::World;

// The construction widget as the game scene authors it: a cone, and a background with the progress and the time.
BrovanZoneBuildJobView& WidgetTemplate(World& world) {
    SceneObject& root = world.CreateObject("BuildJobView");
    auto& widget = root.AddComponent<BrovanZoneBuildJobView>();
    // The parts are children of the root, so a copy of the root brings its own cone, background,
    // slider and label.
    widget.cone = &world.CreateObject("Cone", &root);
    SceneObject& background = world.CreateObject("Background", &root);
    widget.background = &background.AddComponent<Platform::UI::CanvasGroup>();
    // The slider and the label hang under the background while the cone does not, so the cone can
    // be switched apart from the background's fade.
    widget.progressSlider = &world.CreateObject("Progress", &background).AddComponent<Platform::UI::Slider>();
    widget.remainingTimeLabel = &world.CreateObject("Time", &background).AddComponent<Platform::UI::Text>();
    // The template stays inactive, so an active widget found in a test is a copy that was put to
    // use.
    root.SetActive(false);
    return widget;
}

// A documents-required bubble with three slots and a small bubble per document kind, in that order.
OfficeDocumentsRequiredBubbleView& DocumentsBubbleTemplate(World& world) {
    SceneObject& root = world.CreateObject("DocumentsBubble");
    auto& bubble = root.AddComponent<OfficeDocumentsRequiredBubbleView>();
    bubble.animator = &root.AddComponent<Platform::Engine::Animator>();
    bubble.audioSource = &root.AddComponent<Platform::Engine::AudioSource>();
    bubble.audioClips = {"bubble_pop"};
    for (int i = 0; i < 3; ++i) {
        SceneObject& slot = world.CreateObject("Slot" + std::to_string(i), &root);
        // The three slots lie at x = -1, 0 and 1, all at y = 1, so their local positions differ.
        slot.transform().localPosition = glm::vec3(static_cast<float>(i) - 1.0f, 1.0f, 0.0f);
        bubble.slots.emplace_back(&slot);
    }
    // This order matters: the placement test expects the kinds to fill the slots in the order of
    // this list. The same string serves as object name and as document id.
    for (const char* kind : {"PARALEGAL", "ARCHIVE", "DETECTIVE"}) {
        SceneObject& small = world.CreateObject(kind, &root);
        auto& view = small.AddComponent<DocumentBubbleView>();
        view.text = &world.CreateObject("Number", &small).AddComponent<Platform::UI::Text>();
        bubble.documentsBubbles.push_back({kind, &view});
    }
    root.SetActive(false);
    return bubble;
}

// Builds a template for a marker that needs no child parts. A test that needs more, such as a
// particle system, adds it to the returned marker's object before making the pool.
template <class V>
V& MarkerTemplate(World& world, const char* name) {
    SceneObject& root = world.CreateObject(name);
    V& marker = root.AddComponent<V>();
    root.SetActive(false);
    return marker;
}

// Gives an empty string for a root object, so a copy with no parent fails the name comparison
// instead of dereferencing null.
std::string ParentName(const Platform::Engine::Component& copy) {
    const SceneObject* parent = copy.gameObject().parent();
    return parent ? parent->name() : "";
}

// Runs one check over five pools. Three of them keep their copies under a container of their own
// in the scene that survives loading, the other two use the container passed in.
TEST(ZoneMarkerPools, EachStartsWithItsCopiesUnderItsContainerAndTheNamedOnesOutliveTheScene) {
    struct Made {
        // Holds what is read after a single Spawn: the pool's size, the name of the copy's parent,
        // and whether the copy lives in the scene that survives loading.
        int size;
        std::string copiesUnder;
        bool kept;
    };
    struct Case {
        const char* pool;
        std::function<Made(World&, SceneObject& container)> make;
        Made expected;
    };
    // Each pool is made and kept alive for the test; `Made` reads one spawned copy.
    std::vector<std::shared_ptr<void>> pools;
    // The pools have different types, so they are stored as shared_ptr<void>, which still destroys
    // each with its right type. Keeping them here means the first scene's pool still exists when
    // the next scene's pool is made.
    const auto made = [&pools](auto pool, Platform::Engine::Component* copy) {
        pools.push_back(pool);
        // A failed cast arrives as null and gives an empty name and false, so the case fails its
        // expectations without a crash.
        const bool kept = copy && copy->gameObject().scene() == &copy->gameObject().world().dontDestroyOnLoadScene();
        return Made{pool->Size(), copy ? ParentName(*copy) : "", kept};
    };
    const Case cases[] = {
        {"upgrade indicators",
         [&](World& world, SceneObject& container) {
             auto pool = std::make_shared<UpgradableZoneViewPool>(MarkerTemplate<UpgradableZoneView>(world, "Upgrade"),
                                                                  container, nullptr);
             return made(pool, dynamic_cast<UpgradableZoneView*>(pool->Spawn()));
         },
         {2, "UpgradableZoneViews", true}},
        {"employee-needed markers",
         [&](World& world, SceneObject& container) {
             auto pool = std::make_shared<EmployeeNeededViewPool>(MarkerTemplate<EmployeeNeededView>(world, "Employee"),
                                                                  container, nullptr);
             return made(pool, dynamic_cast<EmployeeNeededView*>(pool->Spawn()));
         },
         {2, "EmployeeNeededViews", true}},
        {"documents bubbles",
         [&](World& world, SceneObject& container) {
             auto pool = std::make_shared<OfficeDocumentsRequiredBubbleViewPool>(DocumentsBubbleTemplate(world),
                                                                                 container, nullptr);
             return made(pool, pool->Spawn());
         },
         {2, "OfficeRoomBubblesViews", true}},
        {"money effects",
         [&](World& world, SceneObject& container) {
             auto pool =
                 std::make_shared<ZoneMoneyFxPool>(MarkerTemplate<ZoneMoneyFx>(world, "Money"), container, nullptr);
             return made(pool, dynamic_cast<ZoneMoneyFx*>(pool->Spawn()));
         },
         {2, "Container", false}},
        {"construction widgets",
         [&](World& world, SceneObject& container) {
             auto pool = std::make_shared<BrovanZoneBuildJobViewsPool>(WidgetTemplate(world), container, nullptr);
             // This pool's Spawn returns a reference, so its address is cast; a pointer cast
             // yields null for a wrong type where a reference cast would throw.
             return made(pool, dynamic_cast<BrovanZoneBuildJobView*>(&pool->Spawn()));
         },
         {4, "Container", false}},
    };
    for (const Case& c : cases) {
        // A fresh world per case keeps the surviving scene free of containers left by the case
        // before, which the root count below relies on.
        World world;
        Platform::Engine::Scene& game = world.CreateScene("Game");
        world.SetActiveScene(game);
        // The container is made in the active scene Game and goes when that scene is unloaded, so
        // copies meant to survive cannot stay under it.
        SceneObject& container = world.CreateObject("Container");
        const Made result = c.make(world, container);
        EXPECT_EQ(result.size, c.expected.size) << c.pool;
        EXPECT_EQ(result.copiesUnder, c.expected.copiesUnder) << c.pool;
        EXPECT_EQ(result.kept, c.expected.kept) << c.pool;
        if (!c.expected.kept) continue;
        // The next scene's pool takes over the copies kept: it makes none of its own.
        world.UnloadScene(game);
        Platform::Engine::Scene& next = world.CreateScene("Next");
        world.SetActiveScene(next);
        // The second call makes a new template, container and pool in the new scene, while the
        // copies from the first call are still in the surviving scene.
        const Made again = c.make(world, world.CreateObject("Container"));
        EXPECT_EQ(again.size, c.expected.size) << c.pool << " after the scene load";
        // One root means the second pool found the existing container; making its own would leave
        // two roots here even if each pool reported a size of 2.
        EXPECT_EQ(world.dontDestroyOnLoadScene().GetRootGameObjects().size(), 1u) << c.pool;
    }
}

// Checks that Despawn acts on a marker only if it belongs to the pool, first with a widget from a
// twin pool, then with a marker of another class.
TEST(ZoneMarkerPools, MarkersOfAnotherPoolOrKindAreLeftAloneAndAWidgetGivenBackForgetsItsZone) {
    ZoneViewFixture scene;
    World& world = scene.world;
    SceneObject& container = world.CreateObject("Widgets");
    // Both pools have the same type but separate templates and containers, so a foreign widget
    // passes any type check and can be told apart only by where it came from.
    BrovanZoneBuildJobViewsPool widgets(WidgetTemplate(world), container, nullptr);
    BrovanZoneBuildJobViewsPool others(WidgetTemplate(world), world.CreateObject("Others"), nullptr);
    GameZoneTestContext t;
    t.Row("ROOM", 2, {10, 10});
    BrovanZoneController& zone = t.Zone("ROOM_1", "ROOM");

    // Casting to a reference throws if the pool hands out some other kind of widget, so no null
    // check is needed.
    auto& own = dynamic_cast<BrovanZoneBuildJobView&>(widgets.Spawn());
    auto& foreign = dynamic_cast<BrovanZoneBuildJobView&>(others.Spawn());
    own.BindTo(zone);
    foreign.BindTo(zone);
    widgets.Despawn(foreign);
    EXPECT_EQ(foreign.Zone(), &zone) << "not this pool's: not disposed";
    EXPECT_TRUE(foreign.gameObject().activeSelf());
    // Taking back a widget does three things checked below: it drops the zone, switches the object
    // off and puts it under the container again.
    widgets.Despawn(own);
    EXPECT_EQ(own.Zone(), nullptr) << "disposed as it is taken back";
    EXPECT_FALSE(own.gameObject().activeSelf());
    EXPECT_EQ(own.gameObject().parent(), &container);
    EXPECT_EQ(&widgets.Spawn(), &own) << "handed out again";

    UpgradableZoneViewPool upgrades(MarkerTemplate<UpgradableZoneView>(world, "Upgrade"), container, nullptr);
    // This class implements the marker interface but is not the component the pool copies, so the
    // call below passes simply by returning.
    RecordingUpgradableZoneView recording;
    upgrades.Despawn(recording); // another kind: nothing to do
    EmployeeNeededViewPool employees(MarkerTemplate<EmployeeNeededView>(world, "Employee"), container, nullptr);
    IEmployeeNeededView* marker = employees.Spawn();
    ASSERT_NE(marker, nullptr);
    employees.Despawn(*marker);
    EXPECT_EQ(employees.Spawn(), marker);
}

// Covers the two ways a pool can run dry without a template: the indicator pool returns null,
// while the widget pool returns a reference and so must always have some object to give.
TEST(ZoneMarkerPools, APoolWhoseTemplateIsGoneHandsOutNoMarkerAndAWidgetThatShowsNothing) {
    World world;
    SceneObject& container = world.CreateObject("Container");
    UpgradableZoneView& upgrade = MarkerTemplate<UpgradableZoneView>(world, "Upgrade");
    BrovanZoneBuildJobView& widget = WidgetTemplate(world);
    UpgradableZoneViewPool upgrades(upgrade, container, nullptr);
    BrovanZoneBuildJobViewsPool widgets(widget, container, nullptr);
    // The widget pool starts with four copies, so this uses them up and the next Spawn would have
    // to copy the template.
    for (int i = 0; i < 4; ++i) widgets.Spawn();
    world.DestroyImmediate(upgrade.gameObject());
    world.DestroyImmediate(widget.gameObject());
    // Capturing starts after the normal spawns, so the error looked for below comes from the calls
    // made with the templates gone.
    Platform::Engine::LogCapture logs;
    // Two copies were made with the pool and need no template. The third call finds none free and
    // cannot copy a new one, so it returns null.
    upgrades.Spawn();
    upgrades.Spawn();
    EXPECT_EQ(upgrades.Spawn(), nullptr);
    // The object returned here is not the real widget class, yet the caller can use it and give it
    // back like one.
    Tamsel::Zones::IZoneBuildJobView& stand = widgets.Spawn();
    EXPECT_EQ(dynamic_cast<BrovanZoneBuildJobView*>(&stand), nullptr);
    widgets.Despawn(stand);
    EXPECT_TRUE(logs.Contains("the template or the container is gone", Platform::Engine::LogType::Error));
}

// The first two flags set up the zone, the last two fields are the expected result: the cone's
// active state and the background's alpha.
struct WidgetCase {
    const char* name;
    bool hasParent;
    bool hasPivot;
    bool coneShown;
    float alpha;
};

TEST(BuildWidget, StandsAtTheBuildPivotWithTheConeOnlyOverATopZoneAndFadedOverAChild) {
    const WidgetCase cases[] = {
        {"top zone", false, true, true, 1.0f},
        {"zone inside another", true, true, false, 0.7f},
        {"no pivot", false, false, true, 1.0f},
    };
    for (const WidgetCase& c : cases) {
        ZoneViewFixture scene;
        GameZoneTestContext t;
        t.Row("ROOM", 2, {10, 10});
        BrovanZoneView& view = scene.View<BrovanZoneView>("ROOM_1");
        view.gameObject().transform().localPosition = glm::vec3(4.0f, 0.0f, -2.0f);
        view.buildIndicatorScale = 1.5f;
        // The pivot is created even in the case that leaves it unassigned, because the rotation
        // check below compares against it.
        SceneObject& pivot = scene.world.CreateObject("BuildPivot", &view.gameObject());
        pivot.transform().localPosition = glm::vec3(0.0f, 3.0f, 0.0f);
        pivot.transform().localRotation = glm::angleAxis(0.5f, glm::vec3(0.0f, 1.0f, 0.0f));
        if (c.hasPivot) view.buildIndicatorPivot = &pivot;
        view.Initialize();
        auto* zone = dynamic_cast<BrovanZoneController*>(t.zones.zones().Create("ROOM_1", "ROOM"));
        zone->BindView(view);
        // The parent must be in place before BindTo, since the cone and the fade are expected
        // right after that call with nothing refreshing them later.
        if (c.hasParent) t.Zone("FLOOR_1", "ROOM", 1).Hierarchy().Add(zone);

        BrovanZoneBuildJobView& pattern = WidgetTemplate(scene.world);
        BrovanZoneBuildJobViewsPool pool(pattern, scene.world.CreateObject("Widgets"), nullptr);
        auto& widget = dynamic_cast<BrovanZoneBuildJobView&>(pool.Spawn());
        // The capture has to start before BindTo, because the missing pivot is reported during
        // that call.
        Platform::Engine::LogCapture logs;
        widget.BindTo(*zone);

        EXPECT_EQ(widget.Zone(), zone) << c.name;
        ASSERT_TRUE(widget.cone && widget.background) << c.name;
        // If the copy still pointed at the template's cone, switching it off would change the
        // template and later copies with it.
        EXPECT_TRUE(widget.cone->IsChildOf(widget.gameObject())) << c.name << ": the copy's own parts";
        EXPECT_EQ(widget.cone->activeSelf(), c.coneShown) << c.name;
        EXPECT_FLOAT_EQ(widget.background->alpha, c.alpha) << c.name;
        EXPECT_TRUE(pattern.cone->activeSelf()) << c.name << ": the template is untouched";
        EXPECT_EQ(widget.transform().localScale, glm::vec3(1.5f)) << c.name;
        // The view is not rotated, so the offsets add up: (4, 0, -2) plus the pivot's (0, 3, 0)
        // gives (4, 3, -2). Without a pivot the widget stands at the view itself.
        const glm::vec3 at = c.hasPivot ? glm::vec3(4.0f, 3.0f, -2.0f) : glm::vec3(4.0f, 0.0f, -2.0f);
        EXPECT_NEAR(glm::distance(widget.transform().position(), at), 0.0f, 1e-5f) << c.name;
        // The dot product of two equal unit quaternions is 1. Without a pivot the widget keeps the
        // view's unrotated pose, and against a turn of 0.5 radians that gives cos(0.25), about
        // 0.9689.
        EXPECT_NEAR(glm::dot(widget.transform().rotation(), pivot.transform().rotation()), c.hasPivot ? 1.0f : 0.9689f,
                    1e-3f)
            << c.name;
        // Comparing with the flag checks both directions: the error is logged when the pivot is
        // missing and stays out of the log when it is there.
        EXPECT_EQ(logs.Contains("#BUILD# El pivote para el indicador de construccion no esta asignado",
                                Platform::Engine::LogType::Error),
                  !c.hasPivot)
            << c.name;
    }
}

TEST(BuildWidget, ShowsTheProgressAndTheTimeLeftInAtMostThreeUnits) {
    // The expected unit letters depend on the culture, so this object has to live until the last
    // label is checked.
    Core::Game::Utils::Testing::CultureScope english;
    World world;
    BrovanZoneBuildJobView& widget = WidgetTemplate(world);
    widget.ShowProgress(0.25f);
    EXPECT_FLOAT_EQ(widget.progressSlider->value(), 0.25f);
    // Fractions are cut, not rounded, so 59.9 gives 59s. 3725 is 3600 + 120 + 5 and fits in three
    // units. 90061 is 86400 + 3600 + 60 + 1, four units, so the seconds are dropped. Zero still
    // shows 0s, not an empty label.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{59.9f, "59s"}, {3725.0f, "1h 2m 5s"}, {90061.0f, "1d 1h 1m"}, {0.0f, "0s"}};
    for (const auto& c : cases) {
        widget.ShowRemainingTime(c.seconds);
        EXPECT_EQ(widget.remainingTimeLabel->text, c.text) << c.seconds;
    }
}

// Drives both markers through the zone controller, from the first check of the indicator to the
// controller's disposal, with real pools bound in the context.
TEST(ZoneMarkers, TheUpgradeIndicatorStandsAtItsPivotAtItsScaleAndTheMoneyEffectPlaysUnderItsPivot) {
    ZoneViewFixture scene;
    World& world = scene.world;
    SceneObject& container = world.CreateObject("Markers");
    UpgradableZoneViewPool upgrades(MarkerTemplate<UpgradableZoneView>(world, "Upgrade"), container, nullptr);
    ZoneMoneyFx& money = MarkerTemplate<ZoneMoneyFx>(world, "Money");
    // Added before the pool is built, because the pool makes its first copies on construction and
    // they must carry the particle system.
    money.gameObject().AddComponent<Platform::Engine::ParticleSystem>();
    ZoneMoneyFxPool effects(money, container, nullptr);
    // The controller reaches the pools through their interfaces, so each is bound under the
    // interface type. The context refers to the local pools and does not replace them.
    GameZoneTestContext t([&](Platform::DI::DiContainer& c) {
        c.Bind<IUpgradableZoneViewPool>().FromInstance(static_cast<IUpgradableZoneViewPool&>(upgrades));
        c.Bind<IZoneMoneyFxPool>().FromInstance(static_cast<IZoneMoneyFxPool&>(effects));
    });
    t.Row("ROOM", 3, {10, 10, 10}).moneyCost = {100, 200, 300};
    // 1000 covers any of the three costs, so money does not hold the indicator back until it is
    // set to 0 below.
    t.money.amount = 1000;
    BrovanZoneView& view = scene.View<BrovanZoneView>("ROOM_1");
    view.gameObject().transform().localPosition = glm::vec3(4.0f, 0.0f, -2.0f);
    SceneObject& pivot = world.CreateObject("UpgradePivot", &view.gameObject());
    pivot.transform().localPosition = glm::vec3(0.0f, 2.0f, 1.0f);
    view.upgradeIndicatorPivot = &pivot;
    view.upgradeIndicatorScale = 0.5f;
    view.moneyTransform = &world.CreateObject("Till", &view.gameObject());
    view.Initialize();
    auto* zone = dynamic_cast<BrovanZoneController*>(t.zones.zones().Create("ROOM_1", "ROOM"));
    // Setting the level directly gives a built zone without running a build job. With three levels
    // in the row, level 1 can still go up.
    zone->Model().level = 1;
    zone->BindView(view);

    zone->CheckUpgradableZoneView();
    auto* marker = dynamic_cast<UpgradableZoneView*>(zone->UpgradableZoneView());
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->gameObject().activeSelf()) << "built, can level up, the money covers it";
    // The view's (4, 0, -2) plus the pivot's (0, 2, 1) gives (4, 2, -1).
    EXPECT_NEAR(glm::distance(marker->transform().position(), glm::vec3(4.0f, 2.0f, -1.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(marker->transform().localScale, glm::vec3(0.5f));
    // With no money the same check must switch off the marker it showed before.
    t.money.amount = 0;
    zone->CheckUpgradableZoneView();
    EXPECT_FALSE(marker->gameObject().activeSelf());

    zone->ShowMoneyFx();
    auto* fx = view.moneyTransform->GetComponentInChildren<ZoneMoneyFx>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->gameObject().parent(), view.moneyTransform.Get());
    // A zero local position under the till means the effect moves with it and has no offset left
    // from its former parent.
    EXPECT_EQ(fx->transform().localPosition, glm::vec3(0.0f));
    Platform::Engine::ParticleSystem* particles = fx->gameObject().GetComponent<Platform::Engine::ParticleSystem>();
    EXPECT_TRUE(fx->gameObject().activeSelf());
    EXPECT_TRUE(particles->isPlaying());
    fx->Hide();
    // The list covers the whole life of this copy: one Play from ShowMoneyFx and one Stop from
    // Hide. The second Hide must add nothing.
    EXPECT_EQ(particles->recordedCalls(), (std::vector<std::string>{"Play", "Stop"}));
    fx->Hide();
    EXPECT_EQ(particles->recordedCalls().size(), 2u) << "stopped only while playing";
    EXPECT_FALSE(fx->gameObject().activeSelf());

    // Disposing the zone returns its indicator to the pool. The marker pointer can still be read
    // because the pool keeps the copy under its own container instead of destroying it.
    zone->Dispose();
    EXPECT_EQ(marker->gameObject().parent()->name(), "UpgradableZoneViews") << "given back";
}

// Runs one bubble through several sets of needed documents, then shows it and lets it grow to full
// size.
TEST(DocumentsBubble, PlacesTheNeededKindsInTheSlotsInListOrderAndTellsTheAnimatorHowMany) {
    World world;
    OfficeDocumentsRequiredBubbleViewPool pool(DocumentsBubbleTemplate(world), world.CreateObject("Bubbles"), nullptr);
    OfficeDocumentsRequiredBubbleView* bubble = pool.Spawn();
    ASSERT_NE(bubble, nullptr);
    SceneObject& pivot = world.CreateObject("DocumentsPivot");
    pivot.transform().localPosition = glm::vec3(2.0f, 3.0f, 0.0f);
    bubble->SetData(&pivot.transform(), 2.0f);
    // SetData receives a scale of 2 but leaves the bubble at zero; the 2 is reached after Show, at
    // the end of this test.
    EXPECT_EQ(bubble->transform().localScale, glm::vec3(0.0f)) << "grows when shown";

    // A std::map iterates by key, which would give ARCHIVE, DETECTIVE, PARALEGAL. The third case
    // expects PARALEGAL, ARCHIVE, DETECTIVE, so the order must come from the bubble's own list.
    const struct {
        std::map<std::string, std::int32_t> needed;
        std::vector<std::string> shown; // in slot order
        std::vector<bool> flags;        // hasOne, hasTwo, hasThree
    } cases[] = {
        {{{"PARALEGAL", 2}, {"DETECTIVE", 1}}, {"PARALEGAL", "DETECTIVE"}, {false, true, false}},
        {{{"ARCHIVE", 4}}, {"ARCHIVE"}, {true, false, false}},
        {{{"DETECTIVE", 1}, {"ARCHIVE", 1}, {"PARALEGAL", 5}},
         {"PARALEGAL", "ARCHIVE", "DETECTIVE"},
         {false, false, true}},
        {{}, {}, {false, false, false}},
    };
    std::size_t sounds = 0;
    // The same bubble is reused on purpose: the ARCHIVE case must also hide the two kinds shown by
    // the case before, and the empty case must hide the last three.
    for (const auto& c : cases) {
        bubble->RefreshDocuments(c.needed);
        // At most one flag is true, the one for the exact count: two kinds set the second flag and
        // leave the first false.
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(bubble->animator->GetBool(bubble->animatorParameters[k]), c.flags[k]) << c.shown.size() << k;
        for (const auto& entry : bubble->documentsBubbles) {
            const DocumentBubbleView& small = *entry.view;
            ASSERT_TRUE(small.gameObject().IsChildOf(bubble->gameObject())) << "the copy's own small bubbles";
            const auto slot = std::ranges::find(c.shown, entry.documentId);
            EXPECT_EQ(small.gameObject().activeSelf(), slot != c.shown.end()) << entry.documentId;
            if (slot == c.shown.end()) continue;
            // The place in the shown list is the slot number. In the first case DETECTIVE is third
            // in the bubble's list but second among those needed, so it sits in slot 1 and no gap
            // is left.
            const auto index = static_cast<std::size_t>(slot - c.shown.begin());
            EXPECT_EQ(small.gameObject().parent(), bubble->slots[index].Get()) << entry.documentId;
            EXPECT_EQ(small.text->text, std::to_string(c.needed.at(entry.documentId)));
            EXPECT_EQ(bubble->GetDocumentBubblePosition(entry.documentId),
                      bubble->slots[index]->transform().position());
        }
        // The counter goes up before comparing, so the four refreshes expect 1, 2, 3 and 4 clips,
        // the refresh with no documents included.
        EXPECT_EQ(bubble->audioSource->playedClips().size(), ++sounds) << "a sound per refresh";
    }
    // An unknown kind gives the zero vector, which a caller cannot tell from a real position at
    // the origin.
    EXPECT_EQ(bubble->GetDocumentBubblePosition("UNKNOWN"), glm::vec3(0.0f));

    bubble->Show();
    // The growth runs over frames, so the world is stepped 30 times, enough for the scale to come
    // within 0.0001 of 2.
    for (int frame = 0; frame < 30; ++frame) world.Step();
    EXPECT_NEAR(bubble->transform().localScale.x, 2.0f, 1e-4f) << "shown at the pivot's scale";
    EXPECT_NEAR(glm::distance(bubble->transform().position(), glm::vec3(2.0f, 3.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST(DocumentBubble, SitsAtItsPivotWithItsNumberAndSwitchesItsParts) {
    World world;
    SceneObject& root = world.CreateObject("Paralegal");
    auto& small = root.AddComponent<DocumentBubbleView>();
    small.text = &world.CreateObject("Number", &root).AddComponent<Platform::UI::Text>();
    small.alert = &world.CreateObject("Alert", &root);
    small.plus = &world.CreateObject("Plus", &root);
    small.numberSquare = &world.CreateObject("Square", &root);
    SceneObject& pivot = world.CreateObject("Pivot");
    pivot.transform().localPosition = glm::vec3(1.0f, 2.0f, 3.0f);
    // Starting from zero scale proves that the bubble sets its scale to 1 itself and does not just
    // keep the default.
    root.transform().localScale = glm::vec3(0.0f);
    small.SetData(pivot.transform(), 12);
    small.Show();
    // The small bubble becomes a child of the pivot, so a zero local position puts it at (1, 2, 3)
    // in the world.
    EXPECT_EQ(root.parent(), &pivot);
    EXPECT_EQ(root.transform().localPosition, glm::vec3(0.0f));
    EXPECT_EQ(root.transform().localScale, glm::vec3(1.0f));
    EXPECT_EQ(small.text->text, "12");
    small.AlertSetActive(false);
    small.PlusSetActive(false);
    small.NumberSquareSetActive(false);
    // The three states are joined with or, so a single part left active fails the check.
    EXPECT_FALSE(small.alert->activeSelf() || small.plus->activeSelf() || small.numberSquare->activeSelf());
    small.Hide();
    EXPECT_FALSE(root.activeSelf());
}

// A room under construction, its widget described as the scene holds it.
TEST(BuildWidget, TheDumpOfAZoneUnderConstructionShowsItsWidgetWithProgressAndTimeLeft) {
    // The label's text is part of the dump, so the culture must be fixed for the stored text to
    // match.
    Core::Game::Utils::Testing::CultureScope english;
    Platform::SceneData::ComponentRegistry registry;
    // The widget mixes engine, UI and zone components, so the registry given to the describer gets
    // the types of all three groups.
    Platform::SceneData::RegisterEngineComponents(registry);
    Platform::UI::RegisterUIComponents(registry);
    RegisterZonesComponents(registry);
    ZoneViewFixture scene;
    SceneObject& widgets = scene.world.CreateObject("BuildWidgets");
    BrovanZoneBuildJobViewsPool pool(WidgetTemplate(scene.world), widgets, nullptr);
    GameZoneTestContext t([&pool](Platform::DI::DiContainer& c) {
        c.Bind<Tamsel::Zones::IZoneBuildJobViewsPool>().FromInstance(
            static_cast<Tamsel::Zones::IZoneBuildJobViewsPool&>(pool));
    });
    t.Row("ROOM", 2, {3700, 60});
    // Large enough that cost does not stop the level up below.
    t.money.amount = 1e9;
    BrovanZoneView& view = scene.View<BrovanZoneView>("ROOM_1");
    SceneObject& pivot = scene.world.CreateObject("BuildPivot", &view.gameObject());
    pivot.transform().localPosition = glm::vec3(0.0f, 2.5f, 0.0f);
    view.buildIndicatorPivot = &pivot;
    view.Initialize();
    auto* zone = dynamic_cast<BrovanZoneController*>(t.zones.zones().Create("ROOM_1", "ROOM"));
    zone->BindView(view);
    // LevelUp starts the job and Tick moves it on. 925 out of the row's 3700 is exactly a quarter,
    // which leaves 2775, or 46 minutes and 15 seconds.
    zone->Build().LevelUp();
    zone->Build().Tick(925);
    // The pool's spare copies sit under the same container, so the search must return the active
    // one and skip them.
    auto* widget = widgets.GetComponentInChildren<BrovanZoneBuildJobView>();
    ASSERT_NE(widget, nullptr) << "the one shown";

    const char* source = std::getenv("BROVAN_SOURCE_DIR"); // tests run from the source folder otherwise
    const std::string stored = std::string(source ? source : ".") + "/Modules/Zones/Runtime/Tests/BuildWidgetDump.txt";
    // If the file cannot be opened, the expected text stays empty and the comparison fails, so a
    // wrong folder shows up as a mismatch with nothing on the expected side.
    std::ifstream file(stored);
    std::stringstream expected;
    expected << file.rdbuf();
    // The text is compared in full, so a change to the widget's parts, their values or the
    // describer's format also calls for a new stored dump.
    EXPECT_EQ(Platform::SceneData::SceneDescriber::Describe(widget->gameObject(), registry), expected.str());
}

} // namespace
} // namespace Tamsel::Brovan::Zones::Testing
