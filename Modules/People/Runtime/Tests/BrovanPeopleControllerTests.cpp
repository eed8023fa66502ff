/*
 * Puts one game person through spawning, zone association, queue events, timed jobs, release and
 * saving, with the people system and its parts running on fake views. Each test builds a fresh
 * world, so journal counts start from nothing, then spawns a person, acts on it and reads the
 * journal, the fake machines' variables or the person's model. A line such as "root CLIENT_EXIT"
 * means that the person's root machine was sent that event. Zones belong to the test and reach the
 * person as raw pointers.
 */
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tamsel::Brovan::People::Testing {
namespace {

using Tamsel::TimedJobs::ITimedJobsSystem;

std::unique_ptr<Tamsel::Zones::ZoneController> MakeZone(const std::string& id, const std::string& zoneType) {
    auto row = std::make_shared<Zones::ZoneStaticModel>();
    row->id = id;
    row->zoneType = zoneType;
    return std::make_unique<Tamsel::Zones::ZoneController>(std::make_unique<Zones::ZoneModel>(id, row));
}

// Matches whole lines, so the machine's name has to be part of `line`. The cast lets the result be
// compared with plain int literals.
int Count(const std::vector<std::string>& journal, const std::string& line) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

// The expected 3 and FEMALE are the defaults of FakeView and FakeVisualData, so changing those
// changes this test.
TEST(BrovanPeopleControllerTest, SpawningHandsTheMachineThePersonAndShowsANumberedVisual) {
    PeopleLayerTestWorld world;
    BrovanPeopleController& person = world.SpawnPerson();
    FakeView& view = world.ViewOf(person);
    EXPECT_EQ(view.root.references, &person);
    EXPECT_EQ(view.root.GetInt("PeopleId"), person.Id());
    EXPECT_EQ(view.sub.GetInt("PeopleId"), person.Id()) << "set on the children too";
    EXPECT_EQ(Count(world.journal, "root INITIALIZE"), 1);
    EXPECT_EQ(Count(world.journal, "view ShowVisual 03"), 1) << "the view's next visual, two digits";
    EXPECT_EQ(person.brovanModel()->visualId, 3);
    // The name number is drawn, so only its range can be checked: from 1 up to, but not including,
    // MAX_NAMES.
    EXPECT_GE(person.brovanModel()->nameId, 1) << "a name is drawn with the visual";
    EXPECT_LT(person.brovanModel()->nameId, BrovanPeopleModel::MAX_NAMES);
    EXPECT_EQ(person.brovanModel()->gender, eBrovanPeopleGender::FEMALE) << "from the shown visual";
}

// The suffix has to be set on the row before the spawn, because the spawn picks the visual. Both
// numbers then stay at 0, which means none was drawn.
TEST(BrovanPeopleControllerTest, AFixedVisualSuffixDrawsNeitherAVisualNorAName) {
    PeopleLayerTestWorld world;
    world.AddRow("JUDGE", "JUDGE").visualSuffix = "Judge";
    BrovanPeopleController& person = world.SpawnPerson("JUDGE");
    EXPECT_EQ(Count(world.journal, "view ShowVisual Judge"), 1);
    EXPECT_EQ(person.brovanModel()->visualId, 0);
    EXPECT_EQ(person.brovanModel()->nameId, 0);
}

// The first case lacks the slash, the second lacks the underscore, and the third has no folder and
// so must not gain a leading slash.
TEST(BrovanPeopleControllerTest, TemplatePathsAddSeparatorsOnlyWhereMissing) {
    struct Case {
        const char* folder;
        const char* prefix;
        const char* expected;
    };
    for (const Case& c :
         {Case{"People/Clients", "Client_", "People/Clients/Client_07"},
          Case{"People/Clients/", "Client", "People/Clients/Client_07"}, Case{"", "Client_", "Client_07"}})
        EXPECT_EQ(BrovanPeopleController::GetTemplatePath(c.folder, c.prefix, "07"), c.expected) << c.folder;
}

TEST(BrovanPeopleControllerTest, TheZoneIsSetOnEveryMachineAndClearedOnTheRootOnly) {
    PeopleLayerTestWorld world;
    BrovanPeopleController& person = world.SpawnPerson();
    FakeView& view = world.ViewOf(person);
    auto zone = MakeZone("RECEPTION_01", "Reception");
    person.AssociatedZone()->AssociateZone(zone.get());
    EXPECT_EQ(person.brovanModel()->associatedZoneId, "RECEPTION_01");
    // The id reaches the sub-machine because a global set on the root is passed down to its child.
    EXPECT_EQ(view.root.GetString("AssociatedZoneId"), "RECEPTION_01");
    EXPECT_EQ(view.sub.GetString("AssociatedZoneId"), "RECEPTION_01");
    EXPECT_EQ(Count(world.journal, "root ASSOCIATED_TO_ZONE"), 1);

    // Freeing empties the model's id and the root's variable. A sub-machine's AssociatedZoneId
    // therefore cannot tell whether the person still has a zone.
    person.AssociatedZone()->FreeZone();
    EXPECT_FALSE(person.AssociatedZone()->HasZone());
    EXPECT_EQ(person.brovanModel()->associatedZoneId, "");
    EXPECT_EQ(view.root.GetString("AssociatedZoneId"), "");
    EXPECT_EQ(view.sub.GetString("AssociatedZoneId"), "RECEPTION_01") << "sub-machines keep the old id";
    EXPECT_EQ(Count(world.journal, "root ASSOCIATED_TO_ZONE"), 1) << "freeing sends nothing";
}

// The time-out event is expected in all three cases; only the position event depends on the zone's
// type.
TEST(BrovanPeopleControllerTest, AQueuePlaceIsAnnouncedExceptInAnOfficeQueue) {
    struct Case {
        const char* zoneType;
        int positions;
    };
    for (const Case& c : {Case{"Reception", 1}, Case{"OfficeRoom", 0}, Case{"", 1}}) {
        PeopleLayerTestWorld world;
        BrovanPeopleController& person = world.SpawnPerson();
        auto zone = MakeZone("ZONE_01", c.zoneType);
        // An empty type stands for a person without a zone: the zone is made but not associated,
        // and the position is still announced.
        if (*c.zoneType) {
            person.AssociatedZone()->AssociateZone(zone.get());
        }
        person.Queue()->OnAssignQueuePosition(glm::vec3(1.0f, 0.0f, 2.0f));
        person.Queue()->OnQueueWaitTimeOut();
        EXPECT_EQ(Count(world.journal, "root QUEUE_POSITION"), c.positions) << c.zoneType;
        EXPECT_EQ(Count(world.journal, "root QUEUE_TIMEOUT"), 1) << c.zoneType;
        // The answer is true even though the time-out is 0, so this flag alone does not show that
        // a limit is set.
        EXPECT_TRUE(person.Queue()->HasCustomTimeOut());
        EXPECT_EQ(person.Queue()->GetCustomTimeOut(), 0.0f) << "no time-out service bound";
    }
}

// Hands the person's ZoneTimedJob to the job on creation, which is how the job's start and end
// come to appear in the journal. The caller shares ownership and can still inspect the job after
// the person has let go of it.
struct JobFixture : PeopleLayerTestWorld {
    std::shared_ptr<Tamsel::TimedJobs::TimedJobController> StartJob(BrovanPeopleController& person, float duration) {
        auto job = container.Resolve<ITimedJobsSystem>().Create(duration, {}, person.ZoneTimedJob());
        job->Start();
        return job;
    }
};

// Events are held back while the job is cancelled, so the machine hears CLIENT_EXIT without a
// JOB_FINISHED before it. Without a job there is nothing to cancel, but the exit must still go out
// once.
TEST(BrovanPeopleControllerTest, CancellingTheJobForTheExitIsUnheardAndTheExitAlwaysSent) {
    for (bool withJob : {true, false}) {
        JobFixture world;
        BrovanPeopleController& person = world.SpawnPerson();
        std::shared_ptr<Tamsel::TimedJobs::TimedJobController> job;
        if (withJob) job = world.StartJob(person, 10.0f);
        EXPECT_EQ(Count(world.journal, "root JOB_STARTED"), withJob ? 1 : 0);
        person.CancelJobAndSendClientExitEvent();
        if (job) {
            EXPECT_TRUE(job->IsFinished());
        }
        EXPECT_EQ(Count(world.journal, "root JOB_FINISHED"), 0) << withJob;
        EXPECT_EQ(Count(world.journal, "root CLIENT_EXIT"), 1) << withJob;
        // If sending stayed off after the cancel, the person's later jobs would go unheard too.
        EXPECT_TRUE(person.ZoneTimedJob()->ShouldSendEvents()) << "events are on again";
    }
}

// Unlike leaving through the exit event, removal lets the running job's end be heard.
TEST(BrovanPeopleControllerTest, APersonRemovedMidJobHearsTheJobFinish) {
    JobFixture world;
    BrovanPeopleController& person = world.SpawnPerson();
    auto job = world.StartJob(person, 10.0f);
    // From here on the test reads only the job and the journal, not `person`, which the system has
    // just removed.
    world.system().Remove(person);
    EXPECT_TRUE(job->IsFinished());
    EXPECT_EQ(Count(world.journal, "root JOB_FINISHED"), 1);
}

// Start() is not called here. The job is made for 5 and loaded with 8 against that 5, so loading
// alone must finish it, send one JOB_FINISHED and leave the person without a current job.
TEST(BrovanPeopleControllerTest, AJobRestoredPastItsEndFinishesWithoutHavingStarted) {
    JobFixture world;
    BrovanPeopleController& person = world.SpawnPerson();
    auto job = world.container.Resolve<ITimedJobsSystem>().Create(5.0f, {}, person.ZoneTimedJob());
    job->Load({5.0f, 8.0f, 1.0f});
    EXPECT_TRUE(job->IsFinished());
    EXPECT_EQ(Count(world.journal, "root JOB_FINISHED"), 1);
    EXPECT_EQ(person.ZoneTimedJob()->CurrentJob(), nullptr);
}

// Release differs from removal in the middle of a job: the person drops its pointers to the job
// and the zone, and its root machine is switched off, without any JOB_FINISHED.
TEST(BrovanPeopleControllerTest, ReleasedPeopleLetGoOfTheirJobAndZoneUnheard) {
    JobFixture world;
    BrovanPeopleController& person = world.SpawnPerson();
    auto zone = MakeZone("OFFICE_01", "OfficeRoom");
    person.AssociatedZone()->AssociateZone(zone.get());
    auto job = world.StartJob(person, 10.0f);
    world.system().ReleaseWorld();
    EXPECT_FALSE(world.ViewOf(person).root.IsEnabled());
    EXPECT_FALSE(person.AssociatedZone()->HasZone());
    EXPECT_EQ(person.ZoneTimedJob()->CurrentJob(), nullptr);
    // The zone, the jobs system and the job go away before the person does. Removing the person
    // afterwards must therefore touch none of them, which holds only if the release cleared its
    // pointers.
    zone.reset();
    world.container.Resolve<ITimedJobsSystem>().Dispose();
    job.reset();
    world.system().Remove(person);
    EXPECT_EQ(Count(world.journal, "root JOB_FINISHED"), 0);
}

TEST(BrovanPeopleControllerTest, ARecordRoundTripKeepsTheNumbersAndZone) {
    PeopleLayerTestWorld world;
    BrovanPeopleController& person = world.SpawnPerson();
    person.AssignSpecificVisualAndName(2, 7);
    // Written straight into the model, so the record can be tested without a real zone.
    person.brovanModel()->associatedZoneId = "OFFICE_01";
    std::unique_ptr<BrovanPeoplePersistentModel> record = person.GeneratePersistentData();
    Tamsel::Json::Testing::JsonTestSystem json;
    const std::string text = *json.json.SerializeObject(*record);
    // The whole text is compared, so renaming, reordering or adding a saved field fails here.
    EXPECT_EQ(text, R"({"staticId":"CLIENT","associatedZoneId":"OFFICE_01","visualId":2,"nameId":7})");

    // This person is created but not spawned, so the numbers checked below come from the record
    // and not from a fresh draw.
    BrovanPeopleController* restored = world.system().CreateController("CLIENT");
    auto read = json.json.DeserializeObject<BrovanPeoplePersistentModel>(text);
    ASSERT_TRUE(read);
    restored->LoadPersistentData(*read);
    EXPECT_EQ(restored->brovanModel()->visualId, 2);
    EXPECT_EQ(restored->brovanModel()->nameId, 7);
    EXPECT_EQ(restored->brovanModel()->associatedZoneId, "OFFICE_01");
}

} // namespace
} // namespace Tamsel::Brovan::People::Testing
