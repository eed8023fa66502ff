/*
 * Covers three small helpers that deal with things going away: old entries of a record, a watched
 * object, and the owner of a callback. The last two rest on the same means, a weak handle that
 * expires once its shared token is released.
 */
#include "Platform/Common/LivenessToken.h"
#include "Platform/Common/RecentRecord.h"
#include "Platform/Common/Watched.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(RecentRecordTest, KeepsTheLatestEntriesBetweenItsCapacityAndTwiceIt) {
    Platform::RecentRecord<int, 4> record;
    for (int i = 0; i < 7; ++i) record.push_back(i);
    EXPECT_EQ(record, (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << "below twice the capacity nothing goes";
    // With capacity 4, the push that finds 8 entries drops the oldest 4 and leaves 5. After 1000
    // pushes 992 are let go and 8 kept, so the front is 992.
    for (int i = 7; i < 1000; ++i) record.push_back(i);
    EXPECT_GE(record.size(), 4u);
    EXPECT_LE(record.size(), 8u);
    EXPECT_EQ(record.back(), 999);
    EXPECT_EQ(record.front(), 1000 - static_cast<int>(record.size())) << "the latest, in order";
    EXPECT_EQ(record.Total(), 1000u);
    record.clear();
    EXPECT_TRUE(record.empty());
    EXPECT_EQ(record.Total(), 0u);
}

TEST(WatchedTest, AnObjectGoneIsNoneAndOneWithoutAHandleIsTakenToLive) {
    struct Target {
        std::weak_ptr<const void> LivenessHandle() const { return alive; }
        std::shared_ptr<const char> alive = std::make_shared<const char>('\0');
    };
    Target target;
    Platform::Watched<Target> watched(&target);
    EXPECT_EQ(watched.Get(), &target);
    // Only the token is released; the target itself still stands, so its address can be compared.
    target.alive.reset();
    EXPECT_EQ(watched.Get(), nullptr);
    EXPECT_TRUE(watched.IsGone());
    EXPECT_EQ(watched.Address(), &target);

    // An empty handle also reports itself expired; Get still answers because the object counts as
    // untracked.
    Platform::Watched<Target> untracked(&target, {});
    EXPECT_EQ(untracked.Get(), &target);
    EXPECT_FALSE(Platform::Watched<Target>().IsGone());
}

TEST(LivenessTokenTest, AGuardedCallbackRunsOnlyWhileItsOwnerLivesOrUntilItIsRenewed) {
    int runs = 0;
    std::function<void(int)> guarded;
    std::function<void()> beforeRenewal;
    {
        Platform::LivenessToken owner;
        guarded = owner.Guard([&runs](int by) { runs += by; });
        guarded(2);
        beforeRenewal = owner.Guard([&runs] { ++runs; });
        owner.Renew();
        // Were this callback still live, runs would go from 2 to 3.
        beforeRenewal();
        EXPECT_EQ(runs, 2) << "renewed: what was guarded before is dropped";
        Platform::LivenessToken copy(owner);
        EXPECT_NE(copy.Handle().lock(), owner.Handle().lock()) << "a copy has a token of its own";
    }
    guarded(5);
    EXPECT_EQ(runs, 2);
}

} // namespace
