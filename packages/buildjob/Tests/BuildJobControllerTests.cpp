/*
 * Drives a build job by hand through start, ticks, speed changes and loading, and checks its
 * numbers and what it reports. The listener turns each report into a string in one list, so a
 * comparison covers the order of the reports and the absence of extra ones. Time moves only by the
 * seconds passed to Tick. Listener and bonus are declared before the job in each test, so they are
 * destroyed after it, as the job requires.
 */
#include "packages/buildjob/Runtime/Primary/BuildJobController.h"
#include "packages/buildjob/Runtime/Secondary/IBuildJobBonusProvider.h"
#include "packages/buildjob/Runtime/Secondary/IBuildJobListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::BuildJob;
using Strings = std::vector<std::string>;

struct RecordingListener : IBuildJobListener {
    void OnBuildJobStarted() override { heard.push_back("started"); }
    void OnBuildJobUpdated(float progress) override { heard.push_back("updated " + std::to_string(progress)); }
    void OnBuildJobSpeedChanged(std::int32_t speedLevel) override {
        heard.push_back("speed " + std::to_string(speedLevel));
    }
    void OnBuildJobFinished() override { heard.push_back("finished"); }
    Strings heard;
};

struct FixedBonus : IBuildJobBonusProvider {
    explicit FixedBonus(float value) : value(value) {}
    float Bonus() const override { return value; }
    float value;
};

// Has to build the same text as RecordingListener does. Six decimals are kept, so 1/6 reads
// "updated 0.166667" on both sides and smaller float differences rarely show.
std::string Updated(float progress) { return "updated " + std::to_string(progress); }

TEST(BuildJobTest, TicksAddTimeAtTheSpeedAndTheTickReachingTheDurationOnlyFinishes) {
    RecordingListener listener;
    BuildJobController job({1.0f}, 60.0f, &listener, nullptr);
    EXPECT_FALSE(job.IsWorking());
    job.StartJob();
    for (int i = 0; i < 5; ++i) job.Tick(10.0f);
    EXPECT_NEAR(job.Progress(), 5.0f / 6.0f, 1e-6f);
    EXPECT_FLOAT_EQ(job.RemainingDuration(), 10.0f);
    // The sixth tick brings the time to 60 of 60 and reports only the end, with no update of 1;
    // the seventh finds the job stopped.
    job.Tick(10.0f);
    job.Tick(10.0f);
    EXPECT_EQ(listener.heard, (Strings{"started", Updated(1.0f / 6.0f), Updated(2.0f / 6.0f), Updated(3.0f / 6.0f),
                                       Updated(4.0f / 6.0f), Updated(5.0f / 6.0f), "finished"}))
        << "after the end the job reports nothing more";
    EXPECT_FALSE(job.IsWorking());
    EXPECT_EQ(job.SpeedLevel(), 0);
}

TEST(BuildJobTest, AFactorOfZeroStandsStillUntilTheSpeedGoesUp) {
    RecordingListener listener;
    BuildJobController job({0.0f, 1.0f}, 60.0f, &listener, nullptr);
    job.StartJob();
    // At speed 0 the tick still reports a progress of 0, and both durations fall back to the plain
    // 60 seconds instead of dividing by zero.
    job.Tick(10.0f);
    EXPECT_FLOAT_EQ(job.Progress(), 0.0f);
    EXPECT_FLOAT_EQ(job.Duration(), 60.0f);
    EXPECT_FLOAT_EQ(job.RemainingDuration(), 60.0f);
    job.SpeedUp();
    job.Tick(30.0f);
    EXPECT_FLOAT_EQ(job.Progress(), 0.5f);
    EXPECT_EQ(listener.heard, (Strings{"started", Updated(0.0f), "speed 1", Updated(0.5f)}));
}

TEST(BuildJobTest, SpeedLevelsStayWithinTheTableAndReportTheLevelKept) {
    struct Case {
        std::int32_t asked, kept;
    };
    // With two factors the levels are 0 and 1, so 5 is kept as 1 and -3 as 0. The job isn't
    // started, and -3 leaves the level where it was, yet each call reports.
    for (const Case c : {Case{5, 1}, Case{-3, 0}, Case{1, 1}}) {
        RecordingListener listener;
        BuildJobController job({0.0f, 1.0f}, 60.0f, &listener, nullptr);
        job.SetSpeedLevel(c.asked);
        EXPECT_EQ(job.SpeedLevel(), c.kept) << c.asked;
        EXPECT_EQ(listener.heard, (Strings{"speed " + std::to_string(c.kept)})) << c.asked;
    }
}

TEST(BuildJobTest, TheBonusMultipliesTheSpeed) {
    FixedBonus bonus(2.0f);
    BuildJobController job({1.0f}, 60.0f, nullptr, &bonus);
    EXPECT_FLOAT_EQ(job.SpeedFactor(), 2.0f);
    EXPECT_FLOAT_EQ(job.Duration(), 30.0f);
    job.StartJob();
    // 6 seconds at 1 x 2 build 12 of 60, which is 0.2.
    job.Tick(6.0f);
    EXPECT_FLOAT_EQ(job.Progress(), 0.2f);
    EXPECT_FLOAT_EQ(job.OriginalDuration(), 60.0f);
}

TEST(BuildJobTest, RemainingDurationIsTheTimeStillNeededAtTheCurrentSpeed) {
    BuildJobController job({2.0f}, 100.0f, nullptr, nullptr);
    job.StartJob();
    // 12.5 seconds at factor 2 build 25 of 100; the 75 left take 37.5 seconds at that speed.
    job.Tick(12.5f);
    EXPECT_FLOAT_EQ(job.Progress(), 0.25f);
    EXPECT_FLOAT_EQ(job.RemainingDuration(), 37.5f);
}

TEST(BuildJobTest, FinishingAJobThatIsNotWorkingReportsNothing) {
    RecordingListener listener;
    BuildJobController job({1.0f}, 60.0f, &listener, nullptr);
    job.FinishJob();
    job.Tick(100.0f);
    EXPECT_TRUE(listener.heard.empty());
}

TEST(BuildJobTest, ARecordLoadsAgainstTheJobsOwnDuration) {
    struct Case {
        float duration;
        Strings heard;
        bool working;
    };
    // The record's own duration of 60 is not used: 30 seconds built are half of a 60 second job,
    // but already past the end of a 20 second one.
    for (const Case& c : {Case{60.0f, {"started", Updated(0.5f)}, true}, Case{20.0f, {"finished"}, false}}) {
        RecordingListener listener;
        BuildJobController job({1.0f, 2.0f}, c.duration, &listener, nullptr);
        job.Load(BuildJobSaveModel{60.0f, 30.0f, 0});
        EXPECT_EQ(listener.heard, c.heard) << c.duration;
        EXPECT_EQ(job.IsWorking(), c.working) << c.duration;
        // Finishes the job that was still working, and does nothing to the one that ended while
        // loading.
        job.Tick(100.0f);
        EXPECT_EQ(listener.heard.back(), "finished") << "a job ends once: " << c.duration;
        EXPECT_EQ(std::count(listener.heard.begin(), listener.heard.end(), "finished"), 1) << c.duration;
    }
}

TEST(BuildJobTest, ALoadedSpeedLevelIsKeptWithinTheTableAndSavedBack) {
    BuildJobController job({1.0f, 2.0f}, 60.0f, nullptr, nullptr);
    // Level 7 becomes 1, the last of two. With 15 of 60 seconds built the job works on; a finished
    // one would be back at level 0.
    job.Load(BuildJobSaveModel{60.0f, 15.0f, 7});
    const BuildJobSaveModel saved = job.Save();
    EXPECT_FLOAT_EQ(saved.duration, 60.0f);
    EXPECT_FLOAT_EQ(saved.timeElapsed, 15.0f);
    EXPECT_EQ(saved.speedLevel, 1);
}

TEST(BuildJobTest, AJobWithoutFactorsNeverAdvances) {
    RecordingListener listener;
    BuildJobController job({}, 10.0f, &listener, nullptr);
    job.StartJob();
    // 100 seconds is ten times the duration, but an empty table gives speed 0, so the job keeps
    // working without progress.
    job.Tick(100.0f);
    EXPECT_FLOAT_EQ(job.Progress(), 0.0f);
    EXPECT_TRUE(job.IsWorking());
}

} // namespace
