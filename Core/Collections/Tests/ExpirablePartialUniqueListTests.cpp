/*
 * Checks a list of unique elements that keeps, beside each element, the time of its last update
 * and whether its data is complete. Time comes from a clock the tests set by hand, so expiry is
 * checked to the second without waiting. The thread through the tests is that list and records
 * change together: adding or replacing creates a fresh record, removing drops it, and a refused
 * call leaves both as they were.
 */
#include "Core/Collections/ExpirablePartialUniqueList.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tamsel::Core::Collections::DuplicateItemException;
using Tamsel::Core::Collections::ExpirablePartialUniqueList;
using Tamsel::Core::Collections::ItemNotFoundException;

// A clock that moves only when a test assigns now; elements added before that carry the time 1000.
struct FakeClock : Tamsel::Core::Game::Utils::ITimeProvider {
    std::int32_t now = 1000;
    std::int32_t Time() const override { return now; }
};

class ExpirableListTest : public ::testing::Test {
protected:
    FakeClock clock;
    // Declared after clock because members are built in order of declaration, and the list is
    // given the clock when it is built. Elements here last 300 seconds.
    ExpirablePartialUniqueList<int> list{clock, 300};

    std::vector<int> Elements() const { return {list.begin(), list.end()}; }
};

TEST_F(ExpirableListTest, AnElementExpiresExactlyTheDurationAfterItsLastUpdate) {
    list.Add(7);
    // Added at 1000 with a duration of 300, so 1000 + 300 - 1299 leaves 1 second.
    clock.now = 1299;
    EXPECT_EQ(list.CalculateTimeToExpire(7), 1);
    EXPECT_FALSE(list.IsExpired(7));
    // No time left already counts as expired; the limit itself is not a second of grace.
    clock.now = 1300;
    EXPECT_EQ(list.CalculateTimeToExpire(7), 0);
    EXPECT_TRUE(list.IsExpired(7));
    EXPECT_TRUE(list.Contains(7)); // expiry is only reported
    list.SetAsUpdated(7);
    EXPECT_EQ(list.LastUpdateTime(7), 1300);
    EXPECT_EQ(list.CalculateTimeToExpire(7), 300);
}

TEST_F(ExpirableListTest, UpdateTimesAreKeptToTheSecond) {
    // Floats of this size are 128 apart, so an odd second survives only in integer storage.
    clock.now = 1700000001; // a float would make this 1700000000
    list.Add(1);
    EXPECT_EQ(list.LastUpdateTime(1), 1700000001);
}

TEST_F(ExpirableListTest, ANewElementIsPartialUntilMarkedComplete) {
    list.Add(3);
    EXPECT_TRUE(list.IsPartial(3));
    EXPECT_FALSE(list.IsComplete(3));
    list.SetAsComplete(3);
    EXPECT_TRUE(list.IsComplete(3));
    list.SetAsPartial(3);
    EXPECT_TRUE(list.IsPartial(3));
}

TEST_F(ExpirableListTest, ADuplicateIsRefusedAndChangesNothing) {
    list.Add(5);
    // Complete is not the starting state, so a refused add that reset the record would show up as
    // partial below.
    list.SetAsComplete(5);
    // Both ways of adding an element run through the same checks.
    for (const std::function<void()>& add :
         {std::function<void()>([&] { list.Add(5); }), std::function<void()>([&] { list.Insert(0, 5); })}) {
        try {
            add();
            FAIL() << "no exception";
        } catch (const DuplicateItemException& e) {
            EXPECT_STREQ(e.what(), "Element 5 is already present in list.");
        }
    }
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.IsComplete(5));
}

TEST_F(ExpirableListTest, EveryPerElementOperationRefusesAMissingElement) {
    list.Add(1);
    const std::vector<std::function<void()>> operations{
        [&] { list.IsExpired(9); },      [&] { list.CalculateTimeToExpire(9); },
        [&] { list.LastUpdateTime(9); }, [&] { list.SetAsUpdated(9); },
        [&] { list.IsComplete(9); },     [&] { list.IsPartial(9); },
        [&] { list.SetAsPartial(9); },   [&] { list.SetAsComplete(9); },
    };
    for (const auto& operation : operations) {
        try {
            operation();
            FAIL() << "no exception";
        } catch (const ItemNotFoundException& e) {
            EXPECT_STREQ(e.what(), "Element 9 is not present in collection.");
        }
    }
    // The setters in particular must not create an entry for 9 as a side effect.
    EXPECT_EQ(Elements(), std::vector<int>{1});
}

TEST_F(ExpirableListTest, ListOperationsKeepTheOrder) {
    list.Add(2);
    list.Insert(0, 1);
    list.Insert(2, 4); // Count itself is a valid position
    // The list is 1, 2, 4 at this point; inserting at 2 pushes 4 on to position 3.
    list.Insert(2, 3);
    EXPECT_EQ(Elements(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list[2], 3);
    EXPECT_EQ(list.IndexOf(4), 3);
    EXPECT_EQ(list.IndexOf(9), -1);
    // With four elements, Insert accepts positions 0 to 4, while Get accepts only 0 to 3.
    EXPECT_THROW(list.Insert(6, 9), std::out_of_range);
    EXPECT_THROW(list.Get(4), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);

    // Starting at 1, the four elements fill slots 1 to 4 and the zeros at both ends stay. Starting
    // at 3 would need 3 + 4 = 7 slots, one more than there are.
    std::array<int, 6> copy{};
    list.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::array<int, 6>{0, 1, 2, 3, 4, 0}));
    EXPECT_THROW(list.CopyTo(copy, 3), std::out_of_range);

    EXPECT_TRUE(list.Remove(2));
    // Removing an absent element is answered with false, unlike the per-element record operations,
    // which raise.
    EXPECT_FALSE(list.Remove(2));
    list.RemoveAt(0);
    EXPECT_EQ(Elements(), (std::vector<int>{3, 4}));
    EXPECT_THROW(list.IsPartial(1), ItemNotFoundException); // its record went with it
    EXPECT_FALSE(list.IsReadOnly());
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.Add(3); // nothing of the old record is left
    EXPECT_TRUE(list.IsPartial(3));
}

TEST_F(ExpirableListTest, ReplacingAnElementKeepsListAndRecordsInStep) {
    list.Add(1);
    list.Add(2);
    list.SetAsComplete(1);
    // Moving the clock makes a kept record (1000) distinguishable from a new one (1100).
    clock.now = 1100;

    list.Set(0, 1); // the same element keeps its record
    EXPECT_TRUE(list.IsComplete(1));
    EXPECT_EQ(list.LastUpdateTime(1), 1000);

    EXPECT_THROW(list.Set(0, 2), DuplicateItemException); // already elsewhere
    EXPECT_EQ(Elements(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(list.IsComplete(1));

    list.Set(0, 3); // a new element: a new record, and the old one goes
    EXPECT_EQ(Elements(), (std::vector<int>{3, 2}));
    EXPECT_TRUE(list.IsPartial(3));
    EXPECT_EQ(list.LastUpdateTime(3), 1100);
    EXPECT_THROW(list.IsPartial(1), ItemNotFoundException);
    // Set replaces only, so the position equal to the count, 2 here, is refused although Insert
    // would take it.
    EXPECT_THROW(list.Set(2, 5), std::out_of_range);
}

// The same rules with a class type as element; the message carries the string's own text.
TEST(ExpirableList, ElementTextsNameReferences) {
    FakeClock clock;
    ExpirablePartialUniqueList<std::string> names(clock, 10);
    names.Add("clan");
    EXPECT_THROW(names.Add("clan"), DuplicateItemException);
    try {
        names.IsExpired("other");
    } catch (const ItemNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Element other is not present in collection.");
    }
}

} // namespace
