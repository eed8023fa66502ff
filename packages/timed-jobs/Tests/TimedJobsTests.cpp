// The timed jobs registry and its jobs, made through the installers as the game makes them.

#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsGameDefaultInstaller.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsModuleInstaller.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEventsListener.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobSpeedFactorService.h"
#include "packages/timed-jobs/Runtime/Secondary/TimedJobViewsDefaultPool.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::TimedJobs;
using Strings = std::vector<std::string>;

// Writes "<event> <job id>"; a hook may act from inside any event.
class RecordingListener : public ITimedJobEventsListener {
public:
    void OnJobStarted(TimedJobController& job) override { Note("started", job); }
    void OnJobProgress(TimedJobController& job) override { Note("progress", job); }
    void OnJobFinished(TimedJobController& job) override { Note("finished", job); }

    Strings events;
    std::function<void(const std::string&, TimedJobController&)> hook;

private:
    void Note(const std::string& event, TimedJobController& job) {
        // Recorded before the hook runs, so events that the hook causes come after the one that
        // triggered it.
        events.push_back(event + " " + std::to_string(job.Id()));
        if (hook) hook(event, job);
    }
};

// The factor is public so that a test can change it between ticks while the job holds a share of
// the service.
class SetSpeed : public ITimedJobSpeedFactorService {
public:
    explicit SetSpeed(float factor) : factor(factor) {}
    float GetSpeedFactor() override { return factor; }
    float factor;
};

class RecordingView : public ITimedJobView {
public:
    glm::vec3 Position() const override { return {}; }
    void SetPosition(const glm::vec3&) override {}
    void ShowStart() override { shows.push_back("start"); }
    // std::to_string writes six decimals, so a progress of 0.25 is recorded as "progress
    // 0.250000".
    void ShowProgress(float progress) override { shows.push_back("progress " + std::to_string(progress)); }
    void ShowFinish() override { shows.push_back("finish"); }
    Strings shows;
};

class RecordingEffect : public ITimedJobEffect {
public:
    explicit RecordingEffect(Strings& trace) : trace(trace) {}
    void MergeEffect(ITimedJobEffect&) override {}
    void Start() override { trace.push_back("effect start"); }
    void Apply(float progress) override { trace.push_back("effect apply " + std::to_string(progress)); }
    void Finish() override { trace.push_back("effect finish"); }
    // Borrowed from the test, so that the trace can be read while the job owns the effect.
    Strings& trace;
};

class TimedJobsTest : public ::testing::Test {
protected:
    TimedJobsTest() {
        // Both installers are needed: the second binds factories that resolve the container
        // factories bound by the first.
        TimedJobsModuleInstaller().InstallBindings(container);
        TimedJobsGameDefaultInstaller().InstallBindings(container);
        container.Bind<ITimedJobViewsPool>().FromInstance(pool);
        jobs = &container.Resolve<ITimedJobsSystem>();
    }

    std::shared_ptr<TimedJobController> Started(float duration,
                                                std::shared_ptr<ITimedJobSpeedFactorService> speed = nullptr) {
        // With no speed given, Create is used so that the system's shared default service drives
        // the job at a speed of 1.
        auto job = speed ? jobs->CreateWithSpeedFactor(duration, {}, std::move(speed), &listener)
                         : jobs->Create(duration, {}, &listener);
        job->Start();
        return job;
    }
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (TimedJobController* job : jobs->CurrentJobs()) ids.push_back(job->Id());
        return ids;
    }

    // Declared before the container that is given a reference to it; members are destroyed in
    // reverse order, so the pool goes last.
    TimedJobViewsDefaultPool pool;
    Platform::DI::DiContainer container;
    ITimedJobsSystem* jobs = nullptr;
    RecordingListener listener;
};

TEST_F(TimedJobsTest, IdsRunOnFromTheLastAndAreNeverHandedOutAgainEvenAfterDispose) {
    // The last id starts at 0, so the first three jobs get 1, 2 and 3.
    for (int i = 0; i < 3; ++i) jobs->Create(10.0f, {}, &listener);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(jobs->Find(2)->Id(), 2);
    EXPECT_EQ(jobs->Find(4), nullptr);
    EXPECT_EQ(jobs->Find([](const TimedJobController& job) { return job.Id() != 2; }).size(), 2u);
    EXPECT_FALSE(jobs->Find(1)->IsWorking()) << "created, not started";

    jobs->Dispose();
    EXPECT_TRUE(jobs->CurrentJobs().empty());
    EXPECT_EQ(jobs->Find(1), nullptr);
    // Dispose empties the list but leaves the last id at 3, so the count goes on with 4.
    EXPECT_EQ(jobs->Create(10.0f, {}, &listener)->Id(), 4);
    EXPECT_TRUE(listener.events.empty()) << "disposal tells nobody";
}

TEST_F(TimedJobsTest, AJobAdvancesByItsSpeedFactorAskedOnEveryTickAndIsRemovedAfterTheTickThatFinishesIt) {
    auto speed = std::make_shared<SetSpeed>(2.0f);
    auto job = Started(10.0f, speed);
    // 3 seconds at a factor of 2 make 6 seconds of work out of 10.
    jobs->Tick(3.0f);
    EXPECT_FLOAT_EQ(job->Model().timeElapsed, 6.0f);
    EXPECT_FLOAT_EQ(job->Progress(), 0.6f);
    EXPECT_EQ(listener.events, (Strings{"started 1", "progress 1"}));

    speed->factor = 0.0f;
    jobs->Tick(3.0f);
    EXPECT_FLOAT_EQ(job->Model().timeElapsed, 6.0f) << "a factor of 0 keeps the job standing";
    speed->factor = 0.5f;
    // 4 seconds at 0.5 add 2 to the 6 already done.
    jobs->Tick(4.0f);
    EXPECT_FLOAT_EQ(job->Model().timeElapsed, 8.0f) << "a changed factor applies from the next tick";
    EXPECT_EQ(jobs->Find(1), job);

    speed->factor = 2.0f;
    // 3 seconds at 2 add 6, making 14. That is past 10, so the job finishes, and Progress later
    // clamps 1.4 to 1.
    jobs->Tick(3.0f);
    EXPECT_TRUE(job->IsFinished());
    EXPECT_FALSE(job->IsWorking());
    EXPECT_EQ(listener.events.back(), "finished 1");
    EXPECT_EQ(jobs->Find(1), nullptr) << "removed after the pass";
    EXPECT_FLOAT_EQ(job->Progress(), 1.0f) << "a share held by its creator still reads";
    EXPECT_FLOAT_EQ(job->Model().speedFactor, 1.0f) << "the saved factor is not the running one";
}

TEST_F(TimedJobsTest, EdgesOfTheRun) {
    struct Case {
        const char* name;
        float duration;
        std::function<void(TimedJobController&)> act;
        Strings events;
    };
    // The first case goes from start to finish with no progress event: any elapsed time already
    // reaches a duration of 0, and Tick returns after Finish.
    const std::vector<Case> cases{
        {"duration 0 finishes at its first tick",
         0.0f,
         [&](TimedJobController&) { jobs->Tick(0.016f); },
         {"started", "finished"}},
        {"Finish twice tells once, and the next tick removes it",
         10.0f,
         [&](TimedJobController& job) {
             job.Finish();
             // Stopped by the finished flag, so the listener hears nothing more.
             job.Finish();
             EXPECT_EQ(jobs->CurrentJobs().size(), 1u) << "finished outside a tick: still registered";
             // The finished job does not advance, but the walk still collects it and takes it off
             // the list.
             jobs->Tick(1.0f);
         },
         {"started", "finished"}},
    };
    for (const Case& c : cases) {
        listener.events.clear();
        auto job = Started(c.duration);
        c.act(*job);
        Strings expected;
        // Ids run on from case to case, so the expected events are built with the id the job was
        // really given.
        for (const std::string& e : c.events) expected.push_back(e + " " + std::to_string(job->Id()));
        EXPECT_EQ(listener.events, expected) << c.name;
        EXPECT_EQ(jobs->Find(job->Id()), nullptr) << c.name;
    }
}

TEST_F(TimedJobsTest, ALoadedRecordResumesOrFinishesTheJobWithoutEffectsOrViews) {
    Strings trace;
    RecordingView view;
    TimedJobEffects effects;
    effects.push_back(std::make_unique<RecordingEffect>(trace));
    auto resumed = jobs->Create(10.0f, std::move(effects), &listener);
    resumed->SetView(&view);
    // The record holds a duration of 99, work of 4 and a factor of 1.5. The work is measured
    // against the job's own 10, so it resumes at 0.4.
    resumed->Load({99.0f, 4.0f, 1.5f});
    EXPECT_TRUE(resumed->IsWorking());
    EXPECT_FLOAT_EQ(resumed->Progress(), 0.4f);
    EXPECT_FLOAT_EQ(resumed->Model().duration, 10.0f) << "the creator's duration stands";
    EXPECT_FLOAT_EQ(resumed->Model().speedFactor, 1.5f);
    EXPECT_EQ(listener.events, (Strings{"started 1", "progress 1"}));
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(view.shows.empty());

    listener.events.clear();
    auto done = jobs->Create(10.0f, {}, &listener);
    // Work of 12 has passed the duration of 10, so Load goes straight to the finish without a
    // started event.
    done->Load({10.0f, 12.0f, 1.0f});
    EXPECT_EQ(listener.events, (Strings{"finished 2"}));
    EXPECT_TRUE(done->IsFinished()) << "finished, not left registered for good";
    EXPECT_FALSE(done->IsWorking());
    // Load itself removes nothing; this tick drops job 2, while job 1 moves on from 4 to 5 and
    // stays.
    jobs->Tick(1.0f);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{1}));
}

TEST_F(TimedJobsTest, TheRecordGoesThroughTheJsonSystemWithItsKeysInOrder) {
    Tamsel::Json::Testing::JsonTestSystem json;
    auto job = Started(10.0f);
    jobs->Tick(2.5f);
    auto text = json.json.SerializeObject(job->Save());
    ASSERT_TRUE(text);
    // Comparing the positions of the keys in the text checks their order, which reading the record
    // back would not show.
    EXPECT_LT(text->find("\"duration\""), text->find("\"timeElapsed\""));
    EXPECT_LT(text->find("\"timeElapsed\""), text->find("\"speedFactor\""));
    auto read = json.json.DeserializeObject<TimedJobSaveModel>(*text);
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(read->duration, 10.0f);
    EXPECT_FLOAT_EQ(read->timeElapsed, 2.5f);
    EXPECT_FLOAT_EQ(read->speedFactor, 1.0f);
}

TEST_F(TimedJobsTest, EffectsAndABoundViewFollowTheJob) {
    Strings trace;
    TimedJobEffects effects;
    effects.push_back(std::make_unique<RecordingEffect>(trace));
    auto job = jobs->Create(4.0f, std::move(effects), &listener);
    RecordingView idleView;
    job->BindView(idleView);
    EXPECT_TRUE(idleView.shows.empty()) << "an idle job shows nothing";
    // Unbound before Start, so the idle view must still be empty at the end.
    job->UnbindView();

    job->Start();
    RecordingView view;
    // The job is already working, so binding shows the start at once although Start ran without
    // this view.
    job->BindView(view);
    jobs->Tick(1.0f);
    // 1 and 3 reach the duration of 4 exactly. The view and the effect get their finish with no
    // progress of 1 before it.
    jobs->Tick(3.0f);
    EXPECT_EQ(view.shows, (Strings{"start", "progress 0.250000", "finish"}));
    EXPECT_EQ(trace, (Strings{"effect start", "effect apply 0.250000", "effect finish"}));
    EXPECT_TRUE(idleView.shows.empty());
}

TEST_F(TimedJobsTest, ViewsComeFromThePoolAndGoBackToIt) {
    auto job = Started(10.0f);
    ITimedJobView* view = job->SpawnInWorld();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(job->View(), view);
    EXPECT_EQ(pool.SpawnedCount(), 1u);
    view->SetPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(view->Position(), glm::vec3(1.0f, 2.0f, 3.0f));

    RecordingView foreign;
    // The pool knows its views by address, and this one is not among those it made.
    pool.Despawn(foreign);
    EXPECT_EQ(pool.SpawnedCount(), 1u) << "a view the pool did not make changes nothing";
    job->DespawnFromWorld();
    EXPECT_EQ(job->View(), nullptr);
    EXPECT_EQ(pool.SpawnedCount(), 0u);
    // A second return of the same view must not enter the free list again, or SpawnedCount would
    // subtract 2 from 1.
    pool.Despawn(*view);
    // The system keeps the new job registered although the test holds no share of it; the view
    // itself belongs to the pool.
    EXPECT_EQ(Started(5.0f)->SpawnInWorld(), view) << "handed out again, once";
    EXPECT_EQ(pool.SpawnedCount(), 1u);
}

TEST_F(TimedJobsTest, WithoutAPoolSpawningLogsAndGivesNoView) {
    Platform::DI::DiContainer bare;
    // The same installers as in the fixture but no views pool, so the job's pool pointer stays
    // null.
    TimedJobsModuleInstaller().InstallBindings(bare);
    TimedJobsGameDefaultInstaller().InstallBindings(bare);
    auto job = bare.Resolve<ITimedJobsSystem>().Create(1.0f, {}, nullptr);
    Platform::Engine::LogCapture log;
    EXPECT_EQ(job->SpawnInWorld(), nullptr);
    EXPECT_TRUE(log.Contains("has no views pool"));
    job->Start();
    // Bound as a single instance, this is the same system that registered the job. 2 seconds pass
    // the duration of 1.
    bare.Resolve<ITimedJobsSystem>().Tick(2.0f);
    EXPECT_TRUE(job->IsFinished()) << "a job without a listener runs all the same";
}

// What a callback may do to the registry while the tick walks it.
TEST_F(TimedJobsTest, CallbacksThatChangeTheRegistryDuringTheTick) {
    // A job created mid-tick is registered at once and first ticked at the next tick.
    auto first = Started(10.0f);
    std::shared_ptr<TimedJobController> added;
    listener.hook = [&](const std::string& event, TimedJobController&) {
        // The check on added limits the hook to one new job; otherwise each progress event would
        // create another.
        if (event != "progress" || added) return;
        added = jobs->Create(10.0f, {}, &listener);
        added->Start();
        EXPECT_EQ(jobs->Find(added->Id()), added);
    };
    // The walk's count was fixed at 1 before the callback added a second job, so the new one is
    // not advanced.
    jobs->Tick(1.0f);
    ASSERT_NE(added, nullptr);
    EXPECT_FLOAT_EQ(added->Model().timeElapsed, 0.0f);
    // Now both are walked: the first goes from 1 to 2 and the added one from 0 to 1.
    jobs->Tick(1.0f);
    EXPECT_FLOAT_EQ(added->Model().timeElapsed, 1.0f);
    EXPECT_FLOAT_EQ(first->Model().timeElapsed, 2.0f);

    // Finishing a job the walk has not reached yet removes it after this walk; one it has passed, at the next.
    jobs->Dispose();
    auto a = Started(10.0f), b = Started(10.0f), c = Started(10.0f);
    listener.hook = [&](const std::string& event, TimedJobController& job) {
        // At this point the walk has passed a and has yet to reach c. So a was checked before it
        // finished, while c will be found finished when its turn comes.
        if (event == "progress" && &job == b.get()) {
            a->Finish();
            c->Finish();
        }
    };
    jobs->Tick(1.0f);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{a->Id(), b->Id()}));
    listener.hook = nullptr;
    // Only a is left over from the last walk; this one finds it finished and removes it.
    jobs->Tick(1.0f);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{b->Id()}));

    // Dispose from a callback ends the walk; the jobs it dropped live until the walk has returned.
    auto d = Started(10.0f);
    // Drops the started event of d, so that the list compared below holds only what the tick
    // caused.
    listener.events.clear();
    listener.hook = [&](const std::string& event, TimedJobController& job) {
        // The generation changes while b is being ticked, so the walk stops before d, which comes
        // after it in the list.
        if (event == "progress" && &job == b.get()) jobs->Dispose();
    };
    jobs->Tick(1.0f);
    EXPECT_EQ(listener.events, (Strings{"progress " + std::to_string(b->Id())})) << "d was not walked";
    EXPECT_TRUE(jobs->CurrentJobs().empty());

    // A tick from inside the tick is refused.
    auto e = Started(10.0f);
    Platform::Engine::LogCapture log;
    listener.hook = [&](const std::string& event, TimedJobController&) {
        // The inner call logs and returns before it changes anything, so the outer tick carries on
        // and the job gains 1 second, not 6.
        if (event == "progress") jobs->Tick(5.0f);
    };
    jobs->Tick(1.0f);
    EXPECT_FLOAT_EQ(e->Model().timeElapsed, 1.0f);
    EXPECT_TRUE(log.Contains("from inside their own tick"));
}

} // namespace
