#include "Platform/Engine/Animator.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/StateMachineBehaviour.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Platform::Engine;

// Writes "enter X", "exit X" as states change.
class Tracer final : public StateMachineBehaviour {
public:
    explicit Tracer(std::vector<std::string>& log) : log(&log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { log->push_back("enter " + info.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { log->push_back("exit " + info.name); }

private:
    std::vector<std::string>* log;
};

// A door: closed by default; "open" is played, or reached by the trigger "Knock"; the one-second
// "slam" goes back to "closed" on its own; the bool "isOpen" false closes an open door.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        animator.AddState("closed");
        animator.AddState("open");
        animator.AddState("slam", 1.0f, "closed");
        animator.AddTransition("closed", "open", "Knock");
        animator.AddTransition("open", "closed", "isOpen", false);
        auto tracer = std::make_shared<Tracer>(log);
        for (const char* s : {"closed", "open", "slam"}) animator.AddBehaviour(s, tracer);
    }

    std::string State() const { return animator.GetCurrentAnimatorStateInfo().name; }

    World world;
    SceneObject& door = world.CreateObject("Door");
    Animator& animator = door.AddComponent<Animator>();
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, ChangesTakeEffectAtTheUpdateAndBehavioursHearExitBeforeEnter) {
    animator.Play("open");
    EXPECT_EQ(State(), ""); // nothing yet: only asked
    world.Step();
    EXPECT_EQ(State(), "open");
    EXPECT_EQ(log, (std::vector<std::string>{"enter open"}));

    animator.SetBool("isOpen", false);
    world.Step();
    EXPECT_EQ(State(), "closed");
    animator.SetTrigger("Knock");
    EXPECT_TRUE(animator.IsTriggerSet("Knock"));
    world.Step();
    EXPECT_EQ(State(), "open");
    EXPECT_FALSE(animator.IsTriggerSet("Knock")); // consumed by the transition
    EXPECT_EQ(log, (std::vector<std::string>{"enter open", "exit open", "enter closed", "exit closed", "enter open"}));
}

// Counts the updates of the states it is placed on.
class UpdateCounter final : public StateMachineBehaviour {
public:
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    int updates = 0;
};

// Frames where nothing holds are followed by what the game changes later, each taken at the next update.
TEST_F(AnimatorTest, AnUpdateSeesWhatChangedAfterFramesWhereNoTransitionHeld) {
    animator.Play("open");
    animator.SetBool("isOpen", true);
    world.Run(5);
    EXPECT_EQ(State(), "open");

    auto counter = std::make_shared<UpdateCounter>();
    animator.AddBehaviour("open", counter); // placed on the state it is in
    animator.AddTransition("open", "slam", "Slam");
    world.Run(2);
    EXPECT_EQ(counter->updates, 2);
    animator.SetTrigger("Slam");
    world.Step();
    EXPECT_EQ(State(), "slam");
    world.Run(61);
    EXPECT_EQ(State(), "closed");

    animator.SetTrigger("Knock");
    world.Step();
    EXPECT_EQ(State(), "open");
    world.Run(3);
    animator.SetBool("isOpen", false);
    world.Step();
    EXPECT_EQ(State(), "closed");
    animator.AddParameter("isShut", true);
    animator.AddTransition("closed", "slam", "isShut");
    world.Step();
    EXPECT_EQ(State(), "slam"); // the parameter's default holds
}

TEST_F(AnimatorTest, ATimedStateMovesOnToItsNextStateAtTheEndOfItsClip) {
    world.Step();
    animator.Play("slam");
    world.Step();
    EXPECT_EQ(State(), "slam");
    world.Run(30);
    EXPECT_EQ(State(), "slam");
    EXPECT_GT(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    world.Run(31);
    EXPECT_EQ(State(), "closed");

    animator.SetSpeed(0.0f); // a stopped animator does not move on
    animator.Play("slam");
    world.Run(120);
    EXPECT_EQ(State(), "slam");
}

TEST_F(AnimatorTest, RecordsWhatItIsToldAndWarnsAboutAStateItDoesNotHave) {
    LogCapture capture;
    animator.Play("ajar");
    animator.SetTrigger("Knock");
    animator.ResetTrigger("Knock");
    animator.SetBool("isOpen", true);
    animator.SetFloat("walk_speed", 2.5f);
    animator.SetInteger("count", 3);
    EXPECT_EQ(animator.recordedCalls(),
              (std::vector<std::string>{"Play ajar", "SetTrigger Knock", "ResetTrigger Knock", "SetBool isOpen true",
                                        "SetFloat walk_speed 2.5", "SetInteger count 3"}));
    EXPECT_TRUE(capture.Contains("state ajar could not be found", LogType::Warning));
    EXPECT_EQ(animator.GetFloat("walk_speed"), 2.5f);
    EXPECT_EQ(animator.GetInteger("count"), 3);
    world.Step();
    EXPECT_EQ(State(), "closed"); // the unknown state changed nothing

    // A long play keeps only the latest calls.
    for (std::size_t i = 0; i < 3 * Animator::maxRecordedCalls; ++i) animator.SetInteger("count", static_cast<int>(i));
    EXPECT_LE(animator.recordedCalls().size(), Animator::maxRecordedCalls);
    EXPECT_EQ(animator.recordedCalls().back(),
              "SetInteger count " + std::to_string(3 * Animator::maxRecordedCalls - 1));
}

TEST_F(AnimatorTest, DisablingForgetsTheStateAndACopyStartsFromItsDefault) {
    animator.Play("open");
    animator.SetBool("isOpen", true);
    world.Step();
    door.SetActive(false);
    door.SetActive(true);
    EXPECT_FALSE(animator.GetBool("isOpen"));
    world.Step();
    EXPECT_EQ(State(), "closed");
    EXPECT_EQ(log.back(), "enter closed"); // the forgotten state reported no exit
    EXPECT_EQ(std::count(log.begin(), log.end(), "exit open"), 0);

    animator.Play("open");
    world.Step();
    SceneObject& copy = world.Instantiate(door);
    Animator* cloned = copy.GetComponent<Animator>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_TRUE(cloned->recordedCalls().empty());
    world.Step();
    EXPECT_EQ(cloned->GetCurrentAnimatorStateInfo().name, "closed");
    cloned->SetTrigger("Knock");
    world.Step();
    EXPECT_EQ(cloned->GetCurrentAnimatorStateInfo().name, "open"); // the graph and behaviours came along
    EXPECT_EQ(log.back(), "enter open");
}

} // namespace
