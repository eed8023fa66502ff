/*
 * Checks trigger contacts, scene queries, collider bounds and the copying of a renderer's
 * material. Box() builds an object with a ContactProbe, a BoxCollider and, for a mover, a
 * Rigidbody. The tests move transforms, step the world and read with Take() what the probes wrote
 * to the shared journal. Contacts are found during a step, so a changed position shows only after
 * the next one, while a collider that is disabled or destroyed ends its contacts at once.
 */
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/LayerMask.h"
#include "Platform/Engine/PhysicsScene.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::Engine;

// Writes "enter other" and "exit other" for each contact its object hears of.
class ContactProbe : public ClonableComponent<ContactProbe> {
public:
    // The journal is borrowed and has to outlive the component.
    explicit ContactProbe(std::vector<std::string>* journal) : journal(journal) {}
    std::vector<std::string>* journal;

protected:
    // The receiver's name comes first, so one contact gives two lines, one from each side.
    void OnTriggerEnter(Collider& other) override { journal->push_back(name() + " enter " + other.name()); }
    void OnTriggerExit(Collider& other) override { journal->push_back(name() + " exit " + other.name()); }
};

// Boxes with a probe each, in a world of their own.
struct ContactFloor {
    BoxCollider& Box(const std::string& name, glm::vec3 position, bool trigger, bool moving = false) {
        SceneObject& object = world.CreateObject(name);
        object.transform().localPosition = position;
        object.AddComponent<ContactProbe>(&journal);
        // The body is what makes a box a mover; a box without one counts as still, even when its
        // transform is changed.
        if (moving) object.AddComponent<Rigidbody>();
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.isTrigger = trigger;
        return box;
    }
    // Empties the journal as it reads, so each check sees only what was told since the last
    // Take().
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Declared before the world so that it is destroyed after it: the probes hold a pointer to it
    // for as long as the world lives.
    std::vector<std::string> journal;
    World world;
};

// TEST_F needs a gtest fixture, while a plain ContactFloor can also be built afresh inside a loop.
class PhysicsTest : public ::testing::Test, public ContactFloor {};

TEST_F(PhysicsTest, AMovingBodyEntersAndLeavesATriggerOnceEach) {
    Box("area", {0, 0, 0}, true);
    BoxCollider& walker = Box("walker", {5, 0, 0}, false, true);
    world.Step();
    EXPECT_TRUE(Take().empty());

    // Boxes are one unit wide by default, so the walker spans 0 to 1 on x and overlaps the area,
    // which spans -0.5 to 0.5.
    walker.transform().localPosition = {0.5f, 0, 0};
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"walker enter area", "area enter walker"}));
    // Standing, or moving inside, tells nothing more.
    world.Step();
    walker.transform().localPosition = {0.25f, 0, 0};
    world.Step();
    EXPECT_TRUE(Take().empty());

    walker.transform().localPosition = {3, 0, 0};
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"walker exit area", "area exit walker"}));
}

// The still areas stand in a grid of cells: a walker finds every area its box touches, whichever cells the two
// span, at a cell's edge, outside the grid or over its far side, as one look at every area would.
TEST_F(PhysicsTest, AWalkerTouchesTheStillAreasItsBoxMeetsWhereverItStandsOnTheirGrid) {
    std::vector<BoxCollider*> areas;
    // Rooms stand 3 apart, from x = 0 to x = 21, each reaching half a unit to both sides.
    for (int i = 0; i < 8; ++i) areas.push_back(&Box("room" + std::to_string(i), {i * 3.0f, 0, 0}, true));
    // A corridor over many cells.
    BoxCollider& corridor = Box("corridor", {10.5f, 0, 4}, true);
    // Spans x from -1.5 to 22.5 and z from 3 to 5, alongside the whole row of rooms.
    corridor.size = {24, 1, 2};
    areas.push_back(&corridor);
    BoxCollider& walker = Box("walker", {100, 0, 0}, false, true);
    walker.size = {0.5f, 1, 0.5f};
    // The walker reaches 0.25 to each side. At x = 0.75 its face lies exactly on the first room's
    // at 0.5, at z = 2.8 it just reaches into the corridor, and at y = 9 it is above everything.
    const std::vector<glm::vec3> places = {{-5, 0, 0},    {-0.7f, 0, 0}, {0, 0, 0},        {0.75f, 0, 0},
                                           {1.5f, 0, 0},  {2.25f, 0, 0}, {2.3f, 0, 0.7f},  {21, 0, 0},
                                           {21.7f, 0, 0}, {40, 0, 0},    {-1.2f, 0, 3.4f}, {10, 0, 4.9f},
                                           {22.7f, 0, 3}, {5, 0, 2.8f},  {5, 9, 0}};
    world.Step();
    for (const glm::vec3& place : places) {
        walker.transform().localPosition = place;
        world.Step();
        // Built by trying the areas one by one in the order they were made, so the comparison also
        // fixes the order of ContactsOf. Intersects decides here whether faces that only touch
        // count.
        std::vector<const Collider*> expected;
        for (const BoxCollider* area : areas)
            if (area->ComputeBounds().Intersects(walker.ComputeBounds())) expected.push_back(area);
        const std::vector<Collider*>& touching = PhysicsScene::Of(world).ContactsOf(walker);
        EXPECT_EQ(std::vector<const Collider*>(touching.begin(), touching.end()), expected)
            << place.x << " " << place.y << " " << place.z;
    }
    Take();
}

// The contacts of one pass are told mover by mover in the order they joined, each one's ends before its
// beginnings, both sides in turn: whether or not a moving trigger makes the pass take every box first.
TEST(PhysicsOrderTest, OnePassesContactsComeMoverByMoverEndsFirst) {
    for (const bool movingTrigger : {false, true}) {
        ContactFloor test;
        test.Box("A", {0, 0, 0}, true);
        test.Box("B", {10, 0, 0}, true);
        BoxCollider& w1 = test.Box("w1", {0, 0, 0}, false, true);
        BoxCollider& w2 = test.Box("w2", {10, 0, 0}, false, true);
        BoxCollider& w3 = test.Box("w3", {5, 0, 0}, false, true);
        // Stands too far away to touch anything, so it must not change what is told.
        if (movingTrigger) test.Box("far", {100, 0, 0}, true, true);
        test.world.Step();
        // Drops the beginnings of w1 with A and w2 with B; w3 touches nothing yet.
        test.Take();
        // w1 and w2 change places, so each has one end and one beginning in the same pass, and w3
        // comes to A with a beginning only.
        w1.transform().localPosition = {10.5f, 0, 0};
        w2.transform().localPosition = {0.5f, 0, 0};
        w3.transform().localPosition = {-0.5f, 0, 0};
        test.world.Step();
        EXPECT_EQ(test.Take(),
                  (std::vector<std::string>{"w1 exit A", "A exit w1", "w1 enter B", "B enter w1", "w2 exit B",
                                            "B exit w2", "w2 enter A", "A enter w2", "w3 enter A", "A enter w3"}))
            << (movingTrigger ? "with" : "without") << " a moving trigger";
    }
}

TEST_F(PhysicsTest, PairsWithoutATriggerAndStillCollidersTouchNothing) {
    Box("wall", {0, 0, 0}, false);
    BoxCollider& crate = Box("crate", {5, 0, 0}, false, true);
    // Two still triggers overlapping never hear of each other: neither moves.
    Box("zoneA", {10, 0, 0}, true);
    Box("zoneB", {10.5f, 0, 0}, true);
    // Puts the crate right inside the wall: two solid boxes overlap, but without a trigger there
    // is no contact.
    crate.transform().localPosition = {0, 0, 0};
    world.Run(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(PhysicsScene::Of(world).ContactsOf(crate).empty());
}

TEST_F(PhysicsTest, ACollidersThatGoesEndsItsContacts) {
    BoxCollider& area = Box("area", {0, 0, 0}, true);
    BoxCollider& walker = Box("walker", {0, 0, 0}, false, true);
    world.Step();
    Take();
    // The exit is told without a step, and only to the side that stays: the disabled area does not
    // hear of it.
    area.SetEnabled(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"walker exit area"}));
    // Enabling tells nothing by itself; the contact begins anew in the next step.
    area.SetEnabled(true);
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"walker enter area", "area enter walker"}));
    // The area is told at once, while the walker's name can still be read. The step after it must
    // not tell the exit again.
    world.DestroyImmediate(walker.gameObject());
    EXPECT_EQ(Take(), (std::vector<std::string>{"area exit walker"}));
    world.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, TwoMovingBodiesMeetOnceWhenOneIsATrigger) {
    BoxCollider& a = Box("a", {0, 0, 0}, true, true);
    BoxCollider& b = Box("b", {5, 0, 0}, false, true);
    world.Step();
    // The boxes now span 4 to 5 and 4.3 to 5.3. Both are movers, so the pair could be found from
    // either side, yet it is told once, from the one made first.
    a.transform().localPosition = {4.5f, 0, 0};
    b.transform().localPosition = {4.8f, 0, 0};
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a enter b", "b enter a"}));
}

TEST_F(PhysicsTest, AStillColliderMovedTakesItsPlaceAfterSyncTransforms) {
    BoxCollider& area = Box("area", {0, 0, 0}, true);
    Box("walker", {5, 0, 0}, false, true);
    world.Step();
    area.transform().localPosition = {5, 0, 0};
    // The still area keeps its old place in the scene through this step, although its transform
    // already stands on the walker.
    world.Step();
    EXPECT_TRUE(Take().empty());
    PhysicsScene::Of(world).SyncTransforms();
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"walker enter area", "area enter walker"}));
}

TEST_F(PhysicsTest, QueriesFindCollidersOfTheirLayers) {
    BoxCollider& near = Box("near", {0, 0, 5}, true);
    BoxCollider& far = Box("far", {0, 0, 10}, false);
    BoxCollider& other = Box("other", {0, 0, 2}, false);
    near.gameObject().SetLayer(LayerMask::NameToLayer("Gameplay"));
    far.gameObject().SetLayer(LayerMask::NameToLayer("Gameplay"));
    const PhysicsScene& physics = PhysicsScene::Of(world);
    // The direction has length 2 on purpose: the distances below are in world units, not in
    // multiples of it.
    const Ray forward{{0, 0, 0}, {0, 0, 2}};

    struct Case {
        std::uint32_t mask;
        float length;
        const Collider* hit;
        float distance;
    };
    const std::uint32_t gameplay = LayerMask::GetMask({"Gameplay"});
    // Distances run to the front face: the box at z = 2 is hit at 1.5, the one at z = 5 at 4.5. A
    // length of 4 therefore stops short of near, which is hit in spite of being a trigger.
    for (const Case& c : {Case{LayerMask::All, 100, &other, 1.5f}, Case{gameplay, 100, &near, 4.5f},
                          Case{gameplay, 4, nullptr, 0}, Case{LayerMask::GetMask({"UI"}), 100, nullptr, 0}}) {
        auto hit = physics.Raycast(forward, c.length, c.mask);
        ASSERT_EQ(hit.has_value(), c.hit != nullptr) << c.mask << " " << c.length;
        if (!hit) continue;
        EXPECT_EQ(hit->collider, c.hit);
        EXPECT_FLOAT_EQ(hit->distance, c.distance);
    }

    // The sphere spans z from 2.5 to 4.5 and just touches the faces of both boxes, so touching
    // counts. The result comes in the order the boxes were made: near before other.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 3.5f}, 1.0f), (std::vector<Collider*>{&near, &other}));
    EXPECT_EQ(physics.OverlapSphere({0, 0, 3.5f}, 1.0f, gameplay), (std::vector<Collider*>{&near}));
    EXPECT_TRUE(physics.OverlapSphere({3, 0, 0}, 1.0f).empty());
}

TEST_F(PhysicsTest, ABoxFollowsItsObjectsScaleAndTurn) {
    SceneObject& object = world.CreateObject("box");
    object.transform().localPosition = {1, 0, 0};
    object.transform().localScale = {2, 1, 1};
    object.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.size = {1, 1, 3};
    const Bounds bounds = box.ComputeBounds();
    // Scale makes the box 2 by 1 by 3, and the quarter turn about y swaps x and z, which gives 3
    // by 1 by 2.
    EXPECT_NEAR(bounds.size().x, 3.0f, 1e-5f);
    EXPECT_NEAR(bounds.size().z, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.center().x, 1.0f, 1e-5f);
}

TEST(RendererTest, ItsOwnMaterialIsACopyAndTheSharedOneIsTheAsset) {
    World world;
    auto wall = std::make_shared<Material>("Wall");
    Renderer& a = world.CreateObject("a").AddComponent<Renderer>(wall);
    Renderer& b = world.CreateObject("b").AddComponent<Renderer>(wall);
    // The first call to material() makes the copy and puts it into sharedMaterial, so the value
    // set here is found there and not in the asset.
    a.material()->SetFloat("_Fill", 0.5f);
    EXPECT_EQ(a.material()->name(), "Wall (Instance)");
    // Asking again gives the same copy, not one more.
    EXPECT_EQ(a.material(), a.material());
    EXPECT_FLOAT_EQ(a.sharedMaterial->GetFloat("_Fill"), 0.5f);
    EXPECT_FALSE(wall->HasProperty("_Fill"));
    EXPECT_EQ(b.sharedMaterial, wall);
    // A material set afterwards is the asset again, and asking for its own copy makes a new one.
    a.sharedMaterial = wall;
    EXPECT_NE(a.material(), wall.get());
    EXPECT_FALSE(wall->HasProperty("_Fill"));
}

} // namespace
