// People walking for real: default views on a small grid, the walk module and the path finder, frame by frame.

#include "packages/people/Tests/PeopleTestWorld.h"
#include "Platform/Engine/Log.h"
#include "Platform/PathFinding/Tests/TestPathFinder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using namespace Tamsel::People;
using namespace Tamsel::People::Testing;

// An open floor of 8 by 3 cells of one unit.
const char* const Floor = "grid 1\norigin 0 0 0\ncell_size 1\nrows\n"
                          "........\n"
                          "........\n"
                          "........\n";

// Waits for the walk's end; a person whose "Stay" runs out despawns itself; "LEAVE" from outside does too.
const char* const Graph = R"({
  "variables": {"PeopleId": "int", "Stay": {"type": "float", "value": 1000}},
  "start": "Idle",
  "states": {
    "Idle": {"actions": {"action": "Wait", "seconds": "$Stay"}, "next": "Leave",
             "on": {"NAVIGATION_COMPLETED": "Arrived", "LEAVE": "Leave"}},
    "Arrived": {},
    "Leave": {"actions": {"action": "PeopleDespawn", "peopleId": "$PeopleId"}}
  }
})";

class PeopleWalkTest : public ::testing::Test {
protected:
    PeopleWalkTest() { EXPECT_EQ(people.pool.graphError, ""); }

    PeopleTestWorld people{Graph};
    Platform::PathFinding::Testing::TestPathFinder grid{people.world, Floor};
};

TEST_F(PeopleWalkTest, APersonWalksAtItsSpeedThenTurnsAndOnlyThenItsMachineHearsTheEnd) {
    PeopleController& person = people.Spawned({0.5f, 0.0f, 0.5f});
    people.world.Step(); // the machine enters its start state
    const glm::vec3 b(4.5f, 0.0f, 0.5f);
    const glm::quat facingBack = PeopleNavigationSubController::LookRotation({0.0f, 0.0f, -1.0f});
    const double start = people.world.time().time();
    person.Navigation()->MoveTo(b, facingBack);

    ASSERT_TRUE(people.world.RunUntil([&] { return glm::distance(person.BaseView()->Position(), b) < 1e-4f; }, 600));
    const double walked = people.world.time().time() - start;
    // 4 units at 2 units/s, give or take the frame the path takes to come and the frame the walk ends in.
    EXPECT_NEAR(walked, 2.0, 3.0 / 60.0);
    EXPECT_EQ(PeopleTestWorld::State(person), "Idle");

    ASSERT_TRUE(people.world.RunUntil([&] { return PeopleTestWorld::State(person) == "Arrived"; }, 600));
    // Facing +x after the walk, a quarter turn to face -z at 180 degrees/s.
    EXPECT_NEAR(people.world.time().time() - start - walked, 0.5, 3.0 / 60.0);
    EXPECT_LT(PeopleNavigationSubController::AngleBetween(person.BaseView()->Rotation(), facingBack), 0.01f);
    EXPECT_FALSE(person.BaseView()->IsMoving());
}

TEST_F(PeopleWalkTest, AStoppedWalkEndsWhereThePersonStandsAndATeleportPlacesItAtOnce) {
    PeopleController& person = people.Spawned({0.5f, 0.0f, 0.5f});
    people.world.Step();
    person.Navigation()->MoveTo({6.5f, 0.0f, 0.5f});
    people.world.Run(30);
    person.Navigation()->Stop();
    const glm::vec3 stopped = person.BaseView()->Position();
    EXPECT_GT(stopped.x, 1.0f);
    people.world.Run(300);
    EXPECT_EQ(person.BaseView()->Position(), stopped);
    EXPECT_EQ(PeopleTestWorld::State(person), "Idle"); // no end is told for a stopped walk
    EXPECT_FALSE(person.BaseView()->IsMoving());

    const glm::quat facingX = PeopleNavigationSubController::LookRotation({1.0f, 0.0f, 0.0f});
    person.Navigation()->Teleport({2.5f, 0.0f, 2.5f}, facingX);
    EXPECT_EQ(person.BaseView()->Position(), glm::vec3(2.5f, 0.0f, 2.5f));
    EXPECT_LT(PeopleNavigationSubController::AngleBetween(person.BaseView()->Rotation(), facingX), 0.01f);
}

TEST_F(PeopleWalkTest, APersonThatDespawnsItselfFromItsTickLeavesTheOthersTicking) {
    PeopleController& first = people.Spawned();
    PeopleController& leaving = people.Spawned();
    PeopleController& last = people.Spawned();
    people.world.Step();
    leaving.Fsm()->SetFloat("Stay", 0.05f);
    const int leavingId = leaving.Id();
    Platform::Engine::SceneObject& leavingBody = leaving.BaseView()->Transform().gameObject();
    Platform::Engine::SceneObject& firstBody = first.BaseView()->Transform().gameObject();
    people.world.Run(6);
    EXPECT_EQ(people.people->Find(leavingId), nullptr);
    EXPECT_EQ(people.people->Find(first.Id()), &first);
    EXPECT_EQ(people.people->Find(last.Id()), &last);
    EXPECT_EQ(PeopleTestWorld::State(last), "Idle");

    // From outside, through an event: gone once the event has been handled.
    const int firstId = first.Id();
    first.SendEvent("LEAVE");
    EXPECT_EQ(people.people->Find(firstId), nullptr);
    people.world.Run(2);
    EXPECT_EQ(people.people->Find(last.Id()), &last);
    // Their views are back in the pool.
    EXPECT_FALSE(leavingBody.activeSelf());
    EXPECT_FALSE(firstBody.activeSelf());
    EXPECT_EQ(leavingBody.parent(), people.pool.holder);
}

TEST_F(PeopleWalkTest, AViewBackFromItsPoolWalksForItsNextPerson) {
    PeopleController& person = people.Spawned({0.5f, 0.0f, 0.5f});
    IPeopleView* view = person.BaseView();
    people.people->Despawn(person.Id());
    PeopleController& next = people.Spawned({0.5f, 0.0f, 1.5f});
    ASSERT_EQ(next.BaseView(), view);
    people.world.Step();
    next.Navigation()->MoveTo({3.5f, 0.0f, 1.5f});
    ASSERT_TRUE(people.world.RunUntil([&] { return PeopleTestWorld::State(next) == "Arrived"; }, 600));
    EXPECT_LT(glm::distance(view->Position(), glm::vec3(3.5f, 0.0f, 1.5f)), 1e-4f);
}

} // namespace
