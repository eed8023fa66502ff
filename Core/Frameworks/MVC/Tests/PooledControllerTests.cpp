/*
 * Runs three controllers over real object pools: the typed one, the generic one that takes any
 * model, and the one that picks a generic controller by type name. A shared base scene makes
 * inactive templates and puts each pool on the same object as its controller, and derived fixtures
 * add the controllers under test. Mostly the first Show initialises a controller and its pool; the
 * tests then follow views through being shown, freed, reused and destroyed. Models are matched by
 * address, which is why lookalikes with equal ids appear.
 */
#include "Core/Frameworks/MVC/GenericPooledController.h"
#include "Core/Frameworks/MVC/PooledByTypeController.h"
#include "Core/Frameworks/MVC/PooledController.h"

#include "Core/Frameworks/MVC/Tests/TestViews.h"
#include "Core/Frameworks/Pools/ObjectPool.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Tamsel::Frameworks::MVC;
using namespace Tamsel::Frameworks::MVC::Testing;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::World;
using Tamsel::Core::Game::Utils::Pools::ObjectPool;

using CardsController = PooledController<CardModel, CardView>;

// Far from where the tests place anything, so finding a view here proves that the pool parked it.
const glm::vec3 kParked{0.0f, -100.0f, 0.0f};

// A world with view templates and scene objects carrying an ObjectPool of copies of one of them.
class PoolsScene : public ::testing::Test {
protected:
    // Runs before the members of a derived fixture are initialised, so Services is already bound
    // when their pools are injected and when views later resolve it.
    PoolsScene() { container.Bind<Services>().AsSingle(); }

    // Called by the member initialisers below, so it may use only members declared before them,
    // such as world.
    template <class V>
    SceneObject& Template(const std::string& name) {
        SceneObject& object = world.CreateObject(name);
        object.AddComponent<V>();
        object.SetActive(false);
        return object;
    }

    // Sets up and injects a pool but leaves initialising it to the controller. With one initial
    // element, a second view in use at the same time forces the pool to grow.
    ObjectPool& PoolObject(const std::string& name, SceneObject& templateObject) {
        SceneObject& object = world.CreateObject(name);
        auto& pool = object.AddComponent<ObjectPool>();
        pool.template_ = &templateObject;
        pool.pooledParent = &object;
        pool.pooledPosition = kParked;
        pool.initialElements = 1;
        container.Inject(pool);
        return pool;
    }

    // Puts the controller on the pool's own object and leaves its Pool field empty, so
    // PooledController::Initialize has to find the pool with GetComponent.
    template <class C>
    C& ControllerOn(const std::string& name, SceneObject& templateObject) {
        return PoolObject(name, templateObject).gameObject().template AddComponent<C>();
    }

    // Must stay ahead of the templates, whose initialisers create objects in it.
    World world;
    Platform::DI::DiContainer container;
    SceneObject& cardTemplate = Template<CardView>("CardTemplate");
    SceneObject& badgeTemplate = Template<BadgeView>("BadgeTemplate");
    CardModel a{"a"}, b{"b"}, c{"c"};
};

// The controller is left uninitialised here, so tests that free before showing anything must call
// Initialize themselves.
class PooledControllerTest : public PoolsScene {
protected:
    CardsController& controller = ControllerOn<CardsController>("Cards", cardTemplate);
};

TEST_F(PooledControllerTest, ShowsAndFreesPooledViewsByTheVeryModel) {
    CardView* viewA = controller.Show(&a); // initialises on first use, with the pool of its own object
    CardView* viewB = controller.Show(&b);
    ASSERT_TRUE(viewA && viewB);
    EXPECT_TRUE(controller.isInitialized());
    EXPECT_NE(viewA, viewB);
    EXPECT_EQ(viewA->services, &container.Resolve<Services>());
    // The null check is needed because a view in use may show no model, and Find passes its Model
    // on unchecked.
    EXPECT_EQ(controller.Find([](CardModel* m) { return m && m->Id() == "b"; }), viewB);

    CardModel lookalike{"a"};
    EXPECT_FALSE(controller.FreeView(&lookalike));
    // The controller walks the pool's elements to the view whose Model is this address, cleans it,
    // then gives it to the pool, which deactivates and parks it.
    EXPECT_TRUE(controller.FreeView(&a));
    EXPECT_FALSE(viewA->gameObject().activeSelf());
    EXPECT_EQ(viewA->Model, nullptr);
    EXPECT_EQ(viewA->transform().position(), kParked);
    EXPECT_EQ(controller.Find([](CardModel* m) { return m && m->Id() == "a"; }), nullptr);

    EXPECT_EQ(controller.Show(&c), viewA); // the freed view comes back
    // One initial element plus one made for b; showing c reused the first and added none.
    EXPECT_EQ(controller.Pool->pooledElements.size(), 2u);
}

TEST_F(PooledControllerTest, NullsAndModelsOfAnotherTypeFreeNothingAndSucceed) {
    CardView* view = controller.Show(&a);
    BadgeModel badge{"a"};
    IController& untyped = controller;
    // The casts pick the overload; a bare nullptr would be ambiguous between the model and view
    // versions.
    EXPECT_TRUE(controller.FreeView(static_cast<CardModel*>(nullptr)));
    EXPECT_TRUE(controller.FreeView(static_cast<CardView*>(nullptr)));
    // The badge shares the id "a" with the model shown, but the cast to CardModel yields null,
    // which counts as success and leaves the view alone.
    EXPECT_TRUE(untyped.FreeView(&badge));
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(view->Model, &a);
}

TEST_F(PooledControllerTest, AViewOfAnotherPoolIsCleanedButNotFreed) {
    auto& other = ControllerOn<CardsController>("OtherCards", cardTemplate);
    CardView* foreign = other.Show(&a);
    // Needed because freeing, unlike Show and Find, does not initialise the controller.
    controller.Initialize();
    EXPECT_FALSE(controller.FreeView(foreign));
    // FreeView cleans before it asks the pool, so even a refused view loses its model while its
    // object stays active.
    EXPECT_EQ(foreign->cleaned, 1);
    EXPECT_TRUE(foreign->gameObject().activeSelf());
}

TEST_F(PooledControllerTest, FreeAllGivesBackEveryView) {
    CardView* viewA = controller.Show(&a);
    CardView* viewB = controller.Show(&b);
    controller.FreeAll();
    EXPECT_FALSE(viewA->gameObject().activeSelf());
    EXPECT_FALSE(viewB->gameObject().activeSelf());
    // The function accepts everything, even a null model, so null here means that no view is in
    // use.
    EXPECT_EQ(controller.Find([](CardModel*) { return true; }), nullptr);
}

TEST_F(PooledControllerTest, ARegisteredViewThatReportsItsDestructionLeavesThePool) {
    CardView* view = controller.Show(&a);
    Ref<SceneObject> object = &view->gameObject();
    EXPECT_EQ(view->ViewDestroyed.Count(), 1u); // the default handler
    // Adds the controller's own handler beside the default one, taking the count from 1 to 2.
    controller.RegisterView(*view);
    EXPECT_EQ(view->ViewDestroyed.Count(), 2u);

    // Invoke runs over a copy of the handler list, so the controller's handler can be removed
    // during the call; the count falls back to 1.
    view->ViewDestroyed.Invoke(*view);
    EXPECT_EQ(view->ViewDestroyed.Count(), 1u);
    EXPECT_EQ(controller.Pool->Find(object.Get()), nullptr);
    world.Step();
    EXPECT_FALSE(object);
}

// This controller has no model or view type of its own, so the tests work through IUpdatableView<>
// and cast where they need a CardView.
class GenericPooledControllerTest : public PoolsScene {
protected:
    GenericPooledController& controller = ControllerOn<GenericPooledController>("Cards", cardTemplate);
};

TEST_F(GenericPooledControllerTest, ShowsAndFreesViewsOfAnyModelByIdentity) {
    IUpdatableView<>* viewA = controller.Show(&a);
    IUpdatableView<>* viewB = controller.Show(&b);
    ASSERT_TRUE(viewA && viewB);
    EXPECT_EQ(viewA->BaseModel(), &a);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((controller.Find<CardModel, CardView>([](CardModel* m) { return m == nullptr || m->Id() == "b"; })),
              viewB);
    // This overload passes scene objects to the function and returns the scene object instead of
    // the view.
    EXPECT_EQ(controller.Find([&](SceneObject* o) { return o == viewA->SceneObject(); }), viewA->SceneObject());

    CardModel lookalike{"a"};
    EXPECT_FALSE(controller.FreeView(&lookalike));
    EXPECT_TRUE(controller.FreeView(static_cast<IModel*>(nullptr)));
    EXPECT_TRUE(controller.FreeView(&a));
    EXPECT_FALSE(viewA->SceneObject()->activeSelf());
    EXPECT_EQ(controller.Show(&c), viewA);
}

TEST_F(GenericPooledControllerTest, FreeAllFreesTheViewsInUseAndLeavesTheFreeOnesAsTheyWere) {
    IUpdatableView<>* inUse = controller.Show(&a);
    IUpdatableView<>* idle = controller.Show(&b);
    controller.FreeView(idle);
    // If FreeAll handled idle elements too, it would move this one back to kParked.
    idle->SceneObject()->transform().SetPosition({9.0f, 9.0f, 9.0f}); // moved while free
    auto* idleView = dynamic_cast<CardView*>(idle);
    // Taken after the view was freed, so the later comparison measures FreeAll alone.
    const int idleCleaned = idleView->cleaned;

    controller.FreeAll();
    EXPECT_FALSE(inUse->SceneObject()->activeSelf());
    EXPECT_EQ(inUse->SceneObject()->transform().position(), kParked);
    EXPECT_EQ(idle->SceneObject()->transform().position(), glm::vec3(9.0f, 9.0f, 9.0f));
    EXPECT_EQ(idleView->cleaned, idleCleaned);
}

TEST_F(GenericPooledControllerTest, DisposeDestroysThePooledViewsAndShowMakesNewOnesAfterInitialize) {
    Ref<SceneObject> old = controller.Show(&a)->SceneObject();
    controller.Dispose();
    EXPECT_FALSE(controller.isInitialized());
    world.Step();
    EXPECT_FALSE(old);

    // No explicit Initialize is needed: Show initialises the disposed controller again.
    IUpdatableView<>* fresh = controller.Show(&b);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->BaseModel(), &b);
    // The old record is gone, and the single initial element of the refilled pool serves b.
    EXPECT_EQ(controller.Pool->pooledElements.size(), 1u);
}

class PooledByTypeControllerTest : public PoolsScene {
protected:
    // The order of the nodes counts: freeing without a type asks Card, then Badge, then Trophy.
    PooledByTypeControllerTest() {
        byType.Pools.emplace_back("Card", &cards);
        byType.Pools.emplace_back("Badge", &badges);
        byType.Pools.emplace_back("Trophy", &trophies);
    }

    GenericPooledController& cards = ControllerOn<GenericPooledController>("Cards", cardTemplate);
    GenericPooledController& badges = ControllerOn<GenericPooledController>("Badges", badgeTemplate);
    // Uses the card template as well, so the view's class cannot tell these two pools apart; only
    // the type name or pool membership can.
    GenericPooledController& trophies = ControllerOn<GenericPooledController>("Trophies", cardTemplate);
    PooledByTypeController& byType = world.CreateObject("Views").AddComponent<PooledByTypeController>();
};

TEST_F(PooledByTypeControllerTest, ShowPicksThePoolByTheExactTypeName) {
    BadgeModel badge{"gold"};
    IUpdatableView<>* card = byType.Show("Card", &a);
    IUpdatableView<>* shownBadge = byType.Show("Badge", &badge);
    IUpdatableView<>* trophy = byType.Show("Trophy", &b);
    ASSERT_TRUE(card && shownBadge && trophy);
    EXPECT_TRUE(byType.isInitialized());
    EXPECT_NE(dynamic_cast<CardView*>(card), nullptr);
    EXPECT_NE(dynamic_cast<BadgeView*>(shownBadge), nullptr);
    EXPECT_EQ(cards.Pool->Find(card->SceneObject())->IsUsed, true);
    EXPECT_EQ(trophies.Pool->Find(trophy->SceneObject())->IsUsed, true);
    // Both pools hold CardViews, so this shows that the name chose the pool.
    EXPECT_EQ(cards.Pool->Find(trophy->SceneObject()), nullptr);
}

TEST_F(PooledByTypeControllerTest, ATypeWithoutAPoolIsAWarningAndNoView) {
    byType.Initialize();
    // An unknown name, a wrong case and a trailing space: nothing but an exact match counts.
    for (const char* type : {"Medal", "card", "Card "}) {
        SCOPED_TRACE(type);
        Platform::Engine::LogCapture log;
        EXPECT_EQ(byType.Show(type, &a), nullptr);
        EXPECT_FALSE(byType.FreeView(type, static_cast<IModel*>(&a)));
        EXPECT_TRUE(log.Contains("Controller Views does not support the type " + std::string(type),
                                 Platform::Engine::LogType::Warning));
    }
}

TEST_F(PooledByTypeControllerTest, FreeingWithoutATypeAsksThePoolsInOrderUntilOneFreesIt) {
    IUpdatableView<>* trophy = byType.Show("Trophy", &b);
    auto* view = dynamic_cast<CardView*>(trophy);

    EXPECT_TRUE(byType.FreeView(trophy));
    EXPECT_EQ(view->cleaned, 3); // by the cards and badges pools, which return false, then by its own
    EXPECT_FALSE(trophy->SceneObject()->activeSelf());

    IUpdatableView<>* card = byType.Show("Card", &c);
    // The Card node comes first and its pool shows c, so the search ends at the first pool asked.
    EXPECT_TRUE(byType.FreeView(static_cast<IModel*>(&c)));
    EXPECT_FALSE(card->SceneObject()->activeSelf());
    CardModel stranger{"x"};
    // No pool shows this model, so all three are asked and the result is false.
    EXPECT_FALSE(byType.FreeView(static_cast<IModel*>(&stranger)));
}

TEST_F(PooledByTypeControllerTest, FreeViewByTypeAndFreeAllAndDispose) {
    IUpdatableView<>* card = byType.Show("Card", &a);
    IUpdatableView<>* trophy = byType.Show("Trophy", &b);
    // The refused call has already cleaned the card, but the next one goes by the view and not by
    // its model, so it still succeeds.
    EXPECT_FALSE(byType.FreeView("Trophy", card)); // not that pool's
    EXPECT_TRUE(byType.FreeView("Card", card));

    byType.FreeAll();
    EXPECT_FALSE(trophy->SceneObject()->activeSelf());

    Ref<SceneObject> old = trophy->SceneObject();
    // Disposing reaches the pools behind the nodes too: the trophy's object is gone after the
    // step, and the last Show has to initialise everything again.
    byType.Dispose();
    EXPECT_FALSE(byType.isInitialized());
    world.Step();
    EXPECT_FALSE(old);
    EXPECT_NE(byType.Show("Trophy", &b), nullptr);
}

} // namespace
