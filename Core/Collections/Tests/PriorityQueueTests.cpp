/*
 * Checks the heap's order by draining queues, and its growth, copies and empty answers one by one.
 * The comparison function alone decides what comes out first, so the same values are run with
 * opposite functions. Draining empties a queue, so tests that go on using one look at it through
 * ToArray, ToString or a clone.
 */
#include "Core/Collections/PriorityQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tamsel::Core::Collections::PriorityQueue;

// A negative difference lets a out first. The subtraction must not overflow, which holds for the
// small values used here.
int Ascending(const int& a, const int& b) { return a - b; }
int Descending(const int& a, const int& b) { return b - a; }

std::vector<int> Drain(PriorityQueue<int>& queue) {
    std::vector<int> out;
    while (!queue.IsEmpty()) out.push_back(queue.Dequeue());
    return out;
}

TEST(PriorityQueue, TheComparisonDecidesTheOrder) {
    PriorityQueue<int> ascending(Ascending, 8);
    ascending.Enqueue(5).Enqueue(3).Enqueue(8).Enqueue(1);
    EXPECT_EQ(Drain(ascending), (std::vector<int>{1, 3, 5, 8}));

    PriorityQueue<int> descending(Descending, 8);
    const int values[] = {5, 3, 8, 1, 9, 2, 7};
    descending.EnqueueArray(values);
    EXPECT_EQ(Drain(descending), (std::vector<int>{9, 8, 7, 5, 3, 2, 1}));
}

TEST(PriorityQueue, AnEmptyQueueAnswersTheDefaultValue) {
    PriorityQueue<int> queue(Ascending, 4);
    EXPECT_EQ(queue.Dequeue(), 0);
    EXPECT_EQ(queue.Peek(), 0);
    EXPECT_EQ(queue.length(), 0);
    EXPECT_EQ(queue.ToString(), "[0]");
    // With pointers the default value is nullptr, whose text is empty, so only the brackets
    // remain.
    PriorityQueue<const std::string*> references([](auto, auto) { return 0; }, 4);
    EXPECT_EQ(references.Dequeue(), nullptr);
    EXPECT_EQ(references.ToString(), "[]");
}

TEST(PriorityQueue, TinyStoragesGrowOneSlotAtATime) {
    // Sizes 0 and 1 are raised to 2 slots, room for one element since slot 0 is unused. From then
    // on every enqueue meets a full storage and grows it.
    for (int size : {0, 1, 2}) {
        PriorityQueue<int> queue(Descending, size);
        // 37 and 50 share no factor, so this visits 0 to 49 once each in scattered order: 0, 37,
        // 24, 11 and so on.
        for (int v = 0; v < 50; ++v) queue.Enqueue((v * 37) % 50);
        EXPECT_EQ(queue.length(), 50) << size;
        std::vector<int> out = Drain(queue);
        // The output is descending, so it is read backwards to test for ascending order.
        EXPECT_TRUE(std::is_sorted(out.rbegin(), out.rend())) << size;
        EXPECT_EQ(out.size(), 50u);
    }
}

TEST(PriorityQueue, CopiesAndTextsLeaveTheQueueAsItWas) {
    PriorityQueue<int> queue(Ascending, 2);
    queue.Enqueue(5).Enqueue(3).Enqueue(8).Enqueue(1);
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{1, 3, 5, 8}));
    EXPECT_EQ(queue.ToString(), "[1,3,5,8]");
    PriorityQueue<int> clone = queue.Clone();
    clone.Dequeue();
    EXPECT_EQ(queue.length(), 4);
    EXPECT_EQ(queue.Peek(), 1);
    EXPECT_EQ(clone.Peek(), 3);
}

TEST(PriorityQueue, ANewElementEqualToItsParentStaysBelowIt) {
    using Entry = std::pair<int, char>;
    // Only the number is compared, so the two entries tie. Enqueue stops climbing when the
    // comparison gives 0, and 'b' stays in slot 2.
    PriorityQueue<Entry> queue([](const Entry& a, const Entry& b) { return a.first - b.first; }, 4);
    queue.Enqueue({1, 'a'}).Enqueue({1, 'b'});
    EXPECT_EQ(queue.Peek().second, 'a');
}

TEST(PriorityQueue, ClearEmptiesTheQueue) {
    PriorityQueue<int> queue(Ascending, 4);
    queue.Enqueue(4).Enqueue(2);
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.Dequeue(), 0);
    // The cleared queue must accept elements again and show none of the earlier ones.
    queue.Enqueue(7);
    EXPECT_EQ(queue.ToArray(), std::vector<int>{7});
}

} // namespace
