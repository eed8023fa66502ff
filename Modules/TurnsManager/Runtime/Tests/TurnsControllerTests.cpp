/*
 * Plays whole games on a stepped World and compares the recorded calls with the expected trace.
 * The listener and both entities write to one shared Recorder, so the trace shows how their calls
 * interleave. Hooks keyed by a recorded line let a test pause, stop or delay the game from inside
 * one of its own steps. The fixture wires the controller through the container, while the test of
 * pauses builds its own world and controller for each row to compare times.
 */
#include "Modules/TaskService/Runtime/Primary/ITaskService.h"
#include "Modules/TaskService/Runtime/Primary/TaskService.h"
#include "Modules/TaskService/Runtime/Primary/TaskServiceInstaller.h"
#include "Modules/TurnsManager/Runtime/Primary/ITurnEntity.h"
#include "Modules/TurnsManager/Runtime/Primary/ITurnsEventListener.h"
#include "Modules/TurnsManager/Runtime/Primary/TurnsController.h"
#include "Modules/TurnsManager/Runtime/Primary/TurnsManagerInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/NextFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::TurnsManager;
using Platform::Routines::NextFrame;
using Platform::Routines::Routine;
using Trace = std::vector<std::string>;

// Writes every call; a hook may run at a named call ("end turn 1", "e1 turn 0", ...).
struct Recorder {
    Trace trace;
    std::map<std::string, std::function<void()>> hooks;
    // The time of a line's latest call, since a repeated line overwrites the earlier one.
    std::map<std::string, double> times;
    const Platform::Engine::World* world = nullptr;

    // The line is recorded before its hook runs, so whatever the hook causes comes later in the
    // trace. The world must be set before the first call, which already happens when an entity is
    // added to a controller.
    void Call(const std::string& line) {
        trace.push_back(line);
        times[line] = world->time().time();
        if (auto hook = hooks.find(line); hook != hooks.end()) hook->second();
    }
};

// Takes one frame for its turn.
class Entity : public ITurnEntity {
public:
    Entity(std::string name, Recorder& recorder) : name(std::move(name)), recorder(recorder) {}

    void Initialize(TurnsModel&) override { recorder.Call(name + " initialized"); }
    Routine OnTurn(int orderInTurn) override { return Turn(orderInTurn); }
    void ForceEndTurn() override {}
    void Dispose() override { recorder.Call(name + " disposed"); }

    std::string name;

private:
    // The frame between the two lines is where a test can catch an entity in the middle of its
    // turn. A routine stopped there never writes its "turn end".
    Routine Turn(int orderInTurn) {
        recorder.Call(name + " turn " + std::to_string(orderInTurn));
        co_await NextFrame{};
        recorder.Call(name + " turn end");
    }

    Recorder& recorder;
};

class Listener : public ITurnsEventListener {
public:
    explicit Listener(Recorder& recorder) : recorder(recorder) {}

    Routine OnStartGame() override { return Say("start"); }
    // The turn number counts from 0 and CurrentTurn from 1, so the second turn is written as "new
    // turn 1 current 2".
    Routine OnNewTurn(int turnNumber) override {
        return Say("new turn " + std::to_string(turnNumber) + " current " +
                   std::to_string(controller ? controller->CurrentTurn() : 0));
    }
    // The cast holds because these tests add no other kind of entity to a controller.
    Routine OnBeforeEntityTurn(ITurnEntity& entity) override {
        return Say("before " + static_cast<Entity&>(entity).name);
    }
    Routine OnAfterEntityTurn(ITurnEntity& entity) override {
        return Say("after " + static_cast<Entity&>(entity).name);
    }
    Routine OnEndTurn() override { return Say("end turn " + std::to_string(controller->CurrentTurn())); }
    Routine OnEndGame() override { return Say("end game"); }

    TurnsController* controller = nullptr;

private:
    // Takes the line by value so that the routine owns its text: the callers pass temporaries,
    // which a reference could outlive. It has no wait of its own, so the listener adds no pause to
    // a game.
    Routine Say(std::string line) {
        recorder.Call(line);
        co_return;
    }

    Recorder& recorder;
};

// The owner of a game: injected like the trial, with a runner of its own.
struct Owner {
    std::unique_ptr<TurnsController> turns;
    Tamsel::Kernel::Tasking::ITaskService* tasks = nullptr;
    // Runs while the container instantiates the owner, and the fixture's constructor reads the
    // controller right afterwards.
    void Inject(Platform::DI::DiContainer& c) {
        turns = c.Instantiate<TurnsController>();
        tasks = &c.Resolve<Tamsel::Kernel::Tasking::ITaskService>();
    }
};

class TurnsControllerTest : public ::testing::Test {
protected:
    TurnsControllerTest() {
        runnerTemplate.AddComponent<Tamsel::Kernel::Tasking::TaskService>();
        runnerTemplate.SetActive(false);
        Tamsel::Kernel::Tasking::TaskServiceInstaller(runnerTemplate).InstallBindings(container);
        TurnsManagerInstaller().InstallBindings(container);
        recorder.world = &world;
        // Comes after both installers, as injecting the owner needs the controller and the task
        // service to be bound.
        owner = container.Instantiate<Owner>();
        listener.controller = owner->turns.get();
    }

    // `hooks` are set before the game starts: its first steps run at once.
    TurnsController& Play(int turns, const std::function<void(TurnsController&)>& hooks = nullptr) {
        TurnsController& controller = *owner->turns;
        controller.Initialize(turns, listener);
        controller.AddTurnEntity(e1);
        controller.AddTurnEntity(e2);
        // Drops the "initialized" lines written by AddTurnEntity, so the traces begin at "start".
        recorder.trace.clear();
        if (hooks) hooks(controller);
        controller.PlayGame();
        return controller;
    }
    bool Ended() const { return !recorder.trace.empty() && recorder.trace.back() == "end game"; }
    void RunToEnd() {
        // The limit of 2000 frames turns a game that never ends into a failure instead of a hang.
        // A failed assertion leaves only this helper, so the calling test goes on to its own
        // checks.
        ASSERT_TRUE(world.RunUntil([this] { return Ended(); }, 2000));
    }

    Platform::Engine::World world;
    Platform::Engine::SceneObject& runnerTemplate = world.CreateObject("TaskServiceRunner");
    Platform::DI::DiContainer container;
    Recorder recorder;
    Listener listener{recorder};
    Entity e1{"e1", recorder};
    Entity e2{"e2", recorder};
    // Declared last and so destroyed first, while the listener and the entities that its
    // controller points to are still alive.
    std::unique_ptr<Owner> owner;
};

// The ten lines of a full turn, with the turn counted from 0: OneTurn(2) begins with "new turn 2
// current 3" and ends with "end turn 3".
Trace OneTurn(int turn) {
    const std::string n = std::to_string(turn);
    return {"new turn " + n + " current " + std::to_string(turn + 1),
            "before e1",
            "e1 turn 0",
            "e1 turn end",
            "after e1",
            "before e2",
            "e2 turn 1",
            "e2 turn end",
            "after e2",
            "end turn " + std::to_string(turn + 1)};
}

TEST_F(TurnsControllerTest, FourTurnsOfTwoEntitiesCallEveryStepInOrder) {
    Play(4);
    RunToEnd();
    // Four turns of ten lines between "start" and "end game" make 42 lines.
    Trace expected{"start"};
    for (int turn = 0; turn < 4; ++turn) {
        Trace one = OneTurn(turn);
        expected.insert(expected.end(), one.begin(), one.end());
    }
    expected.push_back("end game");
    EXPECT_EQ(recorder.trace, expected);
    EXPECT_EQ(owner->turns->LeftTurns(), 0);
}

// With no turns left the loop in Turns is never entered, yet Game still tells the listener of the
// start and the end.
TEST_F(TurnsControllerTest, AGameOfNoTurnsOnlyStartsAndEnds) {
    Play(0);
    RunToEnd();
    EXPECT_EQ(recorder.trace, (Trace{"start", "end game"}));
}

TEST_F(TurnsControllerTest, PausesAddedAtTheEndOfATurnDelayOnlyTheNextTurn) {
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, float>> pauses; // at that call, seconds
        double gap12, gap23;                               // extra seconds before turns 2 and 3
        double lastToEnd;                                  // extra seconds between the last turn's end and the game's
    };
    // The row without pauses must stay first, because it sets the baselines that the later rows
    // are measured against. In the last row the pause is added when turn 3 ends, and no fourth
    // turn begins that would wait for it.
    const Row table[] = {
        {"none", {}, 0.0, 0.0, 0.0},
        {"2 s after turn 1", {{"end turn 1", 2.0f}}, 2.0, 0.0, 0.0},
        {"two in one turn add up", {{"end turn 1", 0.5f}, {"end turn 1", 1.5f}}, 2.0, 0.0, 0.0},
        {"after the last turn never waited", {{"end turn 3", 2.0f}}, 0.0, 0.0, 0.0},
    };
    double baseline12 = 0, baseline23 = 0, baselineEnd = 0;
    for (const Row& row : table) {
        // A world for each row starts the clock and the controller afresh, so no pause carries
        // over from the row before.
        Platform::Engine::World w;
        auto& runner = w.CreateObject("Runner");
        runner.AddComponent<Tamsel::Kernel::Tasking::TaskService>();
        Tamsel::Kernel::Tasking::ITaskService& tasks = *runner.GetComponent<Tamsel::Kernel::Tasking::TaskService>();
        TurnsController controller(tasks);
        Recorder rec;
        rec.world = &w;
        Listener l(rec);
        l.controller = &controller;
        Entity a{"e1", rec}, b{"e2", rec};
        controller.Initialize(3, l);
        controller.AddTurnEntity(a);
        controller.AddTurnEntity(b);
        // A line has room for one hook only, so two pauses at the same call set the same hook
        // twice. The hook therefore adds all the pauses stored under its line: 0.5 and 1.5 at "end
        // turn 1" make 2 seconds.
        std::multimap<std::string, float> pauses(row.pauses.begin(), row.pauses.end());
        for (const auto& [at, seconds] : row.pauses)
            rec.hooks[at] = [&controller, &pauses, at = at] {
                auto [first, last] = pauses.equal_range(at);
                for (auto it = first; it != last; ++it) controller.AddPauseForNextTurn(it->second);
            };
        controller.PlayGame();
        ASSERT_TRUE(w.RunUntil([&] { return !rec.trace.empty() && rec.trace.back() == "end game"; }, 2000)) << row.name;

        // These lines occur once in a game, so their latest time is their only one. A line that
        // was never recorded would read as 0.
        const double gap12 = rec.times["new turn 1 current 2"] - rec.times["new turn 0 current 1"];
        const double gap23 = rec.times["new turn 2 current 3"] - rec.times["new turn 1 current 2"];
        const double toEnd = rec.times["end game"] - rec.times["end turn 3"];
        if (row.pauses.empty()) {
            baseline12 = gap12, baseline23 = gap23, baselineEnd = toEnd;
            continue;
        }
        // A wait can only end on a frame, so a gap may differ from the exact seconds by up to one
        // step.
        const double frame = w.frameStep();
        EXPECT_NEAR(gap12 - baseline12, row.gap12, frame) << row.name;
        EXPECT_NEAR(gap23 - baseline23, row.gap23, frame) << row.name;
        EXPECT_NEAR(toEnd - baselineEnd, row.lastToEnd, frame) << row.name;
    }
}

// The pause is set while e1 is in its turn, and the flag is read only before an entity begins. So
// e1 runs through to "after e1", and "before e2" must not appear until the resume.
TEST_F(TurnsControllerTest, APauseDuringAnEntityHoldsTheNextUntilResumed) {
    TurnsController& controller =
        Play(1, [this](TurnsController& c) { recorder.hooks["e1 turn 0"] = [&c] { c.PauseTurns(); }; });
    ASSERT_TRUE(world.RunUntil([&] { return recorder.trace.back() == "after e1"; }, 100)) << "e1 finishes its turn";
    world.Run(30);
    EXPECT_EQ(recorder.trace.back(), "after e1") << "e2 waits";
    controller.ResumeTurns();
    RunToEnd();
    EXPECT_EQ(recorder.trace,
              (Trace{"start", "new turn 0 current 1", "before e1", "e1 turn 0", "e1 turn end", "after e1", "before e2",
                     "e2 turn 1", "e2 turn end", "after e2", "end turn 1", "end game"}));
}

// After the stop e1 still gets its "turn end" and "after" lines. Then e2 is skipped, "end turn 1"
// is missing and no second turn begins, but "end game" is still written.
TEST_F(TurnsControllerTest, AStopDuringAnEntitySkipsTheRestOfTheTurnButEndsTheGame) {
    Play(4, [this](TurnsController& c) { recorder.hooks["e1 turn 0"] = [&c] { c.StopGame(); }; });
    RunToEnd();
    EXPECT_EQ(recorder.trace, (Trace{"start", "new turn 0 current 1", "before e1", "e1 turn 0", "e1 turn end",
                                     "after e1", "end game"}));
}

TEST_F(TurnsControllerTest, DisposeEndsTheGameAndStopsOnlyItsOwnersRoutines) {
    auto other = container.Instantiate<Owner>();
    int otherFrames = 0;
    // Counts frames on the other owner's runner for as long as that runner is left alone.
    other->tasks->StartTask(Routine::From([&otherFrames]() -> Routine {
        for (;;) {
            ++otherFrames;
            co_await NextFrame{};
        }
    }));
    TurnsController& controller = Play(4);
    // Stops stepping while e2 is suspended in its turn, so the disposal meets a routine under way.
    ASSERT_TRUE(world.RunUntil([this] { return recorder.trace.back() == "e2 turn 1"; }, 100));
    controller.Dispose();
    world.Run(60);
    // The trace ends with the two disposals: no "e2 turn end", "after e2" or "end game" may follow
    // in the 60 frames run afterwards.
    EXPECT_EQ(recorder.trace, (Trace{"start", "new turn 0 current 1", "before e1", "e1 turn 0", "e1 turn end",
                                     "after e1", "before e2", "e2 turn 1", "e1 disposed", "e2 disposed"}));
    // The game took only a few frames before the disposal, so the count can reach 59 only if the
    // other routine kept running through the 60 that followed.
    EXPECT_GE(otherFrames, 59) << "another owner's runner goes on";
}

} // namespace
