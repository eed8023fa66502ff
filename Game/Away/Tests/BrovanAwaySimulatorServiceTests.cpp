// The offline simulation: the time-driven systems advance once by the whole time away, in their order, then the
// staffed offices earn, then the rooms advance.

#include "Game/Away/BrovanAwaySimulationResult.h"
#include "Game/Away/BrovanAwaySimulatorService.h"
#include "Core/Game/Utils/ITimeProvider.h"
#include "Game/Away/Ports/IAwayOffices.h"
#include "Game/Away/Ports/IAwayRooms.h"
#include "Game/Away/Ports/ILawyerDraftSystem.h"
#include "Game/Away/Ports/IMarketingSimulation.h"
#include "Modules/Energy/Runtime/Primary/EnergySystem.h"
#include "Modules/Energy/Runtime/Secondary/DefaultEnergyEventsListener.h"
#include "Modules/Energy/Runtime/Secondary/DefaultEnergyStatsProvider.h"
#include "Modules/Investigation/Runtime/Testing/HeldRecordInvestigationSystem.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Video/Runtime/Primary/VideoProfitsService.h"
#include "packages/away/Runtime/Primary/AwayService.h"
#include "packages/away/Runtime/Secondary/IAwayTimeService.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsGameDefaultInstaller.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsModuleInstaller.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEventsListener.h"
#include "Platform/DI/DiContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Away;
using Trace = std::vector<std::string>;

// Shared base of the fakes: each appends its name and the span it was given to one common trace,
// so a single comparison checks the calls, their order and their spans.
struct Recorder {
    explicit Recorder(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
    // The cast drops the fraction, so 3600.0f is noted as "video 3600" and the expected trace can
    // be written in whole seconds.
    void Note(float t) const { trace.push_back(name + " " + std::to_string(static_cast<int>(t))); }
    // A reference, so the trace must outlive the recorder, and const methods can still append to
    // it.
    Trace& trace;
    std::string name;
};

struct Video : Recorder, Tamsel::Brovan::Video::VideoProfitsService {
    using Recorder::Recorder;
    // Notes the call and then runs the real profits service, so the boost really runs down and a
    // later read of the offices sees the lowered bonus.
    void Tick(float t) override {
        Note(t);
        VideoProfitsService::Tick(t);
    }
};
struct Draft : Recorder, ILawyerDraftSystem {
    using Recorder::Recorder;
    void Tick(float t) override { Note(t); }
};
struct Marketing : Recorder, IMarketingSimulation {
    using Recorder::Recorder;
    void SimulationTick(float t) override { Note(t); }
};
// Only notes the call: the held-record base is not ticked.
struct Investigations : Recorder, Tamsel::Brovan::Investigation::Testing::HeldRecordInvestigationSystem {
    using Recorder::Recorder;
    void Tick(float t) override { Note(t); }
};
struct Energy : Recorder, Tamsel::Brovan::Energy::EnergySystem {
    Energy(Trace& trace, const Tamsel::Brovan::Energy::IEnergyStatsProvider& stats,
           Tamsel::Brovan::Energy::IEnergyEventsListener& listener)
        : Recorder(trace, "energy"), EnergySystem(stats, listener) {}
    // The real energy system still takes its step after the note, which is why Firm initializes it
    // first.
    void SimulationTick(float t) override {
        Note(t);
        EnergySystem::SimulationTick(t);
    }
};
// Only Tick matters here; the other methods are empty or answer with nothing, enough to make the
// interface concrete.
struct Skills : Recorder, Tamsel::Brovan::Skills::ISkillsSystem {
    using Recorder::Recorder;
    void Initialize() override {}
    void Tick(float t) override { Note(t); }
    void RefreshAllSkills() override {}
    void Dispose() override {}
    void RefreshSkill(std::shared_ptr<const Tamsel::Brovan::Skills::SkillDynamicModel>) override {}
    void RefreshSkill(const std::string&) override {}
    Tamsel::Brovan::Skills::SkillsSystemPersistentModel GeneratePersistentData() const override { return {}; }
    void LoadPersistentData(const Tamsel::Brovan::Skills::SkillsSystemPersistentModel*) override {}
    Tamsel::Brovan::Skills::SkillController* Find(const std::string&) const override { return nullptr; }
    std::vector<Tamsel::Brovan::Skills::SkillController*> Find(const Filter&) const override { return {}; }
    Tamsel::Brovan::Skills::SkillController* FindFirst(const Filter&) const override { return nullptr; }
};
// The offices as read at that moment: their rewards carry the video boost, as the game's do through the global
// profits bonus.
struct StaffedOffices : Recorder, IAwayOffices {
    using Recorder::Recorder;
    std::vector<AwayOffice> Offices() const override {
        // Notes the moment of the reading without a span, as Offices is given none.
        trace.push_back("offices");
        // The boost is applied to a copy, so the stored rewards stay at their row values and a
        // second reading does not multiply them twice.
        std::vector<AwayOffice> read = offices;
        if (boost)
            for (AwayOffice& office : read) office.reward *= 1.0f + boost->GetProfitsBonus();
        return read;
    }
    std::vector<AwayOffice> offices;
    // Null means no boost. When set, it must point to the same video service that the simulator
    // ticks, or the order of the two could not show in the income.
    const Tamsel::Brovan::Video::VideoProfitsService* boost = nullptr;
};
// Notes when the timed jobs' tick finishes a job.
struct JobNote : Tamsel::TimedJobs::ITimedJobEventsListener {
    explicit JobNote(Trace& trace) : trace(trace) {}
    void OnJobStarted(Tamsel::TimedJobs::TimedJobController&) override {}
    void OnJobProgress(Tamsel::TimedJobs::TimedJobController&) override {}
    void OnJobFinished(Tamsel::TimedJobs::TimedJobController&) override { trace.push_back("timed jobs"); }
    Trace& trace;
};
// The rooms' tick finishes the build of the second office, which then has a lawyer too.
struct Rooms : Recorder, IAwayRooms {
    Rooms(Trace& trace, StaffedOffices& offices) : Recorder(trace, "rooms"), offices(offices) {}
    void SimulationTick(float t) override {
        Note(t);
        // Makes a wrong order visible: were the offices read after this, the second one would add
        // 3600 / (10 x 1) x 500 = 180000 to the income.
        for (AwayOffice& office : offices.offices) office.isBuilt = office.hasLawyer = true;
    }
    // The same object the simulator reads its offices from, so the change made here would reach
    // any later reading.
    StaffedOffices& offices;
};
// One settable figure answers all three questions; left at 0 it puts no cap on the balance.
struct Capacity : Tamsel::Currency::ICurrencyCapacityService {
    double CurrencyCapacity() const override { return capacity; }
    double NextCurrencyCapacity() const override { return capacity; }
    double GetVaultCapacity(std::int32_t) const override { return capacity; }
    double capacity = 0;
};

// A firm with an office of duration 20, multiplier 2, reward 100 and a lawyer, and a second office under
// construction without one.
struct Firm {
    // The body runs once all members exist. Both installers must have run before jobs() can
    // resolve the timed jobs system.
    Firm() {
        Tamsel::TimedJobs::TimedJobsModuleInstaller().InstallBindings(container);
        Tamsel::TimedJobs::TimedJobsGameDefaultInstaller().InstallBindings(container);
        energy.Initialize();
        // The fields are isBuilt, hasLawyer, procedureDuration, simulationMultiplier and reward,
        // in that order. Only the first office meets both conditions for earning.
        offices.offices = {AwayOffice{true, true, 20.0f, 2.0f, 100.0f}, AwayOffice{false, false, 10.0f, 1.0f, 500.0f}};
    }
    Tamsel::TimedJobs::ITimedJobsSystem& jobs() { return container.Resolve<Tamsel::TimedJobs::ITimedJobsSystem>(); }
    // Hands over the firm's own members, so a test sets them up before the call and reads
    // afterwards what the simulation did to them.
    BrovanAwaySimulatorService Simulator() {
        return BrovanAwaySimulatorService(
            {video, draft, marketing, investigations, energy, skills, jobs(), offices, rooms, capacity});
    }

    // Members are initialized in the order they are declared, and this order matters: the trace
    // comes before the recorders that refer to it, stats and quiet before energy, and offices
    // before rooms.
    Trace trace;
    Platform::DI::DiContainer container;
    Video video{trace, "video"};
    Draft draft{trace, "draft"};
    Marketing marketing{trace, "marketing"};
    Investigations investigations{trace, "investigations"};
    Tamsel::Brovan::Energy::DefaultEnergyStatsProvider stats;
    Tamsel::Brovan::Energy::DefaultEnergyEventsListener quiet;
    Energy energy{trace, stats, quiet};
    Skills skills{trace, "skills"};
    StaffedOffices offices{trace, "offices"};
    Rooms rooms{trace, offices};
    Capacity capacity;
};

// Covers one whole absence: the order of the steps, the real timed jobs and the income of the one
// staffed office.
TEST(BrovanAwaySimulatorServiceTest, AnHourAwayAdvancesEverySystemInOrderAndTheStaffedOfficeEarnsFromItsRow) {
    Firm firm;
    JobNote note(firm.trace);
    // 600 seconds fit well within the 3600 of the absence, so the job must finish during the
    // simulation and leave its note in the trace.
    auto job = firm.jobs().Create(600.0f, {}, &note);
    job->Start();
    const auto result = firm.Simulator().SimulateGame(3600);
    // Stops the test here on a null result, which the lines below would dereference.
    ASSERT_NE(result, nullptr);
    // "timed jobs" stands between the skills and the offices: the jobs have run before any income
    // is worked out, and the rooms come last.
    EXPECT_EQ(firm.trace, (Trace{"video 3600", "draft 3600", "marketing 3600", "investigations 3600", "energy 3600",
                                 "skills 3600", "timed jobs", "offices", "rooms 3600"}));
    EXPECT_TRUE(job->IsFinished()) << "the timed jobs ran through the hour";
    // 3600 / (20 x 2) x 100; the office finished by the rooms' tick earns nothing for this absence.
    EXPECT_DOUBLE_EQ(result->MoneyGenerated(), 9000.0);
    EXPECT_DOUBLE_EQ(result->MoneySpent(), 0.0);
    // With the capacity left at 0 the balance is 9000 - 0, the whole income.
    EXPECT_DOUBLE_EQ(result->MoneyBalance(), 9000.0) << "no capacity: no cap";
    EXPECT_EQ(result->GameTimeElapsed(), 3600);
}

// The firm earns 9000 in an hour, so a capacity below and one above that show both sides of the
// cap; the remaining cases are absences without any length.
TEST(BrovanAwaySimulatorServiceTest, TheBalanceIsCappedByTheMoneyCapacityOfTheMoment) {
    struct Case {
        double capacity;
        int seconds;
        double balance;
    };
    // 5000 cuts the 9000 down to 5000, and 20000 leaves it whole. Spans of 0 and -30 seconds earn
    // nothing, whatever the capacity.
    for (const Case& c : {Case{5000, 3600, 5000}, Case{20000, 3600, 9000}, Case{5000, 0, 0}, Case{5000, -30, 0}}) {
        // A new firm for each case, because the simulation changes its offices and systems.
        Firm firm;
        firm.capacity.capacity = c.capacity;
        const auto result = firm.Simulator().SimulateGame(c.seconds);
        EXPECT_DOUBLE_EQ(result->MoneyBalance(), c.balance) << c.capacity << " " << c.seconds;
        // A negative span is reported as 0 elapsed, so -30 gives 0 and 3600 stays 3600.
        EXPECT_EQ(result->GameTimeElapsed(), std::max(c.seconds, 0));
    }
    Firm idle;
    // Without offices there is no income, and a capacity of 5000 must not be mistaken for a
    // balance.
    idle.offices.offices.clear();
    idle.capacity.capacity = 5000;
    EXPECT_DOUBLE_EQ(idle.Simulator().SimulateGame(3600)->MoneyBalance(), 0.0);
}

// Two rules share one income figure: rewards are read after the video tick, and a duration of 0 is
// left out of the division.
TEST(BrovanAwaySimulatorServiceTest, TheVideoBoostRunsDownBeforeTheIncomeAndAnOfficeWithoutADurationEarnsNothing) {
    Firm firm;
    firm.video.OnProfitVideoWatched();
    firm.offices.boost = &firm.video;
    // Guards the test itself: with no bonus at the start, 9000 at the end would say nothing about
    // the order of the steps.
    ASSERT_GT(firm.video.GetProfitsBonus(), 0.0f) << "the boost raises the rewards while it runs";
    // Built and staffed, so its duration of 0 is the one reason it earns nothing; 3600 / (0 x 2)
    // would otherwise be a division by zero.
    firm.offices.offices.push_back(AwayOffice{true, true, 0.0f, 2.0f, 100.0f});
    const auto result = firm.Simulator().SimulateGame(3600);
    // The hour outlasts the boost, and the remaining time stops at 0 instead of going negative.
    EXPECT_FLOAT_EQ(firm.video.GetProfitsRemainingTime(), 0.0f);
    // The first office alone gives 3600 / (20 x 2) x 100 = 9000. A bonus still running at the
    // reading would raise this.
    EXPECT_DOUBLE_EQ(result->MoneyGenerated(), 9000.0) << "the rewards without the boost that ran down";
}

TEST(BrovanAwaySimulationResultTest, DeltasAddUpPerKeyAndAnUnknownKeyIsZero) {
    // 100 earned less 150 spent would be -50, and the balance is held at 0. The 60 is the elapsed
    // time and the last 0.0 the capacity, which sets no cap.
    BrovanAwaySimulationResult result(100.0, 150.0, 60, 0.0);
    EXPECT_DOUBLE_EQ(result.MoneyBalance(), 0.0) << "spent more than earned";
    result.AddAmountDelta("money", 5);
    // A negative amount is added like any other, so 5 and -2 leave 3 under the key.
    result.AddAmountDelta("money", -2);
    EXPECT_EQ(result.GetAmountDelta("money"), 3);
    EXPECT_EQ(result.GetAmountDelta("gems"), 0);
}

// A clock the test sets by hand, so the time away is an exact difference.
struct Clock : Tamsel::Core::Game::Utils::ITimeProvider {
    std::int32_t Time() const override { return now; }
    std::int32_t now = 0;
};
// Echoes the span as both the money generated and the elapsed time, so a test can tell which span
// reached it.
struct Simulator : Tamsel::Away::IAwaySimulatorService {
    std::shared_ptr<Tamsel::Away::IAwaySimulationResult> SimulateGame(std::int32_t seconds) override {
        return std::make_shared<BrovanAwaySimulationResult>(seconds, 0.0, seconds, 0.0);
    }
};

// Checks how AwayService derives the span from the current time and the start, including a save
// later than the clock and a difference too large for 32 bits.
TEST(AwayServiceTest, TheTimeAwayIsTheServerClockSinceTheSaveWithoutALimit) {
    struct Case {
        std::int32_t saved;
        std::int32_t now;
        std::int32_t away;
    };
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // 4600 - 1000 is 3600. 4600 - 5000 stays -400 and is not raised to 0 at this stage. The last
    // difference, 4294967294, does not fit a signed 32-bit integer and is held at the largest
    // value, 2147483647.
    for (const Case& c : {Case{1000, 4600, 3600}, Case{5000, 4600, -400}, Case{-most, most, most}}) {
        Clock clock;
        clock.now = c.now;
        // Answers like BrovanAwayTimeService, but with the start handed in, so no save service is
        // needed.
        struct Saved : Tamsel::Away::IAwayTimeService {
            Saved(Clock& clock, std::int32_t start) : clock(clock), start(start) {}
            std::int32_t GetCurrentTime() const override { return clock.Time(); }
            std::int32_t CalculateTimeAwayStartTime() const override { return start; }
            std::int32_t CalculateTimeAwayLimit() const override { return std::numeric_limits<std::int32_t>::max(); }
            bool HasUnlimitedTime() const override { return true; }
            Clock& clock;
            std::int32_t start;
        } time{clock, c.saved};
        Simulator simulator;
        Tamsel::Away::AwayService away(time, simulator);
        EXPECT_EQ(away.CalculateRealTimeAway(), c.away) << c.saved << " " << c.now;
        // With unlimited time the limited span equals the real one, even when it is negative.
        EXPECT_EQ(away.CalculateLimitedTimeAway(), c.away);
        EXPECT_EQ(away.CalculateTimeAwayLimit(), most);
        // The span asked for is passed on to the simulator as it is, whatever the time away was.
        EXPECT_EQ(away.SimulateGame(60)->GameTimeElapsed(), 60);
    }
}

} // namespace
