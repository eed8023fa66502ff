/*
 * Covers ObjectPool and, in the last test, its typed sister Pool. The fixture supplies a template,
 * a parent, a parked position and a container but does not call Initialize, so a test can change
 * the settings first or go straight to Provide, which grows an empty pool on demand. As
 * destruction is completed by world.Step, checks on destroyed objects follow a step.
 */
#include "Core/Frameworks/Pools/ObjectPool.h"
#include "Core/Frameworks/Pools/Pool.h"

#include "Core/Frameworks/Pools/Tests/Bubble.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

namespace {

using Platform::DI::DiContainer;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::World;
using Tamsel::Core::Game::Utils::Pools::ObjectPool;
using Tamsel::Core::Game::Utils::Pools::Pool;
using Tamsel::Frameworks::Pools::Testing::Bubble;
using Tamsel::Frameworks::Pools::Testing::Services;

const glm::vec3 kParked{0.0f, -100.0f, 0.0f};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        container.Bind<Services>().AsSingle();
        templateObject.AddComponent<Bubble>();
        templateObject.SetActive(false);
        // The parent stands away from the origin so that ExpectParked can tell the two frames
        // apart: taking kParked as relative to the parent would put the object at (7, -100, 0).
        parked.transform().SetPosition({7.0f, 0.0f, 0.0f});
        pool.pooledPosition = kParked;
        pool.pooledParent = &parked;
        pool.template_ = &templateObject;
        // Gives the pool the container that Expand passes on when it instantiates a copy.
        container.Inject(pool);
    }

    void ExpectParked(const SceneObject& object) {
        EXPECT_FALSE(object.activeSelf());
        EXPECT_EQ(object.parent(), &parked);
        EXPECT_EQ(object.transform().position(), kParked);
    }

    // Declared first because the initialisers of the references below create their objects in it.
    World world;
    DiContainer container;
    SceneObject& templateObject = world.CreateObject("BubbleTemplate");
    SceneObject& parked = world.CreateObject("Parked");
    ObjectPool& pool = world.CreateObject("Pool").AddComponent<ObjectPool>();
};

TEST_F(ObjectPoolTest, InitializeParksThePlacedElementsAndGrowsToInitialElementsOnce) {
    SceneObject& placed = world.CreateObject("Placed");
    placed.transform().SetPosition({1.0f, 2.0f, 3.0f});
    // Listed as in use on purpose: Initialize has to clear the flag as well as park the object.
    pool.pooledElements.emplace_back(&placed, true);
    pool.initialElements = 3;

    pool.Initialize();
    ASSERT_EQ(pool.pooledElements.size(), 3u);
    EXPECT_EQ(pool.pooledElements[0].SceneObject.Get(), &placed);
    for (const auto& element : pool.pooledElements) {
        EXPECT_FALSE(element.IsUsed);
        ExpectParked(*element.SceneObject);
    }

    // Raising the target shows that the second call returns early; a full run would grow the list
    // to 5.
    pool.initialElements = 5;
    pool.Initialize(); // once only
    EXPECT_EQ(pool.pooledElements.size(), 3u);
}

TEST_F(ObjectPoolTest, ProvidesFreesAndProvidesTheSameObjectGrowingByOneWhenAllAreInUse) {
    pool.initialElements = 2;
    pool.Initialize();
    SceneObject* a = pool.Provide();
    SceneObject* b = pool.Provide();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(pool.Find(a)->IsUsed);
    EXPECT_EQ(pool.FindFree(), nullptr);

    SceneObject* c = pool.Provide();
    EXPECT_EQ(pool.pooledElements.size(), 3u);

    a->transform().SetPosition({4.0f, 4.0f, 4.0f});
    EXPECT_TRUE(pool.Free(a));
    ExpectParked(*a);
    EXPECT_TRUE(pool.Free(a)); // already free: parked again
    // The other two are still out, so this is the only free element and the pool must not grow.
    EXPECT_EQ(pool.Provide(), a);

    pool.FreeAll();
    for (SceneObject* o : {a, b, c}) ExpectParked(*o);
    // Now all three are free, and a comes back because it is first in the list.
    EXPECT_EQ(pool.Provide(), a);
    EXPECT_EQ(pool.pooledElements.size(), 3u);
}

TEST_F(ObjectPoolTest, FreeOfAnObjectThatIsNotThePoolsLeavesItAlone) {
    pool.Initialize();
    SceneObject& stranger = world.CreateObject("Stranger");
    EXPECT_FALSE(pool.Free(&stranger));
    EXPECT_FALSE(pool.Free(nullptr));
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(stranger.parent(), nullptr);
    EXPECT_FALSE(pool.Unregister(&stranger));
    // Carries out any pending destruction, so a stranger wrongly destroyed by Unregister would
    // show up in the next check.
    world.Step();
    EXPECT_FALSE(stranger.isDestroyed());
}

TEST_F(ObjectPoolTest, WithoutReparentOnFreeAFreedObjectStaysWhereItIs) {
    pool.reparentOnFree = false;
    SceneObject& holder = world.CreateObject("Holder");
    // No Initialize before this: the list is empty, so Provide makes the object itself.
    SceneObject* object = pool.Provide();
    object->SetParent(&holder);
    object->transform().SetPosition({4.0f, 5.0f, 6.0f});

    EXPECT_TRUE(pool.Free(object));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(object->parent(), &holder);
    EXPECT_EQ(object->transform().position(), glm::vec3(4.0f, 5.0f, 6.0f));
}

TEST_F(ObjectPoolTest, NewObjectsAreInjectedThroughThePoolsContainerBeforeTheyWake) {
    // An active template makes the copy wake during instantiation, so injectedWhenAwoken holds
    // only if injection came first.
    templateObject.SetActive(true);
    SceneObject* object = pool.Provide();
    const Bubble* bubble = object->GetComponent<Bubble>();
    EXPECT_EQ(bubble->services, &container.Resolve<Services>());
    EXPECT_TRUE(bubble->injectedWhenAwoken);
    EXPECT_EQ(bubble->injections, 1);
}

TEST_F(ObjectPoolTest, DisposeDestroysTheObjectsAndProvideGrowsAgainFromTheTemplate) {
    pool.initialElements = 2;
    pool.Initialize();
    Ref<SceneObject> first = pool.Provide();
    pool.Dispose();
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(pool.pooledElements.empty());
    EXPECT_TRUE(pool.isInitialized());

    pool.Initialize(); // still initialised: initialElements is not restored
    EXPECT_TRUE(pool.pooledElements.empty());
    SceneObject* fresh = pool.Provide();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetComponent<Bubble>(), nullptr);
    EXPECT_EQ(pool.pooledElements.size(), 1u);
}

TEST_F(ObjectPoolTest, UnregisterRemovesTheElementAndDestroysTheObject) {
    pool.initialElements = 2;
    pool.Initialize();
    Ref<SceneObject> gone = pool.pooledElements[0].SceneObject;
    EXPECT_TRUE(pool.Unregister(gone.Get()));
    // The element leaves the list at once, while the object itself goes with the step below.
    EXPECT_EQ(pool.pooledElements.size(), 1u);
    world.Step();
    EXPECT_FALSE(gone);
}

TEST_F(ObjectPoolTest, AnObjectDestroyedElsewhereIsNeverHandedOut) {
    pool.initialElements = 2;
    pool.Initialize();
    SceneObject* survivor = pool.pooledElements[1].SceneObject.Get();
    world.Destroy(*pool.pooledElements[0].SceneObject);
    world.Step();

    Platform::Engine::LogCapture log;
    for (int round = 0; round < 5; ++round) {
        SceneObject* provided = pool.Provide();
        EXPECT_EQ(provided, survivor);
        pool.Free(provided);
    }
    EXPECT_EQ(pool.pooledElements.size(), 1u);
    // The first Provide drops the dead element and warns; the four later rounds have nothing left
    // to drop.
    EXPECT_EQ(log.Count(Platform::Engine::LogType::Warning), 1u);
}

TEST_F(ObjectPoolTest, WithoutATemplateNothingIsMadeAndTheErrorIsLogged) {
    pool.template_ = Ref<SceneObject>();
    pool.initialElements = 2;
    Platform::Engine::LogCapture log;
    // Returns although the target of 2 is out of reach, because the growing loop stops at the
    // first failed Expand.
    pool.Initialize();
    EXPECT_EQ(pool.Provide(), nullptr);
    EXPECT_TRUE(pool.pooledElements.empty());
    EXPECT_TRUE(log.Contains("has no template", Platform::Engine::LogType::Error));
}

// The typed sister: Initialize runs in full every time and does not deactivate, Free always parks.
TEST_F(ObjectPoolTest, TheTypedPoolReinitialisesAndAlwaysParksOnFree) {
    auto& typed = world.CreateObject("TypedPool").AddComponent<Pool<Bubble>>();
    // Initialize takes its injector from here, so this pool needs no container.Inject call.
    typed.sceneContext = &container;
    typed.pooledPosition = kParked;
    typed.pooledParent = &parked;
    typed.template_ = templateObject.GetComponent<Bubble>();
    typed.initialElements = 2;
    typed.Initialize();
    ASSERT_EQ(typed.pooledElements.size(), 2u);

    Bubble* a = typed.Provide();
    EXPECT_EQ(a->services, &container.Resolve<Services>());
    SceneObject& holder = world.CreateObject("Holder");
    a->gameObject().SetParent(&holder);
    typed.initialElements = 3;
    typed.Initialize(); // runs again: parks what is listed (still active), grows to 3
    EXPECT_EQ(typed.pooledElements.size(), 3u);
    EXPECT_EQ(a->gameObject().parent(), &parked);
    EXPECT_TRUE(a->gameObject().activeSelf());
    // Provide had set this flag; the second Initialize clears it although the object is still
    // active, so the next Provide returns the same object.
    EXPECT_FALSE(typed.pooledElements[0].isUsed);

    EXPECT_EQ(typed.Provide(), a);
    a->gameObject().SetParent(&holder);
    EXPECT_TRUE(typed.Free(a));
    ExpectParked(a->gameObject());
}

} // namespace
