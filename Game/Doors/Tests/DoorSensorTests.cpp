/*
 * Checks the door sensor together with a real DoorView and Animator, reading the outcome from the
 * animator's recorded calls. Some tests move walkers through the world's step so that trigger
 * events arrive by themselves; others call the sensor's handlers directly. Calls() empties the
 * record as it reads, so each expectation covers only what happened since the previous read.
 */
#include "Game/Doors/DoorSensor.h"
#include "Game/Doors/DoorView.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Doors;
using Platform::Engine::Animator;
using Platform::Engine::BoxCollider;
using Platform::Engine::SceneObject;
using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// A door at the origin whose sensor is its 1-unit trigger box, and walkers that step in and out of it.
class DoorTest : public ::testing::Test {
protected:
    // Declared first because the door and its animator are made from it, and members are
    // initialized in order of declaration.
    Platform::Engine::World world;
    SceneObject& door = world.CreateObject("Door");
    Animator& animator = door.AddComponent<Animator>();
    DoorSensor* sensor = nullptr;

    void SetUp() override {
        animator.AddState(DoorView::CLOSE_ANIM);
        animator.AddState(DoorView::OPEN_ANIM);
        door.AddComponent<DoorView>();
        door.AddComponent<BoxCollider>().isTrigger = true;
        // Added last: the sensor looks up the view and the box as it wakes and plays "close" at
        // once, so the parts and the animator's states must already be there.
        sensor = &door.AddComponent<DoorSensor>();
    }

    BoxCollider& Walker(const std::string& name) {
        SceneObject& walker = world.CreateObject(name);
        walker.transform().localPosition = {10.0f, 0.0f, 0.0f};
        walker.AddComponent<Platform::Engine::Rigidbody>();
        return walker.AddComponent<BoxCollider>();
    }
    void Place(BoxCollider& walker, bool inside) {
        // At 0.2 the walker overlaps the box around the origin, at 10 it is well clear.
        walker.transform().localPosition = {inside ? 0.2f : 10.0f, 0.0f, 0.0f};
        world.Step();
    }
    Strings Calls() {
        Strings calls = animator.recordedCalls();
        animator.ClearRecordedCalls();
        return calls;
    }
};

TEST_F(DoorTest, ItFindsItsPartsAndClosesWhenMade) {
    EXPECT_EQ(sensor->doorView.Get(), door.GetComponent<DoorView>());
    EXPECT_EQ(sensor->boxCollider.Get(), door.GetComponent<BoxCollider>());
    EXPECT_THAT(Calls(), ElementsAre("Play close"));
}

TEST_F(DoorTest, ItStaysOpenUntilTheLastCharacterHasLeft) {
    BoxCollider& first = Walker("First");
    BoxCollider& second = Walker("Second");
    world.Step();
    // Discards the "Play close" from the sensor's creation.
    Calls();

    Place(first, true);
    Place(second, true);
    EXPECT_EQ(sensor->ActivatorCount(), 2);
    Place(first, false);
    // Two enters and one exit with the second walker still inside: Refresh plays "open" at each
    // change, even on a door already open.
    EXPECT_THAT(Calls(), ElementsAre("Play open", "Play open", "Play open"));
    Place(second, false);
    EXPECT_THAT(Calls(), ElementsAre("Play close"));
    EXPECT_EQ(sensor->ActivatorCount(), 0);
}

TEST_F(DoorTest, ACharacterCountsOnceAndOneNeverInsideChangesNothing) {
    BoxCollider& walker = Walker("Walker");
    BoxCollider& stranger = Walker("Stranger");
    Calls();
    sensor->OnCharacterEnter(walker);
    sensor->OnCharacterEnter(walker);
    EXPECT_EQ(sensor->ActivatorCount(), 1);
    sensor->OnCharacterExit(stranger);
    // The repeated enter and the stranger's exit both return before Refresh, leaving one call.
    EXPECT_THAT(Calls(), ElementsAre("Play open"));
    sensor->OnCharacterExit(walker);
    EXPECT_THAT(Calls(), ElementsAre("Play close"));
}

TEST_F(DoorTest, DisposeForgetsWhoIsInsideWithoutMovingTheDoor) {
    BoxCollider& walker = Walker("Walker");
    sensor->OnCharacterEnter(walker);
    Calls();
    sensor->Dispose();
    EXPECT_EQ(sensor->ActivatorCount(), 0);
    EXPECT_TRUE(Calls().empty());

    // A fresh box, since the one from SetUp is already a trigger.
    BoxCollider& box = door.AddComponent<BoxCollider>();
    sensor->OnColliderChange(box);
    EXPECT_TRUE(box.isTrigger);
}

} // namespace
