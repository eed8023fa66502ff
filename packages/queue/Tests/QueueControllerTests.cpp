// The waiting line over a view of fixed points, with elements that record what they are told.

#include "packages/queue/Runtime/Primary/QueueConstants.h"
#include "packages/queue/Runtime/Primary/QueueController.h"
#include "packages/queue/Runtime/Secondary/IQueueElement.h"
#include "packages/queue/Runtime/Secondary/IQueueView.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Queue;
using Strings = std::vector<std::string>;

// Standing points at x = 1, 2, ... clamped to the last, as the scene's view does.
class PointsView : public IQueueView {
public:
    explicit PointsView(int count) : count(count) {}
    std::int32_t Capacity() const override { return count; }
    void Initialize() override { calls.push_back("Initialize"); }
    glm::vec3 GetQueueWorldPosition(std::int32_t slotIndex) const override {
        // With no points the clamp below would get an upper bound under its lower one.
        if (count == 0) return QueueConstants::INVALID_QUEUE_POSITION;
        // Clamped first, then shifted by one: with 2 points, slot 2 becomes index 1 and stands at
        // x = 2.
        return {static_cast<float>(std::clamp(slotIndex, 0, count - 1) + 1), 0.0f, 0.0f};
    }
    glm::quat GetQueueWorldRotation(std::int32_t) const override { return {}; }
    glm::vec3 GetEntryWorldPoint() const override { return {-1.0f, 0.0f, 0.0f}; }
    glm::quat GetEntryWorldRotation() const override { return {}; }
    void Dispose() override { calls.push_back("Dispose"); }
    int count;
    Strings calls;
};

// Writes each callback as a line of text into a trace shared with the others, so a test can
// compare the order across elements. A negative custom time-out means the element has none and the
// line's own applies.
class Person : public IQueueElement {
public:
    Person(std::string name, Strings& trace, float customTimeOut = -1.0f)
        : name(std::move(name)), trace(trace), customTimeOut(customTimeOut) {}
    bool HasCustomTimeOut() const override { return customTimeOut >= 0.0f; }
    void OnAssignQueuePosition(const glm::vec3& point) override {
        standsAt = point;
        // The cast drops the decimals, so the trace reads "A to 1".
        trace.push_back(name + " to " + std::to_string(static_cast<int>(point.x)));
    }
    void OnFinishQueue() override { trace.push_back(name + " finished"); }
    void OnCloseQueue() override { trace.push_back(name + " closed"); }
    void OnQueueWaitTimeOut() override {
        trace.push_back(name + " timed out");
        // Calling an empty std::function throws, and most tests leave this one unset. It runs
        // after the trace entry, so whatever it causes is recorded later.
        if (onTimeOut) onTimeOut();
    }
    float GetCustomTimeOut() const override { return customTimeOut; }

    std::string name;
    Strings& trace;
    float customTimeOut;
    glm::vec3 standsAt{0.0f};
    std::function<void()> onTimeOut;
};

class QueueTest : public ::testing::Test {
protected:
    // Declared ahead of the persons, which all keep a reference to it.
    Strings trace;
    Person a{"A", trace}, b{"B", trace}, c{"C", trace};
};

// The cases share one line with two places and build on each other, so their order matters:
// closed, then holding A, then A and B, then A alone again.
TEST_F(QueueTest, RefusedEnqueuesLogTheirReasonAndChangeNothing) {
    PointsView view(3);
    QueueController line(QueueModel(2), view);
    struct Case {
        const char* text;
        std::function<void()> arrange;
        IQueueElement* element;
    };
    // Enqueue reports the first reason that applies. A is tried again while one place is still
    // free, since a full line would answer with the other message, and B leaves before the null
    // case for the same reason.
    const std::vector<Case> cases{
        {"Unable to enqueue new element in queue. Queue is closed, it must be openned first.", [] {}, &a},
        {"Unable to enqueue new element in queue. Element is already inside that queue.",
         [&] {
             line.Open();
             ASSERT_TRUE(line.Enqueue(&a));
         },
         &a},
        {"Unable to enqueue new element in queue. Queue is full.", [&] { ASSERT_TRUE(line.Enqueue(&b)); }, &c},
        {"Unable to enqueue new element in queue. There is no element to enqueue.", [&] { line.Remove(&b); }, nullptr},
    };
    for (const Case& k : cases) {
        k.arrange();
        // Arranging may enqueue someone, which writes to the trace; only what the refused call
        // does should count.
        trace.clear();
        const int count = line.QueueCount();
        // A new capture for each case, so that a message must come from this case's own call.
        Platform::Engine::LogCapture log;
        EXPECT_FALSE(line.Enqueue(k.element)) << k.text;
        EXPECT_TRUE(log.Contains(k.text, Platform::Engine::LogType::Error)) << k.text;
        EXPECT_EQ(line.QueueCount(), count) << k.text;
        EXPECT_TRUE(trace.empty()) << k.text;
    }
    EXPECT_EQ(line.QueueCount(), 1);
    EXPECT_EQ(line.FindFirstQueueElement(), &a);
}

// The view has two points but the line holds three, which shows that the controller takes its
// capacity from the model and not from the view.
TEST_F(QueueTest, ElementsStandAtTheirPointsAndBeyondTheLastAllStandAtTheLast) {
    PointsView view(2);
    QueueController line(QueueModel(3), view);
    line.Initialize();
    line.Open();
    for (Person* p : {&a, &b, &c}) ASSERT_TRUE(line.Enqueue(p));
    // C joins at index 2, which the view clamps to index 1, its point at x = 2.
    EXPECT_EQ(trace, (Strings{"A to 1", "B to 2", "C to 2"}));
    EXPECT_EQ(line.ElementAt(2), &c);
    EXPECT_EQ(line.ElementAt(3), nullptr);
    EXPECT_EQ(line.ElementAt(-1), nullptr);

    trace.clear();
    EXPECT_EQ(line.Dequeue(), &a);
    EXPECT_EQ(trace, (Strings{"A finished"})) << "the others wait for AdvanceQueue";
    EXPECT_FALSE(line.IsEnqueued(&a));
    // Remove dropped A's time along with its place, so the answer is NO_TIME and not the 0 it had
    // while waiting.
    EXPECT_EQ(line.GetTimeWaitingInQueue(&a), QueueConstants::NO_TIME);
    trace.clear();
    line.AdvanceQueue();
    // B moves up to index 0; C, now at index 1, gets the same point as before but is told again.
    EXPECT_EQ(trace, (Strings{"B to 1", "C to 2"}));
    EXPECT_EQ(line.GetEntryPosition(), glm::vec3(-1.0f, 0.0f, 0.0f));

    EXPECT_FALSE(line.IsSlotEmpty(-1));
    EXPECT_FALSE(line.IsSlotEmpty(0));
    EXPECT_FALSE(line.IsSlotEmpty(2)) << "past the end is no place";

    PointsView none(0);
    QueueController nowhere(QueueModel(1), none);
    nowhere.Open();
    // Joining succeeds even without any point; only the position handed out is the invalid one.
    ASSERT_TRUE(nowhere.Enqueue(&a));
    EXPECT_EQ(a.standsAt, QueueConstants::INVALID_QUEUE_POSITION);
}

TEST_F(QueueTest, DequeueOfAClosedOrEmptyLineGivesNone) {
    PointsView view(2);
    QueueController line(QueueModel(2), view);
    // The messages follow the state of the line: the first pass meets it closed, and the Open at
    // the end of that pass leaves it open and empty for the second.
    for (const char* text : {"Unable to dequeue new element in queue. Queue is closed, it must be openned first.",
                             "No queue element to dequeue. Queue is empty."}) {
        Platform::Engine::LogCapture log;
        EXPECT_EQ(line.Dequeue(), nullptr) << text;
        EXPECT_TRUE(log.Contains(text, Platform::Engine::LogType::Error)) << text;
        line.Open();
    }
}

// Q's own limit of 5 replaces the line's 10. With ticks of 4 seconds, Q has waited 4 and then 8,
// so it is told at the second tick; A passes 10 at the third, with 12.
TEST_F(QueueTest, EachElementIsToldOnceWhenItsTimeOutHasPassed) {
    PointsView view(3);
    QueueController line(QueueModel(3, 10.0f), view);
    Person quick{"Q", trace, 5.0f};
    line.Open();
    line.Enqueue(&a);
    line.Enqueue(&quick);
    trace.clear();
    Strings told;
    for (int tick = 1; tick <= 5; ++tick) {
        line.Tick(4.0f);
        // Each entry gets the time elapsed so far, so the comparison checks when an element was
        // told as well as how often. The ticks at 16 and 20 seconds must add nothing.
        for (const std::string& t : trace) told.push_back(std::to_string(tick * 4) + " s " + t);
        trace.clear();
    }
    EXPECT_EQ(told, (Strings{"8 s Q timed out", "12 s A timed out"}));
    EXPECT_FLOAT_EQ(line.GetTimeWaitingInQueue(&a), 20.0f) << "a timed-out element waits on until it is taken out";
    EXPECT_EQ(line.QueueCount(), 2);

    PointsView plain(3);
    QueueController noTimeOut(QueueModel(3), plain);
    noTimeOut.Open();
    noTimeOut.Enqueue(&b);
    // 100 seconds pass, yet Tick returns before it adds any of them.
    noTimeOut.Tick(100.0f);
    EXPECT_FLOAT_EQ(noTimeOut.GetTimeWaitingInQueue(&b), 0.0f) << "a line without time-out keeps no time";
}

// Covers callbacks that change the line during a walk, first by removing elements, then by adding
// one.
TEST_F(QueueTest, AnElementMayLeaveTheLineFromItsTimeOut) {
    PointsView view(3);
    QueueController line(QueueModel(3, 1.0f), view);
    line.Open();
    for (Person* p : {&a, &b, &c}) line.Enqueue(p);
    // A leaves and takes C with it; B is still walked, C is passed over.
    a.onTimeOut = [&] {
        line.Remove(&a);
        line.Remove(&c);
    };
    trace.clear();
    line.Tick(2.0f);
    // All three would be past the limit of 1 after 2 seconds. C is still in the copied line, but
    // its time entry is gone, so Tick skips it without a call.
    EXPECT_EQ(trace, (Strings{"A timed out", "B timed out"}));
    EXPECT_EQ(line.QueueCount(), 1);
    EXPECT_EQ(line.FindFirstQueueElement(), &b);

    // One that joins from a time-out is first walked by the next tick.
    b.onTimeOut = nullptr;
    a.onTimeOut = nullptr;
    Person late{"L", trace};
    // B has already been told once. Leaving and joining again clears its mark and its time, so the
    // next tick tells it again and runs the new callback.
    line.Remove(&b);
    line.Enqueue(&b);
    b.onTimeOut = [&] { line.Enqueue(&late); };
    trace.clear();
    line.Tick(2.0f);
    // The tick that added L walks a copy taken before it joined, so none of the 2 seconds count
    // for L.
    EXPECT_FLOAT_EQ(line.GetTimeWaitingInQueue(&late), 0.0f);
    line.Tick(0.5f);
    EXPECT_FLOAT_EQ(line.GetTimeWaitingInQueue(&late), 0.5f);
}

TEST_F(QueueTest, CloseTellsFromTheBackAndDisposeTellsNobody) {
    PointsView view(3);
    QueueController line(QueueModel(3), view);
    line.Open();
    for (Person* p : {&a, &b, &c}) line.Enqueue(p);
    trace.clear();
    line.Close();
    // The reverse of the joining order, because Close copies the line from its back.
    EXPECT_EQ(trace, (Strings{"C closed", "B closed", "A closed"}));
    EXPECT_EQ(line.QueueCount(), 0);
    EXPECT_FALSE(line.IsOpen());

    // A closed line can be opened and filled again; this gives Dispose an element to drop in
    // silence.
    line.Open();
    line.Enqueue(&a);
    trace.clear();
    line.Dispose();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(line.QueueCount(), 0);
    // Initialize was not called in this test, and Close leaves the view alone, so Dispose is the
    // sole entry.
    EXPECT_EQ(view.calls, (Strings{"Dispose"}));
}

} // namespace
