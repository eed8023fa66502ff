/*
 * Checks who hears a Reactive's changes, and when: on subscribing, after disposal, during a
 * change, and across moves, copies and assignments. Subscribers append what they hear to a list,
 * so one comparison shows both the values and their order.
 */
#include "Platform/Reactive/Reactive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Reactive::Reactive;
using Platform::Reactive::Subscription;

TEST(Reactive, ASubscriberHearsTheCurrentValueAtOnceThenEveryChangeButNotAnEqualValue) {
    Reactive<std::string> nick("ana");
    std::vector<std::string> heard;
    Subscription s = nick.Subscribe([&heard](const std::string& v) { heard.push_back(v); });
    nick.SetValue("bo");
    nick.SetValue("bo");
    nick.SetValue("cy");
    EXPECT_EQ(heard, (std::vector<std::string>{"ana", "bo", "cy"}));
}

TEST(Reactive, DisposingOrDroppingTheSubscriptionEndsItEvenAfterTheValueIsGone) {
    std::vector<int> heard;
    auto gems = std::make_unique<Reactive<int>>(1);
    Subscription kept = gems->Subscribe([&heard](const int& v) { heard.push_back(v); });
    {
        Subscription dropped = gems->Subscribe([&heard](const int& v) { heard.push_back(100 + v); });
    }
    gems->SetValue(2);
    kept.Dispose();
    gems->SetValue(3);
    Subscription late = gems->Subscribe([](const int&) {});
    gems.reset();
    late.Dispose(); // the value is gone: nothing to do, nothing breaks
    // The 1 and 101 are the first calls on subscribing; the second handle ends with its block, so
    // 2 reaches kept alone, and 3 comes after its disposal.
    EXPECT_EQ(heard, (std::vector<int>{1, 101, 2}));
    EXPECT_FALSE(kept);
}

TEST(Reactive, ASubscriptionDisposedWhileAChangeIsToldIsNotCalledAgain) {
    Reactive<int> value;
    std::vector<std::string> heard;
    // Declared before first, whose callback captures it; that callback's immediate call has 0 and
    // leaves the still empty handle alone.
    Subscription second;
    Subscription first = value.Subscribe([&](const int& v) {
        heard.push_back("first " + std::to_string(v));
        if (v == 1) second.Dispose();
    });
    second = value.Subscribe([&](const int& v) { heard.push_back("second " + std::to_string(v)); });
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "second 0", "first 1", "first 2"}));
}

TEST(Reactive, MovingKeepsTheSubscribersCopyingDoesNotAndAssigningTellsTheTargetsOwn) {
    std::vector<int> heard;
    std::vector<Reactive<int>> values;
    values.emplace_back(1);
    Subscription s = values[0].Subscribe([&heard](const int& v) { heard.push_back(v); });
    // The move constructor is noexcept, so the growing vector moves its elements; copying them
    // would lose the subscriber.
    for (int i = 0; i < 10; ++i) values.emplace_back(0); // grows: the first one moves
    values[0].SetValue(2);
    Reactive<int> copy = values[0];
    copy.SetValue(3);
    values[0] = Reactive<int>(4);
    // The 3 went to the copy, which has no subscribers; the assignment passes 4 through SetValue
    // to the target's own.
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 4}));
}

} // namespace
