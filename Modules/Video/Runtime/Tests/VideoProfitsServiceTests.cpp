/*
 * Checks the timed profit boost from outside: watched videos add time, ticks take it away, and a
 * saved record brings it back. The listener writes down what it hears in order, so a test compares
 * the whole sequence and also catches a call too many. Each test builds its own service and
 * listener, so no time carries over.
 */
#include "Modules/Video/Runtime/Primary/VideoProfitsService.h"
#include "Modules/Video/Runtime/Secondary/IVideoProfitsEventsListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Video;

struct Heard : IVideoProfitsEventsListener {
    void OnBonusTimeDepleted() override { events.push_back("depleted"); }
    void OnBonusTimeAdded() override { events.push_back("added"); }
    std::vector<std::string> events;
};

TEST(VideoProfitsService, VideosAddTenMinutesUpToAnHour) {
    Heard heard;
    VideoProfitsService profits(&heard);
    EXPECT_FLOAT_EQ(profits.GetProfitsBonus(), 0.0f);
    // Six videos of 600 seconds make exactly 3600, the limit, so the seventh is the first that
    // could pass it.
    for (int video = 0; video < 6; ++video) profits.OnProfitVideoWatched();
    EXPECT_FLOAT_EQ(profits.GetProfitsRemainingTime(), 3600.0f);
    profits.OnProfitVideoWatched();
    EXPECT_FLOAT_EQ(profits.GetProfitsRemainingTime(), 3600.0f) << "not 4200";
    // The seventh video is still announced, though it adds no time.
    EXPECT_EQ(heard.events, std::vector<std::string>(7, "added"));
    EXPECT_FLOAT_EQ(profits.GetProfitsBonus(), 0.5f);
    EXPECT_EQ(profits.GetProfitsBonusPercent(), 50);
    EXPECT_FLOAT_EQ(profits.GetProfitsLimitTime(), 3600.0f);
}

TEST(VideoProfitsService, TheBoostRunsOutOnceOnTheTickThatEmptiesItAndComesBackFromItsRecord) {
    Heard heard;
    VideoProfitsService profits(&heard);
    const VideoProfitsSaveModel saved{3.0f};
    profits.LoadPersistentData(nullptr);
    EXPECT_FLOAT_EQ(profits.GetProfitsRemainingTime(), 0.0f);
    profits.LoadPersistentData(&saved);
    EXPECT_FLOAT_EQ(profits.GetProfitsBonus(), 0.5f);
    profits.Tick(5.0f);
    // The first tick takes 3 seconds down to 0, not -2; the second finds nothing left and must not
    // announce the end again. Loading announces nothing either.
    profits.Tick(5.0f);
    EXPECT_FLOAT_EQ(profits.GetProfitsRemainingTime(), 0.0f);
    EXPECT_FLOAT_EQ(profits.GetProfitsBonus(), 0.0f);
    EXPECT_EQ(heard.events, std::vector<std::string>{"depleted"});
    EXPECT_FLOAT_EQ(profits.GeneratePersistentData().remainingTime, 0.0f);
}

} // namespace
