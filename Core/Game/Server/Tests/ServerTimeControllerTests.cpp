/*
 * Checks how ServerTimeController and DeviceClock derive time from an engine clock that the tests
 * move by hand with frames.Advance, so nothing here waits in real time. Server timestamps follow
 * the real time of that clock, while SecondElapsedEvent follows its scaled and capped frame time,
 * so a test can stop the events and still see the server time go on. The events reach the tests
 * through the local bus, which the controller's own bus wraps.
 */
#include "Core/Game/Messaging/MessageBus.h"
#include "Core/Game/Messaging/MessageBusController.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Platform::Engine::DeviceClock;
using Platform::Engine::Time;
using Tamsel::Core::ServerTimeController;

class ServerTimeControllerTest : public ::testing::Test {
protected:
    // The order of these members matters: device reads frames, bus wraps local and clock uses bus,
    // frames and device, so each is built before its users and destroyed after them.
    Time frames;
    DeviceClock device{frames, 1'000'100.25};
    Tamsel::Messaging::MessageBus local;
    Tamsel::Kernel::MessageBusController bus{local};
    ServerTimeController clock{bus, frames, device};
};

TEST_F(ServerTimeControllerTest, BeforeLoginItIsTheDeviceClock) {
    // The clock starts at 1'000'100.25, and the fraction is dropped.
    EXPECT_EQ(clock.GetServerTimestamp(), 1'000'100);
    EXPECT_EQ(clock.Time(), 1'000'100);
    EXPECT_EQ(clock.GetServerTime(), Platform::DateFromUnixSeconds(1'000'100));
}

TEST_F(ServerTimeControllerTest, TheReferenceAdvancesWithDeviceTime) {
    clock.SetServerReferenceTime(1'000'000);
    EXPECT_EQ(clock.GetServerTimestamp(), 1'000'000);
    frames.Advance(50.0); // real time is not capped like the frame delta
    EXPECT_EQ(clock.GetDelta(), 50);
    EXPECT_EQ(clock.GetServerTimestamp(), 1'000'050);
    EXPECT_EQ(clock.GetServerTime(), Platform::DateFromUnixSeconds(1'000'050));

    clock.SetServerReferenceTime(2'000'000); // a later login replaces it
    frames.Advance(1.0);
    EXPECT_EQ(clock.GetServerTimestamp(), 2'000'001);
}

TEST_F(ServerTimeControllerTest, TicksOncePerSecondOfFrameTimeAtMostOncePerFrame) {
    std::vector<int> framesWithEvent;
    int frame = 0;
    local.Subscribe<ServerTimeController::SecondElapsedEvent>(
        [&](const ServerTimeController::SecondElapsedEvent&) { framesWithEvent.push_back(frame); });
    // Raised above the 0.4 s step, so that the cap on the frame delta does not shorten these
    // frames.
    frames.SetMaximumDeltaTime(1.0f);
    // Uses the outer variable, which the handler captured by reference; a new one declared here
    // would leave the handler recording 0.
    for (frame = 1; frame <= 14; ++frame) {
        frames.Advance(0.4);
        clock.Tick();
    }
    // Three frames already make 1.2 s, but the first event is expected one frame later, at 4, and
    // the gaps after it are 3, 4 and 3 frames.
    EXPECT_EQ(framesWithEvent, (std::vector<int>{4, 7, 11, 14}));
}

TEST_F(ServerTimeControllerTest, EventsCarryTheServerTimeAndStopWithTheTimeScale) {
    std::vector<int> times;
    local.Subscribe<ServerTimeController::SecondElapsedEvent>(
        [&](const ServerTimeController::SecondElapsedEvent& e) { times.push_back(e.Time); });
    clock.SetServerReferenceTime(500);
    frames.SetTimeScale(0.0f);
    for (int i = 0; i < 120; ++i) {
        frames.Advance(1.0 / 60.0);
        clock.Tick();
    }
    EXPECT_TRUE(times.empty());
    frames.SetTimeScale(1.0f);
    // 62 frames are about 1.03 s, enough for one event and too few for two. With the 2 s that
    // passed at time scale 0, the event carries 500 + 3 = 503.
    for (int i = 0; i < 62; ++i) {
        frames.Advance(1.0 / 60.0);
        clock.Tick();
    }
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(times[0], 503) << "the server time when it is published, real seconds since the reference included";
}

// For example, -34200 s are -9.5 hours and give -9, and -3599 s give 0; rounding down would give
// -10 and -1.
TEST_F(ServerTimeControllerTest, TheZoneOffsetIsCutTowardZero) {
    for (auto [offset, hours] : std::initializer_list<std::pair<int, int>>{
             {-(9 * 3600 + 1800), -9}, {5 * 3600 + 1800, 5}, {0, 0}, {3600, 1}, {-3599, 0}}) {
        device.SetLocalOffsetSeconds(offset);
        EXPECT_EQ(clock.GetHoursDifferenceWithServer(), hours) << offset;
    }
}

TEST(DeviceClockTest, SystemClockChangesDoNotMoveIt) {
    Time frames;
    DeviceClock device(frames);
    const double start = device.UtcNowSeconds();
    frames.Advance(2.5);
    EXPECT_DOUBLE_EQ(device.UtcNowSeconds() - start, 2.5) << "only the engine's real-time clock moves it";
}

} // namespace
