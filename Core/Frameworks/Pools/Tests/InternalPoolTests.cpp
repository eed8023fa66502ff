/*
 * Exercises InternalPool with a real World and DiContainer: adopting objects already under its
 * container, lending and taking back, losing objects to outside destruction, injecting and
 * disposing. The tests build their pools from the fixture's Bubble template and judge them by
 * Size, pooledObjects and the state of the scene objects. Destroyed objects linger until
 * world.Step, so a test steps the world before it expects a Ref to be empty.
 */
#include "Core/Frameworks/Pools/InternalPool.h"

#include "Core/Frameworks/Pools/Tests/Bubble.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Platform::DI::DiContainer;
using Platform::Engine::SceneObject;
using Platform::Engine::World;
using Tamsel::Frameworks::Pools::InternalPool;

using Tamsel::Frameworks::Pools::Testing::Bubble;
using Tamsel::Frameworks::Pools::Testing::Services;

class InternalPoolTest : public ::testing::Test {
protected:
    InternalPoolTest() {
        container.Bind<Services>().AsSingle();
        templateObject.AddComponent<Bubble>();
        // Copies of an inactive template do not wake while they are made; the injection test turns
        // the template on again to get that moment.
        templateObject.SetActive(false);
    }

    Bubble& Template() { return *templateObject.GetComponent<Bubble>(); }
    // The placed object starts active, so finding it inactive later shows that the pool switched
    // it off.
    Bubble& Place(SceneObject& under) {
        SceneObject& object = world.CreateObject("Placed", &under);
        return object.AddComponent<Bubble>();
    }

    // Has to stay above the two references: members are initialised in declaration order, and both
    // initialisers call into world.
    World world;
    DiContainer container;
    SceneObject& templateObject = world.CreateObject("BubbleTemplate");
    SceneObject& bubbles = world.CreateObject("Bubbles");
};

TEST_F(InternalPoolTest, AdoptsTheObjectsUnderItsContainerBeforeGrowingToItsInitialSize) {
    struct Case {
        int placed;
        int initialSize;
        int size;
    };
    // In turn: three adopted and one made, five adopted with none made or removed, two made from
    // nothing, and an empty pool.
    for (Case c : {Case{3, 4, 4}, Case{5, 4, 5}, Case{0, 2, 2}, Case{0, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.placed << " placed, initial size " << c.initialSize);
        // A new holder for each case keeps the children of earlier cases out of the count.
        SceneObject& holder = world.CreateObject("Holder");
        for (int i = 0; i < c.placed; ++i) Place(holder);
        InternalPool<Bubble> pool(Template(), holder, c.initialSize, &container);
        EXPECT_EQ(pool.Size(), c.size);
        ASSERT_EQ(static_cast<int>(holder.children().size()), c.size); // adopted ones stay, new ones join
        for (const auto& record : pool.pooledObjects()) {
            EXPECT_FALSE(record.isUsed);
            EXPECT_FALSE(record.sceneObject->gameObject().activeSelf());
            EXPECT_EQ(record.sceneObject->injections, 1);
        }
        // Adopted first, in hierarchy order.
        for (int i = 0; i < c.placed; ++i)
            EXPECT_EQ(&pool.pooledObjects()[i].sceneObject->gameObject(), holder.children()[i].get());
    }
}

TEST_F(InternalPoolTest, SpawnsFreesAndSpawnsTheSameObjectsAgainGrowingOnlyWhenAllAreInUse) {
    InternalPool<Bubble> pool(Template(), bubbles, 2, &container);
    Bubble* a = pool.Spawn();
    Bubble* b = pool.Spawn();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_EQ(pool.Size(), 2);

    Bubble* c = pool.Spawn(); // every object in use: exactly one more
    EXPECT_EQ(pool.Size(), 3);

    pool.Despawn(a);
    EXPECT_EQ(pool.Spawn(), a); // the first free record in list order

    // Comparing sets leaves the order of reuse open but still catches an object handed out twice,
    // as the set would then hold fewer than three. The size check afterwards shows that the
    // fifteen spawns made nothing new.
    for (int round = 0; round < 5; ++round) {
        pool.Despawn(a);
        pool.Despawn(b);
        pool.Despawn(c);
        std::set<Bubble*> spawned{pool.Spawn(), pool.Spawn(), pool.Spawn()};
        EXPECT_EQ(spawned, (std::set<Bubble*>{a, b, c}));
    }
    EXPECT_EQ(pool.Size(), 3);
}

TEST_F(InternalPoolTest, DespawnPutsTheObjectBackUnderTheContainerWhereItStands) {
    // The container stands away from the origin, so a despawn that moved the object to it could
    // not pass for one that leaves the object at (1, 2, 3).
    bubbles.transform().SetPosition({10.0f, 0.0f, 0.0f});
    SceneObject& elsewhere = world.CreateObject("Elsewhere");
    InternalPool<Bubble> pool(Template(), bubbles, 1, &container);
    Bubble* bubble = pool.Spawn();
    bubble->gameObject().SetParent(&elsewhere);
    bubble->transform().SetPosition({1.0f, 2.0f, 3.0f});

    pool.Despawn(bubble);

    EXPECT_EQ(bubble->gameObject().parent(), &bubbles);
    EXPECT_EQ(bubble->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_FALSE(pool.pooledObjects()[0].isUsed);
}

TEST_F(InternalPoolTest, DespawnIgnoresWhatIsNotItsOwn) {
    SceneObject& otherContainer = world.CreateObject("Other");
    InternalPool<Bubble> pool(Template(), bubbles, 1, &container);
    // Both pools share one template, so their objects differ only in which pool lists them.
    InternalPool<Bubble> other(Template(), otherContainer, 1, &container);
    Bubble* foreign = other.Spawn();
    Bubble* own = pool.Spawn();

    pool.Despawn(foreign);
    pool.Despawn(nullptr);

    EXPECT_TRUE(foreign->gameObject().activeSelf());
    EXPECT_EQ(foreign->gameObject().parent(), &otherContainer);
    EXPECT_TRUE(pool.pooledObjects()[0].isUsed);
    EXPECT_EQ(pool.Size(), 1);
    Bubble* next = pool.Spawn(); // `own` is still taken: a new one
    EXPECT_NE(next, own);
    EXPECT_EQ(pool.Size(), 2);
}

TEST_F(InternalPoolTest, AnObjectDestroyedElsewhereIsDroppedInsteadOfMakingThePoolGrow) {
    InternalPool<Bubble> pool(Template(), bubbles, 2, &container);
    SceneObject& doomed = pool.pooledObjects()[0].sceneObject->gameObject();
    Bubble* survivor = pool.pooledObjects()[1].sceneObject.Get();
    world.Destroy(doomed);
    // Completes the destruction, so the first record's reference is empty before the first Spawn.
    world.Step();

    Platform::Engine::LogCapture log;
    for (int round = 0; round < 10; ++round) {
        Bubble* spawned = pool.Spawn();
        EXPECT_EQ(spawned, survivor);
        pool.Despawn(spawned);
    }
    EXPECT_EQ(pool.Size(), 1);
    // One warning over ten rounds: the dead record is dropped once, and later spawns find nothing
    // more to report.
    EXPECT_EQ(log.Count(Platform::Engine::LogType::Warning), 1u);

    // A borrowed object destroyed while in use: its record goes, and a new object takes its place.
    Platform::Engine::Ref<Bubble> taken = pool.Spawn();
    world.Destroy(taken->gameObject());
    world.Step();
    ASSERT_FALSE(taken);
    Bubble* replacement = pool.Spawn();
    ASSERT_NE(replacement, nullptr);
    // The pool's one record is a live object (made anew: its address may be the freed one's).
    EXPECT_EQ(pool.pooledObjects()[0].sceneObject.Get(), replacement);
    EXPECT_TRUE(replacement->gameObject().activeSelf());
    EXPECT_EQ(pool.Size(), 1);
}

TEST_F(InternalPoolTest, InjectsWhatItAdoptsAndWhatItCreatesBeforeItWakes) {
    templateObject.SetActive(true); // copies wake as they are made
    Bubble& placed = Place(bubbles);
    InternalPool<Bubble> pool(Template(), bubbles, 2, &container);
    // Index 0 is the adopted object, so with an initial size of 2 index 1 is the one the pool
    // made.
    Bubble* created = pool.pooledObjects()[1].sceneObject.Get();

    EXPECT_EQ(placed.services, &container.Resolve<Services>());
    EXPECT_EQ(created->services, &container.Resolve<Services>());
    // Checked for the created copy only, as the placed Bubble was added to its object before the
    // pool existed.
    EXPECT_TRUE(created->injectedWhenAwoken);
    EXPECT_EQ(created->injections, 1);
    EXPECT_FALSE(created->gameObject().activeSelf());

    SceneObject& plain = world.CreateObject("Plain");
    InternalPool<Bubble> withoutInjector(Template(), plain, 1, nullptr);
    // Without a container the pool still spawns, and the copy keeps the null services that
    // Bubble's copy constructor gives it.
    EXPECT_EQ(withoutInjector.Spawn()->services, nullptr);
}

TEST_F(InternalPoolTest, DisposeDestroysEveryObjectAndThePoolStaysUsable) {
    InternalPool<Bubble> pool(Template(), bubbles, 3, &container);
    pool.Spawn();
    // Held as Refs because they can still be asked about their object after it is gone, which a
    // raw pointer cannot.
    std::vector<Platform::Engine::Ref<Bubble>> before;
    for (const auto& record : pool.pooledObjects()) before.push_back(record.sceneObject);

    pool.Dispose();
    // Possible only before the step: the objects still exist here and are already inactive.
    for (const auto& ref : before) EXPECT_FALSE(ref->gameObject().activeSelf());
    world.Step();

    for (const auto& ref : before) EXPECT_FALSE(ref);
    EXPECT_EQ(pool.Size(), 0);
    Bubble* fresh = pool.Spawn();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pool.Size(), 1);
    EXPECT_EQ(fresh->gameObject().parent(), &bubbles);
}

} // namespace
