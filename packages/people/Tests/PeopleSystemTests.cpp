// The registry and a person's life cycle, animation and turns over a recording view.

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/people/Runtime/Primary/PeopleModuleInstaller.h"
#include "packages/people/Runtime/Primary/PeopleSystem.h"
#include "packages/people/Runtime/Secondary/IPeopleControllerFactory.h"
#include "packages/people/Runtime/Secondary/IPeopleNavigationEventsListener.h"
#include "packages/people/Runtime/Secondary/PeopleGameDefaultInstaller.h"
#include "packages/people/Tests/PeopleTestWorld.h"
#include "packages/people/Tests/RecordingView.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Secondary/TimedJobViewsDefaultPool.h"
#include "Platform/Engine/Log.h"
#include "Platform/Tween/TweenRunner.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::People;
using namespace Tamsel::People::Testing;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

// A person whose hooks write into the journal.
class HookedPerson : public PeopleController {
public:
    // The journal is kept by reference, so it must outlive the person.
    explicit HookedPerson(Journal& journal) : journal(journal) {}

protected:
    void TickInternal(float) override { journal.push_back("TickInternal"); }
    void InitializeInternal() override { journal.push_back("InitializeInternal"); }
    void DisposeInternal() override { journal.push_back("DisposeInternal"); }
    void SpawnInWorldInternal() override { journal.push_back("SpawnInWorldInternal"); }
    void DespawnFromWorldInternal() override { journal.push_back("DespawnFromWorldInternal"); }
    void InitializeViewInternal(IPeopleView&) override { journal.push_back("InitializeViewInternal"); }
    // The view pointer may be null, and the entry says which case it was, so a journal can tell a
    // person giving up a view from one that held none.
    void DisposeViewInternal(IPeopleView* view) override {
        journal.push_back(view ? "DisposeViewInternal view" : "DisposeViewInternal none");
    }

private:
    Journal& journal;
};

// Builds people through the container and gives each its model before handing it out. With refuse
// set it returns null instead, and the model passed in is destroyed along with the parameter.
class HookedPeopleFactory : public IPeopleControllerFactory {
public:
    HookedPeopleFactory(Platform::DI::DiContainer& container, Journal& journal)
        : container(container), journal(journal) {}
    std::unique_ptr<PeopleController> CreateController(std::unique_ptr<PeopleModel> model) override {
        if (refuse) return nullptr;
        auto person = container.Instantiate<HookedPerson>(journal);
        // A person takes a model only once; ASecondModelIsRefused checks that a later call is
        // turned down with an error.
        person->SetModel(std::move(model));
        return person;
    }
    bool refuse = false;

private:
    Platform::DI::DiContainer& container;
    Journal& journal;
};

// Turns what a person's navigation tells outside listeners into journal entries, so their order
// against the machine's entries can be compared.
class RecordingNavigationListener : public IPeopleNavigationEventsListener {
public:
    explicit RecordingNavigationListener(Journal& journal) : journal(journal) {}
    void OnTargetPointReached(PeopleController& p) override { journal.push_back("reached " + std::to_string(p.Id())); }
    // std::to_string prints six decimals, so an x of 2 is written as "2.000000"; the expected
    // strings below depend on that form.
    void OnPathNodeReached(PeopleController&, const glm::vec3& d) override {
        journal.push_back("node " + std::to_string(d.x) + "," + std::to_string(d.y) + "," + std::to_string(d.z));
    }
    void OnLookDirectionReached(PeopleController&) override { journal.push_back("look reached"); }
    void OnNavigationError(const std::string& e) override { journal.push_back("error " + e); }

private:
    Journal& journal;
};

// Counts how often it was told, so a test can tell "not at all" from "once" and from "twice".
class Requester : public IPeopleAnimationEventsListener {
public:
    void OnAnimationFinished() override { ++told; }
    int told = 0;
};

// Wires the people module to test doubles that share one journal. World and journal are declared
// before the pool and the factory because both keep references to them: members are built in
// declaration order and destroyed in reverse.
class PeopleSystemTest : public ::testing::Test {
protected:
    PeopleSystemTest() {
        rows.Add("CLIENT", "client");
        container.Bind<Platform::Engine::World>().FromInstance(world);
        container.Bind<IPeopleStaticModelsService>().FromInstance(rows);
        container.Bind<IPeopleViewsPoolService>().FromInstance(pool);
        container.Bind<IPeopleControllerFactory>().FromInstance(factory);
        PeopleModuleInstaller().InstallBindings(container);
        PeopleGameDefaultInstaller().InstallBindings(container);
        // The concrete type is needed to read LastGeneratedId; the reference cast throws if the
        // binding ever yields another class.
        people = &dynamic_cast<PeopleSystem&>(container.Resolve<IPeopleSystem>());
    }

    // Gives a person that already holds a view. The journal is cleared last, so a test sees only
    // what happens after the spawn. In a fresh fixture the person gets id 1, which the navigation
    // error test expects in its message.
    PeopleController& InWorld() {
        PeopleController* person = people->Spawn(people->GenerateUniqueId(), "CLIENT");
        person->SpawnInWorld();
        journal.clear();
        return *person;
    }
    // Call this only while the person is in the world: BaseView is null after DespawnFromWorld or
    // a failed spawn, and the result of the cast is dereferenced unchecked.
    RecordingView& ViewOf(PeopleController& person) { return *dynamic_cast<RecordingView*>(person.BaseView()); }

    Platform::Engine::World world;
    Journal journal;
    TestRows rows;
    Platform::DI::DiContainer container;
    RecordingViewsPool pool{world, journal};
    HookedPeopleFactory factory{container, journal};
    PeopleSystem* people = nullptr;
};

// The next id is the last spawned one plus one, so it moves on only when a spawn succeeds: 1 is
// offered until person 1 exists, then 2. Spawning id 1 again leaves the last id at 2 rather than
// setting it back.
TEST_F(PeopleSystemTest, IdsRunOnFromTheLastSpawnAndARespawnReinitialisesTheSamePerson) {
    EXPECT_EQ(people->GenerateUniqueId(), 1);
    EXPECT_EQ(people->GenerateUniqueId(), 1); // asking changes nothing
    PeopleController* first = people->Spawn(1, "CLIENT");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(people->LastGeneratedId, 1);
    EXPECT_EQ(people->GenerateUniqueId(), 2);
    ASSERT_NE(people->Spawn(2, "CLIENT"), nullptr);

    // In the world, then spawned again: the same person, the id unchanged, new sub-controllers bound to its view.
    first->SpawnInWorld();
    RecordingView& view = ViewOf(*first);
    const PeopleNavigationSubController* oldNavigation = first->Navigation();
    journal.clear();
    EXPECT_EQ(people->Spawn(1, "CLIENT"), first);
    EXPECT_EQ(people->LastGeneratedId, 2);
    // No dispose hook and no pool call appears, which shows that the respawn neither ends the
    // person nor takes it out of the world.
    EXPECT_EQ(journal, (Journal{"InitializeInternal"}));
    EXPECT_NE(first->Navigation(), oldNavigation);
    // The view must have been given the new listeners, or its notices would go to sub-controllers
    // the person has replaced.
    EXPECT_EQ(view.navigation, first->Navigation());
    EXPECT_EQ(view.animation, first->Animation());
    EXPECT_EQ(first->BaseView(), &view);
}

TEST_F(PeopleSystemTest, APersonThatCannotBeMadeIsAbsentAndItsIdIsOfferedAgain) {
    struct Case {
        const char* templateId;
        bool refuse;
        const char* logged;
    };
    // The first case fails at the row lookup, since only CLIENT was added. The second finds its
    // row and fails because the factory returns null.
    const Case cases[] = {
        {"NOBODY", false, "#People# no people row with id NOBODY"},
        {"CLIENT", true, "Failed to create controller for people of type CLIENT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        factory.refuse = c.refuse;
        // A capture for each case keeps the first case's message from satisfying the second.
        LogCapture log;
        EXPECT_EQ(people->Spawn(1, c.templateId), nullptr);
        EXPECT_TRUE(log.Contains(c.logged, LogType::Error));
        EXPECT_EQ(people->Find(1), nullptr);
        EXPECT_EQ(people->GenerateUniqueId(), 1);
    }
}

// Pins the exact order of entering and leaving the world. The machine is enabled last, when the
// view is initialised and PeopleId is set, so its first state can already rely on both.
TEST_F(PeopleSystemTest, SpawningInTheWorldTakesAViewAndEnablesTheMachineLast) {
    PeopleController* person = people->Spawn(1, "CLIENT");
    journal.clear();
    person->SpawnInWorld();
    EXPECT_EQ(journal, (Journal{"pool Spawn client", "InitializeViewInternal", "view Initialize",
                                "fsm SetInt PeopleId 1", "SpawnInWorldInternal", "fsm Enable"}));
    journal.clear();
    person->SpawnInWorld(); // a view is held: nothing
    EXPECT_TRUE(journal.empty());

    person->DespawnFromWorld();
    // The person's own hooks run before the machine is disabled and the view disposed, so they
    // still find both in working order. The pool gets the view back only after that.
    EXPECT_EQ(journal, (Journal{"DisposeViewInternal view", "DespawnFromWorldInternal", "fsm Disable", "view Dispose",
                                "pool Despawn"}));
    EXPECT_EQ(person->BaseView(), nullptr);
    EXPECT_EQ(people->Find(1), person); // still registered
}

TEST_F(PeopleSystemTest, APoolWithoutAViewLeavesThePersonUnspawnedAndItStillTicksWithoutEvents) {
    pool.empty = true;
    PeopleController* person = people->Spawn(1, "CLIENT");
    journal.clear();
    LogCapture log;
    person->SpawnInWorld();
    // The message names the row's type, "client", and not the row id "CLIENT" the person was
    // spawned with.
    EXPECT_TRUE(log.Contains("Failed to spawn people 1 of type client using the pool", LogType::Error));
    EXPECT_EQ(person->BaseView(), nullptr);
    // The journal stops at the pool's entry: neither the view hooks nor SpawnInWorldInternal run
    // when no view comes.
    EXPECT_EQ(journal, (Journal{"pool Spawn client"}));

    journal.clear();
    // With no view there is no machine to receive the event, so it must be dropped quietly; a
    // recording machine would have written "fsm SendEvent CLIENT_READY".
    person->SendEvent("CLIENT_READY");
    people->Tick(0.1f);
    EXPECT_EQ(journal, (Journal{"TickInternal"}));
}

TEST_F(PeopleSystemTest, ASecondModelIsRefused) {
    PeopleController* person = people->Spawn(7, "CLIENT");
    LogCapture log;
    person->SetModel(std::make_unique<PeopleModel>(8, *rows.FindPeopleStaticModel("CLIENT")));
    // The message carries the id of the model that is kept, 7, and not that of the refused one, 8.
    EXPECT_TRUE(log.Contains("ERROR: Trying to set model twice in PeopleController. Model id:7", LogType::Error));
    EXPECT_EQ(person->Id(), 7);
}

TEST_F(PeopleSystemTest, FindsGoByAscendingIdAndDisposeLetsEveryoneGoBeforeThePool) {
    // Registered out of order on purpose: finding 1 and then 3 shows that the result follows the
    // id and not the order of spawning.
    for (int id : {3, 1, 2}) people->Spawn(id, "CLIENT");
    people->Find(2)->SpawnInWorld();
    auto odd = [](const PeopleController& p) { return p.Id() % 2 == 1; };
    const std::vector<PeopleController*> found = people->Find(odd);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Id(), 1);
    EXPECT_EQ(found[1]->Id(), 3);
    EXPECT_EQ(people->FindFirst(odd)->Id(), 1);
    EXPECT_EQ(people->FindFirst([](const PeopleController& p) { return p.Id() > 5; }), nullptr);

    people->Despawn(42); // not registered: ignored
    journal.clear();
    people->Dispose();
    EXPECT_EQ(people->Find(1), nullptr);
    EXPECT_EQ(journal.back(), "pool Dispose");
    // Only person 2 was put in the world, so one view comes back although all three people are
    // disposed.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "pool Despawn"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "DisposeInternal"), 3);
}

// A new request replaces the earlier requester, who then hears nothing, not even that its
// animation was cut off.
TEST_F(PeopleSystemTest, OnlyTheLatestAnimationRequesterIsToldAndOnce) {
    PeopleController& person = InWorld();
    Requester first, second;
    RecordingView& view = ViewOf(person);
    view.animator.AddState("Wave");
    view.animator.AddState("Sit");
    person.Animation()->PlayAnimation("Wave", &first);
    person.Animation()->PlayAnimation("Sit", &second);
    person.Animation()->EnableState("Phone", &second);
    person.Animation()->SetMovementSpeed(2.5f);
    // PlayAnimation reaches the animator as Play, while EnableState sets a bool and the movement
    // speed becomes the walk_speed float.
    EXPECT_EQ(view.animator.recordedCalls(),
              (std::vector<std::string>{"Play Wave", "Play Sit", "SetBool Phone true", "SetFloat walk_speed 2.5"}));
    view.FinishAnimation();
    // The view passes this second notice on as well; the count of one shows that the requester is
    // forgotten once told.
    view.FinishAnimation();
    EXPECT_EQ(first.told, 0);
    EXPECT_EQ(second.told, 1);
}

TEST_F(PeopleSystemTest, ASegmentEndTurnsAlongTheFlatDirectionAndAVerticalOneTurnsNobody) {
    PeopleController& person = InWorld();
    RecordingView& view = ViewOf(person);
    RecordingNavigationListener listener(journal);
    person.Navigation()->AddExternalEventsListener(listener);
    auto& tweens = Platform::Tween::TweenRunner::Of(world);

    // Dropping the height of (0, 3, 0) leaves a zero vector, which gives no direction to face. No
    // tween starts, but the listener still hears of the node.
    view.OnNavigationSegmentCompleted({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(journal, (Journal{"node 0.000000,0.000000,0.000000"}));

    journal.clear();
    view.OnNavigationSegmentCompleted({2.0f, 5.0f, 0.0f}); // faces +x: a quarter turn, 0.5 s at 180 degrees/s
    // The direction passed on is flattened but not normalised: (2, 5, 0) arrives as (2, 0, 0).
    EXPECT_EQ(journal, (Journal{"node 2.000000,0.000000,0.000000"}));
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    // At 60 frames a second the half-second turn takes 30 frames. After 29 it is still running,
    // and two more carry it past the end.
    world.Run(29);
    EXPECT_TRUE(journal.size() == 1);
    world.Run(2);
    EXPECT_EQ(journal.back(), "look reached");
    // A person faces along its local +z, so turning that axis by the view's rotation gives the
    // direction it now looks in.
    const glm::vec3 forward = view.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
}

TEST_F(PeopleSystemTest, ANavigationErrorIsLoggedAndPassedOnWithoutAnEvent) {
    PeopleController& person = InWorld();
    RecordingNavigationListener listener(journal);
    person.Navigation()->AddExternalEventsListener(listener);
    LogCapture log;
    ViewOf(person).OnNavigationError("No path");
    EXPECT_TRUE(
        log.Contains("Failed to perform navigation operation for people with ID 1\nError:No path", LogType::Error));
    // The exact match also proves that the machine got nothing, since an event would have added an
    // "fsm SendEvent" entry.
    EXPECT_EQ(journal, (Journal{"error No path"}));
}

TEST_F(PeopleSystemTest, AHeldJobsViewFollowsThePersonAndGoesASecondAfterTheJobEnds) {
    PeopleController& person = InWorld();
    ViewOf(person).SetPosition({2.0f, 0.0f, 1.0f});
    Tamsel::TimedJobs::TimedJobViewsDefaultPool jobViews;
    Platform::DI::DiContainer jobContainer;
    jobContainer.Bind<Tamsel::TimedJobs::ITimedJobViewsPool>().FromInstance(jobViews);
    // Only a job injected from jobContainer can reach the views pool, so leaving the injection out
    // yields a job without a view.
    auto makeJob = [&](bool withViews) {
        auto job = std::make_shared<Tamsel::TimedJobs::TimedJobController>(
            std::make_unique<Tamsel::TimedJobs::TimedJobModel>(1, 0.5f, Tamsel::TimedJobs::TimedJobEffects{}), nullptr,
            nullptr);
        if (withViews) job->Inject(jobContainer);
        return job;
    };

    auto job = makeJob(true);
    person.TimedJob()->StartJob(job);
    ASSERT_NE(job->View(), nullptr);
    EXPECT_EQ(job->View()->Position(), glm::vec3(2.0f, 0.0f, 1.0f));
    ViewOf(person).SetPosition({3.0f, 0.0f, 1.0f});
    // Two ticks of 0.25 add up to the job's 0.5 seconds. The first shows the view following the
    // person while the job runs, the second ends it.
    person.TimedJob()->Tick(0.25f);
    EXPECT_EQ(job->View()->Position(), glm::vec3(3.0f, 0.0f, 1.0f));
    EXPECT_TRUE(person.TimedJob()->IsWorkingOnJob());
    person.TimedJob()->Tick(0.25f);
    EXPECT_EQ(person.TimedJob()->CurrentJob(), nullptr);
    // 55 frames are about 0.92 s, so the view is still out; ten more make about 1.08 s, past the
    // one-second delay.
    world.Run(55);
    EXPECT_EQ(jobViews.SpawnedCount(), 1u);
    world.Run(10);
    EXPECT_EQ(jobViews.SpawnedCount(), 0u);

    // Without a view the finished job stays held, and is not worked on.
    auto bare = makeJob(false);
    person.TimedJob()->StartJob(bare);
    person.TimedJob()->FinishJob();
    EXPECT_EQ(person.TimedJob()->CurrentJob(), bare);
    EXPECT_FALSE(person.TimedJob()->IsWorkingOnJob());
    // The person goes before its job: the job tells nobody.
    people->Despawn(person.Id());
    // The test's shared pointer keeps the job alive after the person is gone, so a listener left
    // set would point at a destroyed object.
    EXPECT_EQ(bare->Listener(), nullptr);
}

} // namespace
