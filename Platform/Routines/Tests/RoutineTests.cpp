/*
 * Tests routines by stepping a simulated world frame by frame and comparing what they wrote to a
 * shared log with the order expected. A fixture supplies a world, its scheduler and two owners;
 * small coroutines write an entry per step, and a guard in their frames counts how many frames are
 * still alive. A start runs the first step before it returns, so expected logs begin with entries
 * made before any frame. Most scenarios then step the world and check the log, the handle's status
 * and the guard count together.
 */
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitForEndOfFrame.h"
#include "Platform/Routines/WaitForSeconds.h"
#include "Platform/Routines/WaitForSecondsRealtime.h"
#include "Platform/Routines/WaitUntil.h"
#include "Platform/Routines/WaitWhile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Platform::Routines;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Engine::Component;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::SceneObject;
using Platform::Engine::World;

using Log = std::vector<std::string>;

// Writes its Update and LateUpdate into the log, to show where routines run within a frame.
struct Recorder : Component {
    // Null until a test sets it, so logs in the other tests hold routine entries without the
    // update and late lines.
    Log* log = nullptr;
    void Update() override {
        if (log) log->push_back("update");
    }
    void LateUpdate() override {
        if (log) log->push_back("late");
    }
};

// Counts the live frames of routines: a stopped routine must free its locals.
struct Guard {
    explicit Guard(int& live) : live(&live) { ++*this->live; }
    ~Guard() { --*live; }
    // A copy would lower the count twice for one increment, so copying is ruled out.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    int* live;
};

// Writes one entry per step and then an end entry, so it needs `steps` frames after its start to
// finish: with 2, entry 0 comes at the start, entry 1 in the first frame and the end in the
// second.
Routine Steps(Log& log, std::string name, int steps, int* live = nullptr) {
    std::optional<Guard> guard;
    // Built in place, since a Guard cannot be copied or moved. It is counted once the body runs,
    // so a routine that never started leaves `live` unchanged.
    if (live) guard.emplace(*live);
    for (int i = 0; i < steps; ++i) {
        log.push_back(name + std::to_string(i));
        co_await NextFrame{};
    }
    log.push_back(name + " end");
}

// Throws in its second step, one frame after the start, so the error leaves the routine during a
// scheduler pass and not inside Start.
Routine Throws(Log& log, std::string message) {
    log.push_back("before");
    co_await NextFrame{};
    throw std::runtime_error(message);
}

class RoutineTest : public ::testing::Test {
protected:
    // Frames until `done` is set, after a start; -1 when it takes longer than `limit`.
    int FramesUntil(const bool& done, int limit = 1000) {
        // Checks before stepping, so 0 means the routine finished during its start. `done` is a
        // reference and shows the routine's write as soon as a step returns.
        for (int frames = 0; frames <= limit; ++frames) {
            if (done) return frames;
            world.Step();
        }
        return -1;
    }

    // Declared first because the members below are initialised from it, and the references among
    // them point to things it made.
    World world;
    RoutineScheduler& scheduler = RoutineScheduler::Of(world);
    SceneObject& object = world.CreateObject("Runner");
    Recorder& owner = object.AddComponent<Recorder>();
    SceneObject& otherObject = world.CreateObject("Other");
    Recorder& other = otherObject.AddComponent<Recorder>();
    Log log;
};

TEST_F(RoutineTest, TheFirstStepRunsAtStartAndEachLaterOneAfterTheFramesUpdates) {
    owner.log = &log;
    EXPECT_EQ(&RoutineScheduler::Of(world), &scheduler); // one per world
    RoutineHandle handle = StartRoutine(owner, Steps(log, "r", 2));
    EXPECT_EQ(log, (Log{"r0"}));
    EXPECT_TRUE(handle.IsRunning());

    world.Step();
    world.Step();
    // In both frames the routine's entry falls between update and late, because the scheduler
    // resumes it in the AfterUpdate phase.
    EXPECT_EQ(log, (Log{"r0", "update", "r1", "late", "update", "r end", "late"}));
    EXPECT_EQ(handle.Status(), RoutineStatus::Completed);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

// Started from inside an Update, a routine that waits a frame does not go on in that same frame.
struct StartsInUpdate : Component {
    Log* log = nullptr;
    bool started = false;
    void Update() override {
        // Without this check the second frame's Update would start another routine and add a
        // second "u0".
        if (started) return;
        started = true;
        StartRoutine(*this, Steps(*log, "u", 1));
    }
};

TEST_F(RoutineTest, ARoutineStartedDuringAFrameWaitsForTheNextOne) {
    auto& starter = object.AddComponent<StartsInUpdate>();
    starter.log = &log;
    world.Step();
    // The wait recorded the current frame number, and a NextFrame wait is due only when the frame
    // count has passed it, so the AfterUpdate pass of this same frame skips the routine.
    EXPECT_EQ(log, (Log{"u0"}));
    world.Step();
    EXPECT_EQ(log, (Log{"u0", "u end"}));
}

Routine WaitGame(double seconds, bool& done) {
    co_await WaitForSeconds{seconds};
    done = true;
}

Routine WaitReal(double seconds, bool& done) {
    co_await WaitForSecondsRealtime{seconds};
    done = true;
}

TEST_F(RoutineTest, TimedWaitsFollowGameOrRealTime) {
    // At the default 60 frames per second.
    struct Case {
        bool realTime;
        double seconds;
        float timeScale;
        int frames;
    };
    // At scale 2 a frame adds 1/30 s of game time, so 1 s takes 30 frames; at scale 0.5 it adds
    // 1/120 s and takes 120. Real time ignores the scale, so 0.5 s takes 30 frames even at scale
    // 0. A wait of 0 s still costs one frame, since a timed wait never ends in the frame it began.
    const Case cases[] = {
        {false, 1.0, 1.0f, 60}, {false, 1.0, 2.0f, 30}, {false, 1.0, 0.5f, 120}, {false, 0.0, 1.0f, 1},
        {true, 1.0, 2.0f, 60},  {true, 0.5, 0.0f, 30},  {true, 0.0, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.realTime ? "real " : "game ") + std::to_string(c.seconds) + " s at scale " +
                     std::to_string(c.timeScale));
        world.time().SetTimeScale(c.timeScale);
        bool done = false;
        scheduler.Start(owner, c.realTime ? WaitReal(c.seconds, done) : WaitGame(c.seconds, done));
        EXPECT_EQ(FramesUntil(done), c.frames);
    }
}

TEST_F(RoutineTest, GameTimeStandsStillAtTimeScaleZero) {
    world.time().SetTimeScale(0.0f);
    bool done = false;
    scheduler.Start(owner, WaitGame(0.5, done));
    world.Run(600);
    EXPECT_FALSE(done);
    world.time().SetTimeScale(1.0f);
    // The deadline was fixed at 0.5 s of game time when the wait began. The 600 frames at scale 0
    // added nothing to that clock, so the full 30 frames are still needed.
    EXPECT_EQ(FramesUntil(done), 30);
}

// Sets `done` when the condition holds or when it fails with the expected message; an error with
// another text leaves it false, and the frame count in the test then comes out as -1.
Routine Until(std::function<bool()> condition, bool& done) {
    try {
        co_await WaitUntil{std::move(condition)};
        done = true;
    } catch (const std::exception& e) {
        done = std::string(e.what()) == "no such zone";
    }
}

TEST_F(RoutineTest, AConditionIsCheckedOnceAFrameAndItsErrorIsRaisedInTheRoutine) {
    bool done = false;
    scheduler.Start(owner, Until([] { return true; }, done));
    EXPECT_TRUE(done); // true at once: no frame is waited for

    int checks = 0;
    done = false;
    scheduler.Start(owner, Until([&] { return ++checks >= 4; }, done));
    EXPECT_EQ(checks, 1);
    // The first check is made at the co_await, inside Start, and each frame adds one: checks 2, 3
    // and 4 take three frames.
    EXPECT_EQ(FramesUntil(done), 3);
    EXPECT_EQ(checks, 4);

    int calls = 0;
    done = false;
    scheduler.Start(owner, Until(
                               [&]() -> bool {
                                   // Call 1 happens during Start and returns false; call 2 is made
                                   // by the scheduler in the first frame. It keeps the exception
                                   // and resumes the routine, which raises it where Until can
                                   // catch it.
                                   if (++calls == 2) throw std::runtime_error("no such zone");
                                   return false;
                               },
                               done));
    EXPECT_EQ(FramesUntil(done), 1);

    bool loading = true;
    done = false;
    // The lambda's coroutine reaches its captures through the lambda object, which would be gone
    // after this statement; From keeps it in an outer frame until the routine ends.
    scheduler.Start(owner, Routine::From([&]() -> Routine {
                        co_await WaitWhile{[&] { return loading; }};
                        done = true;
                    }));
    world.Run(5);
    EXPECT_FALSE(done);
    loading = false;
    EXPECT_EQ(FramesUntil(done), 1);
}

TEST_F(RoutineTest, WaitingForTheEndOfTheFrameGoesOnAfterLateUpdate) {
    owner.log = &log;
    scheduler.Start(owner, Routine::From([&]() -> Routine {
                        co_await WaitForEndOfFrame{};
                        log.push_back("end of frame");
                        co_await WaitForEndOfFrame{};
                        log.push_back("end of next frame");
                    }));
    world.Step();
    EXPECT_EQ(log, (Log{"update", "late", "end of frame"}));
    world.Step();
    EXPECT_EQ(log.back(), "end of next frame");
    // Two frames of update, late and one routine entry. The second wait began during the first
    // frame's EndOfFrame phase, after the due waits had been collected, so it goes on one frame
    // later.
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(RoutineTest, StoppingOneRoutineOrAllOfAnOwnersFreesTheirFrames) {
    int live = 0;
    RoutineHandle a = scheduler.Start(owner, Steps(log, "a", 100, &live));
    RoutineHandle b = scheduler.Start(owner, Steps(log, "b", 100, &live));
    RoutineHandle c = scheduler.Start(other, Steps(log, "c", 100, &live));
    world.Step();
    EXPECT_EQ(live, 3);

    scheduler.Stop(a);
    EXPECT_EQ(a.Status(), RoutineStatus::Stopped);
    EXPECT_EQ(live, 2);
    // The handle still shares the state after the scheduler has dropped the routine from its list,
    // so a repeated stop finds it already ended.
    scheduler.Stop(a); // again: nothing
    EXPECT_EQ(scheduler.RunningCount(owner), 1u);

    StopAllRoutines(owner);
    EXPECT_EQ(b.Status(), RoutineStatus::Stopped);
    EXPECT_TRUE(c.IsRunning()); // another owner's routine goes on
    EXPECT_EQ(live, 1);

    log.clear();
    world.Step();
    // "c0" was written at the start and "c1" in the earlier frame, so this frame writes "c2". The
    // stopped routines add nothing.
    EXPECT_EQ(log, (Log{"c2"}));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle self;
    self = scheduler.Start(owner, Routine::From([&]() -> Routine {
                               co_await NextFrame{};
                               // This routine's step is on the stack, so its frame cannot be
                               // destroyed here. The stop is noted as a request and carried out
                               // when the step suspends at the next co_await.
                               StopAllRoutines(owner);
                               log.push_back("rest of the step");
                               co_await NextFrame{};
                               log.push_back("never");
                           }));
    world.Run(3);
    EXPECT_EQ(log, (Log{"rest of the step"}));
    EXPECT_EQ(self.Status(), RoutineStatus::Stopped);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesInThatFrame) {
    int live = 0;
    RoutineHandle mine = scheduler.Start(owner, Steps(log, "m", 100, &live));
    RoutineHandle theirs = scheduler.Start(other, Steps(log, "t", 100, &live));
    world.Destroy(object);
    world.Step();
    EXPECT_EQ(mine.Status(), RoutineStatus::Stopped);
    // A scheduler pass that finds the owner gone destroys the routine's frame, which leaves the
    // other owner's guard.
    EXPECT_EQ(live, 1);
    EXPECT_TRUE(theirs.IsRunning());

    // Destroyed at once, mid-frame: the routine reads as stopped now and its frame goes at the frame's end.
    world.DestroyImmediate(otherObject);
    // The stored status is still Running at this point; the handle and RunningCount also ask
    // whether the owner is gone. The frame itself waits for a scheduler pass, so `live` is checked
    // after the next Step.
    EXPECT_FALSE(theirs.IsRunning());
    EXPECT_EQ(scheduler.RunningCount(), 0u);
    world.Step();
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndTheOthersKeepRunning) {
    LogCapture logs;
    RoutineHandle failing = scheduler.Start(owner, Throws(log, "boom"));
    RoutineHandle steady = scheduler.Start(other, Steps(log, "s", 3));
    world.Run(4);
    EXPECT_EQ(failing.Status(), RoutineStatus::Failed);
    EXPECT_EQ(steady.Status(), RoutineStatus::Completed);
    // "before" and "s0" come from the two starts. The first frame raises the error and then writes
    // "s1"; the steady routine writes "s2" in the second frame and ends in the third.
    EXPECT_EQ(log, (Log{"before", "s0", "s1", "s2", "s end"}));
    ASSERT_EQ(logs.Count(LogType::Exception), 1u);
    EXPECT_EQ(logs.Messages()[0].message, "Routine failed: boom");
    EXPECT_EQ(logs.Messages()[0].context, owner.ToString());

    // An error in the first step fails the routine inside Start.
    RoutineHandle atOnce = scheduler.Start(owner, Routine::From([]() -> Routine {
                                               throw std::logic_error("bad start");
                                               // Never reached, but it makes the lambda a
                                               // coroutine, so the error is raised in a
                                               // sub-routine's body and travels through its promise
                                               // to the outer routine.
                                               co_return;
                                           }));
    EXPECT_EQ(atOnce.Status(), RoutineStatus::Failed);
    EXPECT_TRUE(logs.Contains("Routine failed: bad start", LogType::Exception));
}

// Its guard goes on a normal end, on the error and when the frame is destroyed while suspended, so
// `live` shows whether a child frame remains.
Routine Child(Log& log, int& live, bool fail) {
    Guard guard(live);
    log.push_back("child");
    co_await NextFrame{};
    if (fail) throw std::runtime_error("child failed");
    log.push_back("child end");
}

TEST_F(RoutineTest, ASubRoutineRunsAsAStepAndItsErrorReachesTheParent) {
    int live = 0;
    RoutineHandle parent = scheduler.Start(owner, Routine::From([&]() -> Routine {
                                               co_await Child(log, live, false);
                                               log.push_back("parent");
                                               try {
                                                   co_await Child(log, live, true);
                                               } catch (const std::exception& e) {
                                                   log.push_back(std::string("caught ") + e.what());
                                               }
                                               co_await Child(log, live, false);
                                               log.push_back("never");
                                           }));
    world.Run(2);
    // Start writes the first "child". Frame 1 ends it, writes "parent" and enters the second child
    // without a pause, because a sub-routine begins and returns within its parent's step. Frame 2
    // raises the error, which the parent catches before it enters the third child.
    EXPECT_EQ(log, (Log{"child", "child end", "parent", "child", "caught child failed", "child"}));
    EXPECT_EQ(live, 1);

    // Stopping the parent frees the sub-routine it is in.
    scheduler.Stop(parent);
    // The awaiting frame holds the child routine as part of its co_await, so destroying the
    // outermost frame destroys the nested ones too.
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, ARoutineWaitsForAnotherToEndHoweverItEnds) {
    struct Case {
        const char* name;
        int ending; // 0 completes, 1 fails, 2 is stopped
    };
    LogCapture logs;
    for (Case c : {Case{"completes", 0}, Case{"fails", 1}, Case{"is stopped", 2}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The awaited routine is started after its waiter, so its end comes later in the same pass.
        RoutineHandle awaited;
        bool waiting = false;
        RoutineHandle waiter =
            scheduler.Start(other, Routine::From([&]() -> Routine {
                                waiting = true;
                                // `awaited` is still empty during this first step, and awaiting an
                                // empty handle goes on at once, so the routine first waits until
                                // the handle has been assigned.
                                co_await WaitUntil{[&] { return awaited.IsValid(); }};
                                co_await awaited;
                                log.push_back("waiter goes on at " + std::to_string(world.time().frameCount()));
                            }));
        const std::int64_t start = world.time().frameCount();
        awaited = scheduler.Start(owner, c.ending == 1 ? Throws(log, "x") : Steps(log, "a", 3));
        if (c.ending == 2) {
            world.Step();
            // Stopped between two frames: the waiter is signalled here but is not run until the
            // next frame's pass.
            scheduler.Stop(awaited);
        }
        world.Run(5);
        EXPECT_TRUE(waiting);
        EXPECT_EQ(waiter.Status(), RoutineStatus::Completed);
        // With 3 steps the awaited routine ends in frame 3, and the failing one ends in frame 1;
        // the waiter goes on in that same frame, as the scheduler goes over the list again after a
        // signal. The stop comes after frame 1, so that waiter goes on in frame 2.
        const std::int64_t expected = start + (c.ending == 0 ? 3 : c.ending == 1 ? 1 : 2);
        EXPECT_EQ(log.back(), "waiter goes on at " + std::to_string(expected));
    }

    RoutineHandle self;
    self = scheduler.Start(owner, Routine::From([&]() -> Routine {
                               // Start has not returned during the first step, so `self` is still
                               // empty; one frame later it refers to this routine. The lambda's
                               // coroutine shares its state with the outer one, which is how the
                               // wait for itself is recognised and refused with an error.
                               co_await NextFrame{};
                               co_await self;
                           }));
    world.Step();
    EXPECT_EQ(self.Status(), RoutineStatus::Failed);
    EXPECT_TRUE(logs.Contains("cannot wait for its own end"));
}

TEST_F(RoutineTest, ARoutineAwaitsATaskAndResumesAfterTheUpdatesOfItsFrame) {
    LogCapture logs;
    TaskCompletionSource<int> source;
    TaskCompletionSource<> failing;
    std::thread::id resumedOn;
    // The task is captured by value and lives in the lambda that From keeps, so it lasts as long
    // as the routine.
    scheduler.Start(owner, Routine::From([&, task = source.GetTask()]() -> Routine {
                        int value = co_await task;
                        resumedOn = std::this_thread::get_id();
                        log.push_back("value " + std::to_string(value));
                        try {
                            co_await failing.GetTask();
                        } catch (const std::exception& e) {
                            log.push_back(std::string("failed: ") + e.what());
                        }
                        // This task has already failed, so no frame is waited for: the error ends
                        // the routine in the same step that wrote "failed: no save".
                        co_await Task<>::FromError("dispose failed"); // not caught: ends the routine
                        log.push_back("never");
                    }));
    world.Run(3);
    EXPECT_TRUE(log.empty());

    // Completed from another thread: the routine goes on in the next frame, on the main thread.
    std::thread worker([&] { source.SetResult(11); });
    worker.join();
    // Completing the task at most marks the routine as ready; the log stays empty until the
    // scheduler's next pass resumes it.
    EXPECT_TRUE(log.empty());
    world.Step();
    EXPECT_EQ(log, (Log{"value 11"}));
    EXPECT_EQ(resumedOn, std::this_thread::get_id());

    failing.SetError("no save");
    EXPECT_EQ(log.size(), 1u); // the completing code never runs the routine itself
    world.Step();
    EXPECT_EQ(log, (Log{"value 11", "failed: no save"}));
    EXPECT_TRUE(logs.Contains("Routine failed: dispose failed", LogType::Exception));
}

TEST_F(RoutineTest, AnEndingWorldFreesTheFramesOfItsRoutines) {
    int live = 0;
    {
        // A world of its own, so that it ends with this block and `live` can still be read
        // afterwards.
        World local;
        SceneObject& o = local.CreateObject("Holder");
        Recorder& r = o.AddComponent<Recorder>();
        RoutineHandle handle = StartRoutine(r, Steps(log, "w", 100, &live));
        TaskCompletionSource<> never;
        StartRoutine(r, Routine::From([&live, &r, task = never.GetTask()]() -> Routine {
                         Guard guard(live);
                         // Frames go while the objects still exist: a local may touch its owner as it goes.
                         struct Detach {
                             Recorder& owner;
                             ~Detach() { owner.log = nullptr; }
                         } detach{r};
                         co_await task;
                     }));
        local.Run(2);
        // One guard belongs to Steps and one to the routine waiting for a task that is not
        // completed; both are suspended when the world ends.
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, NothingStartsOnADestroyedOwnerOrFromAnEmptyRoutine) {
    LogCapture logs;
    SceneObject& doomed = world.CreateObject("Doomed");
    Recorder& gone = doomed.AddComponent<Recorder>();
    const Recorder* stale = &gone;
    // Taken while the component exists. It keeps the address and a weak handle, so the later start
    // can see that the owner is gone without touching the component.
    Platform::Routines::RoutineOwner ownerOfGone = RoutineOwner::Of(*stale);
    world.DestroyImmediate(doomed);
    int live = 0;
    EXPECT_FALSE(scheduler.StartOn(ownerOfGone, Steps(log, "x", 1, &live)).IsValid());
    // A routine is created suspended, and the refused start drops it before its body runs, so its
    // guard was never made.
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(logs.Contains("owner has been destroyed", LogType::Error));
    // An empty routine is turned away before the owner is looked at, so a living owner makes no
    // difference.
    EXPECT_FALSE(scheduler.Start(owner, Routine()).IsValid());
}

// An owner that is not a component: known by its address, it stops its routines itself.
struct Service {
    // Makes the type polymorphic, which lets the owner key be the address of the whole object
    // instead of that of the base it is seen through.
    virtual ~Service() = default;
};
struct DerivedService : Service {};

TEST_F(RoutineTest, AnyObjectCanOwnRoutinesWhicheverBaseItIsSeenThrough) {
    DerivedService service;
    const Service& asBase = service;
    scheduler.Start(service, Steps(log, "s", 100));
    scheduler.Start(asBase, Steps(log, "t", 100));
    // Both starts count under one key, although the second saw the service as its base.
    EXPECT_EQ(scheduler.RunningCount(service), 2u);
    // The service has no liveness handle, so the scheduler could not notice its end; its routines
    // have to be stopped before it leaves scope.
    scheduler.StopAll(asBase);
    EXPECT_EQ(scheduler.RunningCount(service), 0u);
}

} // namespace
