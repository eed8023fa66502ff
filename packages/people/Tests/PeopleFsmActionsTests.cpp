// The module's state-machine actions, each in a graph of its own over a real person.

#include "packages/people/Tests/PeopleTestWorld.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <string>

namespace {

using namespace Tamsel::People;
using namespace Tamsel::People::Testing;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

// The action runs as the machine starts; the events it may cause lead to "Done".
std::string GraphWith(const std::string& action) {
    // The action's JSON is spliced in as the whole "actions" value, so it must be one complete
    // object. "Act" has no "next", so a person found in "Done" got there through one of the four
    // events.
    return R"({
  "variables": {"PeopleId": "int", "Note": "string"},
  "start": "Act",
  "states": {
    "Act": {"actions": )" +
           action + R"(,
            "on": {"NAVIGATION_COMPLETED": "Done", "PING": "Done", "WAVED": "Done", "SAT": "Done"}},
    "Done": {}
  }
})";
}

// One row of the table: an action, an optional preparation, the time it needs and what must hold
// afterwards.
struct Case {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores, as gtest demands.
    const char* name;
    std::string action;
    // Before the machine starts (the person is in the world).
    std::function<void(PeopleController&)> before;
    // Frames after the start, for what comes later.
    int frames;
    // Gets the world too, though the checks below need only the person.
    std::function<void(PeopleTestWorld&, PeopleController&)> check;
};

class PeopleFsmActionsTest : public ::testing::TestWithParam<Case> {};

// The same heading as the quaternion [0, 0.7071068, 0, 0.7071068] in the graphs: a quarter turn
// about y, as sin 45° = cos 45° = 0.7071068.
const glm::quat FacingX = PeopleNavigationSubController::LookRotation({1.0f, 0.0f, 0.0f});

const Case Cases[] = {
    {"MoveToPoint",
     R"({"action": "PeopleMoveToPoint", "peopleId": "$PeopleId", "worldPoint": [3, 0, 0],
         "hasToChangeSpeed": true, "speed": 4})",
     nullptr, 0,
     [](PeopleTestWorld&, PeopleController& p) {
         // The view's default speed is 2, so 4 can only come from the action's "speed".
         EXPECT_EQ(p.BaseView()->Speed(), 4.0f);
         EXPECT_TRUE(p.BaseView()->IsMoving());
         EXPECT_EQ(p.Navigation()->FinalPoint(), glm::vec3(3, 0, 0));
         EXPECT_FALSE(p.Navigation()->HasToLookInDirection());
     }},
    {"MoveToPointAndLook",
     R"({"action": "PeopleMoveToPoint", "peopleId": "$PeopleId", "worldPoint": [3, 0, 0], "hasToLook": true,
         "rotation": [0, 0.7071068, 0, 0.7071068]})",
     nullptr, 0,
     [](PeopleTestWorld&, PeopleController& p) {
         // This graph leaves out "hasToChangeSpeed", so the default speed of 2 has to survive.
         EXPECT_EQ(p.BaseView()->Speed(), 2.0f);
         EXPECT_TRUE(p.Navigation()->HasToLookInDirection());
         // Compared by angle with a tolerance, because the graph's components are rounded to seven
         // digits.
         EXPECT_LT(PeopleNavigationSubController::AngleBetween(p.Navigation()->FinalRotation(), FacingX), 0.01f);
     }},
    {"Rotate", R"({"action": "PeopleRotate", "peopleId": "$PeopleId", "rotation": [0, 0.7071068, 0, 0.7071068]})",
     nullptr, 40,
     [](PeopleTestWorld&, PeopleController& p) {
         // The turn is spread over frames, hence the 40 in this row: at the default 180 degrees
         // per second a quarter turn takes 90 / 180 = 0.5 seconds.
         EXPECT_EQ(PeopleTestWorld::State(p), "Done");
         EXPECT_LT(PeopleNavigationSubController::AngleBetween(p.BaseView()->Rotation(), FacingX), 0.01f);
     }},
    {"StopMoving", R"({"action": "PeopleStopMoving", "peopleId": "$PeopleId"})",
     [](PeopleController& p) {
         // The person has to be walking already, or the check that it no longer moves would pass
         // without the action doing anything.
         p.Navigation()->MoveTo({3, 0, 0});
     },
     0, [](PeopleTestWorld&, PeopleController& p) { EXPECT_FALSE(p.BaseView()->IsMoving()); }},
    {"SendEvent", R"({"action": "PeopleSendEvent", "peopleId": "$PeopleId", "eventName": "PING"})", nullptr, 0,
     [](PeopleTestWorld&, PeopleController& p) { EXPECT_EQ(PeopleTestWorld::State(p), "Done"); }},
    {"SendStringData",
     R"({"action": "PeopleSendStringData", "peopleId": "$PeopleId", "variableName": "Note", "variableValue": "hi"})",
     nullptr, 0, [](PeopleTestWorld&, PeopleController& p) { EXPECT_EQ(p.Fsm()->GetString("Note"), "hi"); }},
    {"TriggerAnimation",
     R"({"action": "PeopleTriggerAnimation", "peopleId": "$PeopleId", "triggerName": "Wave",
         "onAnimationFinishedEvent": "WAVED"})",
     nullptr, 0,
     [](PeopleTestWorld&, PeopleController& p) {
         EXPECT_TRUE(p.BaseView()->Animator()->IsTriggerSet("Wave"));
         // Setting the trigger must not send the event yet; it is due only when the animation
         // ends.
         EXPECT_EQ(PeopleTestWorld::State(p), "Act");
         // Plays the part of the informer on the animator's states. The cast is needed because
         // IPeopleView does not have this notice, which the view passes on to its animation
         // listener.
         dynamic_cast<PeopleDefaultView*>(p.BaseView())->OnAnimationFinished();
         EXPECT_EQ(PeopleTestWorld::State(p), "Done");
     }},
    {"ChangeAnimationState",
     R"({"action": "PeopleChangeAnimationState", "peopleId": "$PeopleId", "parameterName": "Sit",
         "parameterValue": true, "onAnimationFinishedEvent": "SAT"})",
     nullptr, 0,
     [](PeopleTestWorld&, PeopleController& p) {
         // A bool parameter is set here rather than a trigger, but the finish event takes the same
         // way through the view.
         EXPECT_TRUE(p.BaseView()->Animator()->GetBool("Sit"));
         dynamic_cast<PeopleDefaultView*>(p.BaseView())->OnAnimationFinished();
         EXPECT_EQ(PeopleTestWorld::State(p), "Done");
     }},
};

INSTANTIATE_TEST_SUITE_P(Actions, PeopleFsmActionsTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Runs each row in a fresh world: the person is spawned, prepared and stepped once so that its
// machine starts, then given the row's extra frames. With 0 frames the check sees the state right
// after that first step.
TEST_P(PeopleFsmActionsTest, ActsOnThePersonOfItsId) {
    const Case& c = GetParam();
    PeopleTestWorld people(GraphWith(c.action));
    // A graph that failed to load stops the test here, with its error text, before a person is
    // spawned on it.
    ASSERT_EQ(people.pool.graphError, "");
    PeopleController& person = people.Spawned();
    if (c.before) c.before(person);
    people.world.Step();
    people.world.Run(c.frames);
    c.check(people, person);
}

TEST(PeopleFsmActionsLifeTest, DespawnLetsThePersonGoAndAMissingPersonIsLoggedAndFinishes) {
    PeopleTestWorld people(GraphWith(R"({"action": "PeopleDespawn", "peopleId": "$PeopleId"})"));
    PeopleController& person = people.Spawned();
    // Copied now, because the step despawns the person and the reference must not be used after
    // it.
    const int id = person.Id();
    people.world.Step();
    EXPECT_EQ(people.people->Find(id), nullptr);

    // The only person spawned here does not have id 99. "next" is followed once the action
    // finishes, so reaching "Done" shows that a missing person does not leave the machine stuck in
    // "Act".
    PeopleTestWorld missing(R"({
      "variables": {"PeopleId": "int"},
      "states": {"Act": {"actions": {"action": "PeopleSendEvent", "peopleId": 99, "eventName": "PING"}, "next": "Done"},
                 "Done": {}}
    })");
    PeopleController& other = missing.Spawned();
    // Capturing starts after the spawn, so the error found below was logged during the step.
    LogCapture log;
    missing.world.Step();
    EXPECT_TRUE(log.Contains("Unable to find people with id 99. Action PeopleSendEvent wont execute.", LogType::Error));
    EXPECT_EQ(PeopleTestWorld::State(other), "Done");
}

} // namespace
