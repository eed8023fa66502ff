/*
 * Checks the reducer through its public services, with the real timed jobs and the real installer
 * behind them. Only the tier rows and the saver are replaced, by a fixed two-row table and a
 * recorder of save calls. Time moves only when a test calls Tick on the jobs system, which makes
 * each remaining second predictable. The cases go from tier lookup through a video's whole course
 * to saving, restoring and values at the edge of the int range.
 */
#include "Modules/ProgressTimeReducer/Runtime/Primary/IAdsCooldownService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IProgressTimeReducerSystem.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/ISaveProgressTimeReducerService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IUiProgressTimeReducerService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReducerInstaller.h"
#include "Modules/ProgressTimeReducer/Runtime/Secondary/IProgressTimeReducerGameSaver.h"
#include "Modules/ProgressTimeReducer/Runtime/Secondary/IProgressTimeReductionTierRows.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsGameDefaultInstaller.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsModuleInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <limits>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::ProgressTimeReducer;
using Tamsel::TimedJobs::ITimedJobsSystem;

// Tiers [0, 600] {60 s off, 30 s lock, 3 videos} and [601, 3600] {300 s off, 120 s lock, 5 videos}.
class TwoTiers : public IProgressTimeReductionTierRows {
public:
    TwoTiers() {
        // The tiers meet without a gap or an overlap: 600 is the last second of the first and 601
        // the first of the second.
        Add("SHORT", 0, 600, 60, 30, 3);
        Add("LONG", 601, 3600, 300, 120, 5);
    }
    const Rows* GetProgressTimeReductionTiers() const override { return &rows; }

private:
    void Add(const std::string& id, int min, int max, int reduction, int cooldown, int limit) {
        auto row = std::make_shared<ProgressTimeReductionTierStaticModel>();
        row->id = id;
        row->minTime = min;
        row->maxTime = max;
        row->timeReduction = reduction;
        row->cooldown = cooldown;
        row->adsPerProgressLimit = limit;
        rows[id] = row;
    }
    Rows rows;
};

class CountingSaver : public IProgressTimeReducerGameSaver {
public:
    // Keeps the flag of each call, so a test can check both how many saves were asked for and
    // whether they were forced.
    void SaveGame(bool forceSave) override { saves.push_back(forceSave); }
    std::vector<bool> saves;
};

// One game's reducer over the real timed jobs.
struct Game {
    // Binds the two test ports along with the module installers, then initializes the jobs system
    // before the reducer that creates its jobs there.
    Game() {
        Tamsel::TimedJobs::TimedJobsModuleInstaller().InstallBindings(container);
        Tamsel::TimedJobs::TimedJobsGameDefaultInstaller().InstallBindings(container);
        container.Bind<IProgressTimeReductionTierRows>().FromInstance(tiers);
        container.Bind<IProgressTimeReducerGameSaver>().FromInstance(saver);
        ProgressTimeReducerInstaller().InstallBindings(container);
        jobs().Initialize();
        system().Initialize();
    }
    ITimedJobsSystem& jobs() { return container.Resolve<ITimedJobsSystem>(); }
    IProgressTimeReducerSystem& system() { return container.Resolve<IProgressTimeReducerSystem>(); }
    IUiProgressTimeReducerService& ui() { return container.Resolve<IUiProgressTimeReducerService>(); }
    IAdsCooldownService& ads() { return container.Resolve<IAdsCooldownService>(); }
    ISaveProgressTimeReducerService& save() { return container.Resolve<ISaveProgressTimeReducerService>(); }

    // Declared before the container, so destroyed after it: members go in reverse order, and the
    // bound tiers and saver still exist while the container is torn down.
    TwoTiers tiers;
    CountingSaver saver;
    Platform::DI::DiContainer container;
};

// Collects the messages logged as errors while the action runs, in order. The listener writes to a
// local vector by reference, so it must be removed before the function returns.
std::vector<std::string> ErrorsDuring(const std::function<void()>& action) {
    std::vector<std::string> errors;
    const int id = Platform::Engine::Log::AddListener([&](const Platform::Engine::LogMessage& line) {
        if (line.type == Platform::Engine::LogType::Error) errors.push_back(line.message);
    });
    action();
    Platform::Engine::Log::RemoveListener(id);
    return errors;
}

TEST(ProgressTimeReducer, TiersAreFoundByTimeWithBothBoundsInclusiveAndOutsideEveryTierGiveNothing) {
    Game game;
    struct Case {
        int time;
        int reduction;
        int ads;
    };
    // The times sit on and inside the bounds. The same number serves as time left for the
    // reduction and as full duration for the video limit, which share the tier lookup but read
    // different columns.
    for (const Case& c : {Case{0, 60, 3}, Case{500, 60, 3}, Case{600, 60, 3}, Case{601, 300, 5}, Case{3600, 300, 5}}) {
        EXPECT_EQ(game.ui().GetReductionTime(c.time), c.reduction) << c.time;
        EXPECT_EQ(game.system().GetRemainingAds("ROOM_1", c.time), c.ads) << c.time;
    }
    const std::vector<std::string> errors = ErrorsDuring([&] {
        EXPECT_EQ(game.ui().GetReductionTime(3601), 0);
        // No tier holds -1, so the limit is 0, and 0 less 0 used is not more than zero.
        EXPECT_FALSE(game.ui().CanShowAds("ROOM_1", -1));
    });
    // The two lookups word their errors differently, and comparing the whole vector also shows
    // that each logs just once.
    EXPECT_EQ(errors, (std::vector<std::string>{"Reduction time range for 3601 not found",
                                                "Reduction time range -1 not found"}));
}

TEST(ProgressTimeReducer, AVideoOnABuildLocksItForItsFullDurationsCooldownAndUsesOneOfItsVideos) {
    // A build of 1800 s with 500 s left: 60 s off per video, locked for 120 s, five videos.
    Game game;
    // The 500 s left fall in the first tier, hence 60 s off, while the full 1800 s fall in the
    // second, hence the 120 s lock and the five videos below.
    EXPECT_EQ(game.ui().GetReductionTime(500), 60);
    EXPECT_EQ(game.ui().GetAdsWatchedText("OFFICE_01_1", 1800), "Ads 5/5");

    game.ads().StartCooldown("OFFICE_01_1", 1800);
    // One entry, and it is false: the start asks for a single save and does not force it.
    EXPECT_EQ(game.saver.saves, std::vector<bool>{false});
    EXPECT_EQ(game.ui().GetRemainingCooldown("OFFICE_01_1"), 120);
    game.jobs().Tick(0.5f);
    EXPECT_EQ(game.ui().GetRemainingCooldown("OFFICE_01_1"), 120) << "whole seconds, rounded up";
    // The two ticks add up to 20 s, and 120 less 20 leaves 100.
    game.jobs().Tick(19.5f);
    EXPECT_EQ(game.ui().GetRemainingCooldown("OFFICE_01_1"), 100);
    EXPECT_EQ(game.ui().GetAdsWatchedText("OFFICE_01_1", 1800), "Ads 4/5");

    // A second start while it runs changes nothing.
    const std::vector<std::string> errors = ErrorsDuring([&] { game.system().StartCooldown("OFFICE_01_1", 1800); });
    EXPECT_EQ(errors, std::vector<std::string>{"Trying to start alredy started cooldown with id OFFICE_01_1"});
    // The refused start was not counted, so four of the five videos remain.
    EXPECT_EQ(game.system().GetRemainingAds("OFFICE_01_1", 1800), 4);

    // With the 20 s before, this reaches exactly 120 s, the point at which the job finishes.
    game.jobs().Tick(100.0f);
    EXPECT_EQ(game.ui().GetRemainingCooldown("OFFICE_01_1"), 0);
    EXPECT_TRUE(game.system().GeneratePersistentData().cooldowns.empty()) << "the finished cooldown is dropped";
    // The next level of the room is another wait with its own allowance.
    EXPECT_TRUE(game.ui().CanShowAds("OFFICE_01_2", 1800));
    EXPECT_EQ(game.system().GetRemainingAds("OFFICE_01_2", 1800), 5);
}

TEST(ProgressTimeReducer, TheVideosUsedAndARunningCooldownComeBackFromTheRecord) {
    Game first;
    for (int video = 0; video < 5; ++video) {
        first.system().StartCooldown("OFFICE_01_1", 1800);
        // Each of the first four locks is run out before the next start, which would otherwise be
        // refused and not counted. The fifth is left running so that the record holds a cooldown
        // as well as a count.
        if (video < 4) first.jobs().Tick(120.0f);
    }
    first.jobs().Tick(20.0f);
    EXPECT_FALSE(first.ui().CanShowAds("OFFICE_01_1", 1800));
    EXPECT_EQ(first.ui().GetAdsWatchedText("OFFICE_01_1", 1800), "Ads 0/5");

    const ProgressTimeReducerPersistentData record = first.save().GeneratePersistentData();
    ASSERT_EQ(record.cooldowns.size(), 1u);
    EXPECT_FLOAT_EQ(record.cooldowns.at("OFFICE_01_1").duration, 120.0f);
    EXPECT_FLOAT_EQ(record.cooldowns.at("OFFICE_01_1").timeElapsed, 20.0f);
    EXPECT_EQ(record.cooldownsPerProgress.at("OFFICE_01_1"), 5);

    Game second;
    // A missing record is passed first to show that it does no harm to the load that follows.
    second.save().LoadPersistentData(nullptr);
    second.save().LoadPersistentData(&record);
    EXPECT_FALSE(second.ui().CanShowAds("OFFICE_01_1", 1800));
    EXPECT_EQ(second.ui().GetAdsWatchedText("OFFICE_01_1", 1800), "Ads 0/5");
    // The elapsed 20 s come back with the job, so it goes on from 100 and does not start again at
    // 120.
    EXPECT_EQ(second.ui().GetRemainingCooldown("OFFICE_01_1"), 100);
    // One long tick (the offline simulation's) runs it out and drops it.
    second.jobs().Tick(3600.0f);
    EXPECT_EQ(second.ui().GetRemainingCooldown("OFFICE_01_1"), 0);
    EXPECT_TRUE(second.system().GeneratePersistentData().cooldowns.empty());
}

TEST(ProgressTimeReducer, ACooldownThatRanOutWhileSavedIsDroppedAsItIsRestored) {
    Game game;
    ProgressTimeReducerPersistentData record;
    // The first number is the duration and the second the time elapsed, so this one has nothing
    // left and the next has 20 s.
    record.cooldowns["DONE"] = {30.0f, 30.0f, 1.0f};
    record.cooldowns["RUNNING"] = {30.0f, 10.0f, 1.0f};
    record.cooldownsPerProgress = {{"DONE", 1}, {"RUNNING", 2}};
    game.system().LoadPersistentData(record);
    EXPECT_EQ(game.system().GetRemainingCooldown("DONE"), 0);
    EXPECT_EQ(game.system().GetRemainingCooldown("RUNNING"), 20);
    const ProgressTimeReducerPersistentData again = game.system().GeneratePersistentData();
    EXPECT_EQ(again.cooldowns.size(), 1u);
    // The finished lock is gone, but its video still counts: "DONE" stays at 1 in the counts.
    EXPECT_EQ(again.cooldownsPerProgress, record.cooldownsPerProgress);
}

TEST(ProgressTimeReducer, ASavedCooldownOrCountPastTheIntRangeSaturates) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    Game game;
    ProgressTimeReducerPersistentData record;
    record.cooldowns["LONG"] = {1e20f, 0.0f, 1.0f};
    record.cooldownsPerProgress = {{"FULL", max}, {"OWED", min}};
    game.system().LoadPersistentData(record);
    EXPECT_EQ(game.system().GetRemainingCooldown("LONG"), max);
    EXPECT_EQ(game.system().GetRemainingAds("OWED", 1800), max) << "5 videos less a count far below none";
    // The subtraction fits the range here, so the result is simply a large negative number and is
    // not raised to zero.
    EXPECT_EQ(game.system().GetRemainingAds("FULL", 1800), 5 - max);
    // The system starts a cooldown even with no videos left, as it does not check the limit
    // itself. That lets the count be pushed past its maximum here.
    game.system().StartCooldown("FULL", 1800);
    EXPECT_EQ(game.system().GeneratePersistentData().cooldownsPerProgress.at("FULL"), max) << "not wrapped";
}

} // namespace
