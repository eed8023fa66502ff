/*
 * Drives controllers and a walk system through whole frames and compares positions, slot entries,
 * ring entries and the strings each unit's listener heard. The fixture starts the clock at 0, and
 * its units walk two length units a second until a test changes the speed. Steps of 0.25 s add up
 * exactly in binary, which allows exact comparison. The event pass runs before the clock advances
 * and wants an end time strictly below it, so a segment ending at 0.5 s is noticed by the pass at
 * 0.75 s, in the frame that leaves the clock at 1.0. Many expected times follow from that delay.
 */
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Tests/ExpectNear.h"
#include "packages/walk/Tests/WalkTestUnit.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Walk;
using namespace Tamsel::Walk::Testing;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::Testing::ExpectNear;
using Strings = std::vector<std::string>;

class WalkTest : public ::testing::Test {
protected:
    WalkTest() {
        system.SetJobExecution(Platform::Jobs::JobExecution::Serial);
        system.Initialize(0.0);
    }

    // Slots are handed out in the order of these calls, so the first unit of a test gets slot 0.
    // The reference returned stays valid when more units are added, because the vector holds
    // pointers.
    WalkTestUnit& Unit(const std::string& name, bool useCurves = false) {
        units.push_back(std::make_unique<WalkTestUnit>(world, name, false, useCurves));
        units.back()->walk->Initialize(system);
        return *units.back();
    }
    // Frames of `dt` until the walk clock has reached `time`.
    void RunUntil(double time, float dt = 0.25f) {
        while (system.GetCurrentTime() < time) WalkFrame(system, dt);
    }

    // The order of the members matters: they are destroyed from last to first, so the units go
    // before the system they are attached to, and the world goes last.
    Platform::Engine::World world;
    UnitWalkSystem system;
    std::vector<std::unique_ptr<WalkTestUnit>> units;
};

TEST_F(WalkTest, ATwoPointPathIsOneSegmentEndingInTheFirstPassAfterItsEndTime) {
    WalkTestUnit& unit = Unit("a");
    // Starts away from the path, so the check below proves that MoveWithPath itself puts the unit
    // at the first point, before a frame has run.
    unit.object.transform().SetPosition({9.0f, 9.0f, 9.0f});
    const std::vector<glm::vec3> path{{0, 0, 0}, {1, 0, 0}};
    unit.walk->MoveWithPath(path);
    EXPECT_EQ(unit.Position(), glm::vec3(0.0f));
    EXPECT_EQ(unit.heard, (Strings{"segment 1,0,0"}));
    EXPECT_TRUE(system.IsUnitActiveOrPending(*unit.walk));

    const UnitWalkSegment slot = system.GetSegment(unit.walk->JobHandle());
    EXPECT_EQ(slot.inUse, 1);
    EXPECT_EQ(slot.StartTime, 0.0);
    EXPECT_EQ(slot.MaxTimeToReachEnd, 0.5);
    EXPECT_EQ(slot.EndTime, 0.5);

    WalkFrame(system, 0.25f);
    // Half of the 0.5 s has gone, so the unit stands halfway along the leg of length 1.
    EXPECT_EQ(unit.Position(), glm::vec3(0.5f, 0.0f, 0.0f));
    WalkFrame(system, 0.25f); // the clock reaches the end time
    EXPECT_EQ(unit.Position(), glm::vec3(1.0f, 0.0f, 0.0f));
    WalkFrame(system, 0.25f); // end time == clock: not yet ended
    EXPECT_EQ(unit.heard.size(), 1u);
    WalkFrame(system, 0.25f);
    EXPECT_EQ(unit.heard, (Strings{"segment 1,0,0", "completed"}));
    // The pass that reports the end also empties the removal list, so the unit is already inactive
    // when that frame is over.
    EXPECT_FALSE(system.IsUnitActiveOrPending(*unit.walk));
}

TEST_F(WalkTest, SegmentsAreTimedBackToBackAtTheUnitsSpeed) {
    WalkTestUnit& unit = Unit("a");
    // Legs of length 2, 3 and 0 take 1.0, 1.5 and 0 seconds, which gives end times of 1.0, 2.5 and
    // 2.5.
    const std::vector<glm::vec3> path{{0, 0, 0}, {2, 0, 0}, {2, 0, 3}, {2, 0, 3}};
    unit.walk->MoveWithPath(path);
    const std::vector<UnitWalkSegment>& ring = unit.walk->Model().Segments;
    ASSERT_EQ(unit.walk->Model().CurrentWriterSegment, 3);
    EXPECT_EQ(ring[0].EndTime, 1.0);
    EXPECT_EQ(ring[1].StartTime, 1.0);
    EXPECT_EQ(ring[1].EndTime, 2.5);
    EXPECT_EQ(ring[1].Direction, glm::vec3(0, 0, 1));
    EXPECT_EQ(ring[1].Displacement, glm::vec3(0, 0, 3));
    // A leg of no length: no direction, no duration; it is stood on, not walked.
    EXPECT_EQ(ring[2].Direction, glm::vec3(0.0f));
    EXPECT_EQ(ring[2].MaxTimeToReachEnd, 0.0);
    // The three times fall before, within and after the leg: 0.5 is held at Start, 2.0 is (2.0 -
    // 1.0) / 1.5 of the way, so z = 2, and 9.0 is held at End.
    EXPECT_EQ(ring[1].GetPositionAt(0.5), glm::vec3(2, 0, 0));
    EXPECT_EQ(ring[1].GetPositionAt(2.0), glm::vec3(2, 0, 2));
    EXPECT_EQ(ring[1].GetPositionAt(9.0), glm::vec3(2, 0, 3));
    EXPECT_EQ(ring[2].GetPositionAt(9.0), glm::vec3(2, 0, 3));

    // Changing segments late costs no walking time, because the segment keeps its start time of
    // 1.0: at 1.5 s the unit is a third of the way along the leg of length 3, at z = 1.
    const struct {
        double clock;
        glm::vec3 position;
    } expected[] = {
        // the second segment reaches the slot in the first pass after 1.0 s, at 1.25 s
        {0.5, {1, 0, 0}}, {1.0, {2, 0, 0}}, {1.25, {2, 0, 0}}, {1.5, {2, 0, 1}}, {2.0, {2, 0, 2}}, {3.0, {2, 0, 3}}};
    for (const auto& e : expected) {
        RunUntil(e.clock);
        EXPECT_EQ(unit.Position(), e.position) << "at " << e.clock;
    }
    // The leg without length still needs an event pass of its own: the pass at 2.75 s moves on to
    // it and the pass at 3.0 s reports the end.
    RunUntil(4.0);
    EXPECT_EQ(unit.heard, (Strings{"segment 1,0,0", "segment 0,0,1", "segment 0,0,0", "completed"}));
}

TEST_F(WalkTest, AUnitMovesOnByOneSegmentPerFrameAndCatchesUp) {
    WalkTestUnit& unit = Unit("a");
    // The segments end at 0.05, 0.10, 0.15 and 0.20 s, but a pass calls a unit once at most. At
    // clock 0.2 the unit therefore stands at 0.2, the end of its second segment, although the
    // whole walk is due to be over.
    const std::vector<glm::vec3> path{{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {0.3f, 0, 0}, {0.4f, 0, 0}};
    unit.walk->MoveWithPath(path); // four segments of 0.05 s
    std::vector<float> xs;
    for (int frame = 0; frame < 4; ++frame) {
        WalkFrame(system, 0.1f);
        xs.push_back(unit.Position().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(unit.heard.size(), 4u); // the start and three segment changes, not yet the end
    WalkFrame(system, 0.1f);
    EXPECT_EQ(unit.heard.back(), "completed");
}

TEST_F(WalkTest, CornersSharperThanFiveDegreesBecomeCurves) {
    // The angles lie just below and just above the limit of five degrees, plus a right angle. They
    // measure the turn away from straight on, so 0 would be no corner at all.
    for (double degrees : {4.9, 5.1, 90.0}) {
        WalkTestUnit& unit = Unit("curved", true);
        const double a = degrees * M_PI / 180.0;
        const glm::vec3 corner{10, 0, 0};
        const glm::vec3 last = corner + 10.0f * glm::vec3(std::cos(a), 0.0, std::sin(a));
        const std::vector<glm::vec3> path{{0, 0, 0}, corner, last};
        unit.walk->MoveWithPath(path);
        const std::vector<UnitWalkSegment>& ring = unit.walk->Model().Segments;
        if (degrees < 5.0) {
            EXPECT_EQ(unit.walk->Model().CurrentWriterSegment, 2) << degrees;
            EXPECT_EQ(ring[0].isCurve + ring[1].isCurve, 0);
            continue;
        }
        // One corner turns two legs into three segments: a shortened line, the curve, and a line
        // to the last point.
        ASSERT_EQ(unit.walk->Model().CurrentWriterSegment, 3) << degrees;
        const glm::vec3 d2 = glm::normalize(last - corner);
        // The curve begins 1.4 before the corner and ends 1.4 after it, so the first line stops at
        // x = 8.6.
        EXPECT_EQ(ring[0].End, glm::vec3(10 - 1.4f, 0, 0));
        EXPECT_EQ(ring[1].isCurve, 1);
        EXPECT_EQ(ring[1].Start, ring[0].End);
        EXPECT_EQ(ring[1].curvePivotPoint, corner);
        ExpectNear(ring[1].End, corner + d2 * 1.4f);
        // A curve lasts its chord at the unit's speed.
        EXPECT_FLOAT_EQ(static_cast<float>(ring[1].MaxTimeToReachEnd),
                        glm::distance(ring[1].Start, ring[1].End) / 2.0f);
        // No gap in time or place is allowed between the curve and the line after it, or the unit
        // would wait or jump there.
        EXPECT_EQ(ring[1].EndTime, ring[2].StartTime);
        EXPECT_EQ(ring[2].Start, ring[1].End);
        EXPECT_EQ(ring[2].End, last);
        EXPECT_EQ(ring[2].isCurve, 0);
    }
}

TEST_F(WalkTest, OnACurveTheJobFollowsTheBezierAndTurnsAlongIt) {
    WalkTestUnit& unit = Unit("curved", true);
    const std::vector<glm::vec3> path{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    unit.walk->MoveWithPath(path);
    // The first line is 8.6 long and ends at 4.3 s. The curve runs from (8.6, 0, 0) to (10, 0,
    // 1.4), a chord of about 1.98, and so lasts about 0.99 s.
    const UnitWalkSegment curve = unit.walk->Model().Segments[1];
    // Past the first segment's end, and one more pass: the curve is the slot's segment.
    RunUntil(curve.StartTime + 0.3);
    ASSERT_EQ(system.GetSegment(unit.walk->JobHandle()).isCurve, 1);
    // Halfway along the curve's time.
    system.StartJob(static_cast<float>(curve.StartTime + curve.MaxTimeToReachEnd / 2 - system.GetCurrentTime()));
    // A quadratic Bezier at one half weighs its points 1/4, 1/2 and 1/4, here about (9.65, 0,
    // 0.35). Its tangent there is parallel to End - Start, which is why the chord serves as the
    // expected direction below.
    const glm::vec3 expected = 0.25f * curve.Start + 0.5f * curve.curvePivotPoint + 0.25f * curve.End;
    EXPECT_NEAR(unit.Position().x, expected.x, 1e-4);
    EXPECT_NEAR(unit.Position().z, expected.z, 1e-4);
    const glm::vec3 forward = unit.object.transform().forward();
    const glm::vec3 tangent = glm::normalize(curve.End - curve.Start);
    EXPECT_NEAR(glm::dot(forward, tangent), 1.0f, 1e-4);
}

TEST_F(WalkTest, PauseHoldsTheUnitAndResumeTimesTheRestFromThen) {
    WalkTestUnit& unit = Unit("a");
    const std::vector<glm::vec3> path{{0, 0, 0}, {10, 0, 0}};
    unit.walk->MoveWithPath(path);
    RunUntil(1.0);
    EXPECT_EQ(unit.Position(), glm::vec3(2, 0, 0));

    unit.walk->Pause();
    EXPECT_TRUE(unit.walk->IsPaused());
    unit.walk->Pause(); // ignored while paused
    // Three seconds pass while paused; the unit must neither move nor have them counted as walking
    // time.
    RunUntil(4.0);
    EXPECT_EQ(unit.Position(), glm::vec3(2, 0, 0));
    EXPECT_FALSE(system.IsUnitActiveOrPending(*unit.walk));
    EXPECT_EQ(system.GetSegment(unit.walk->JobHandle()).inUse, 0);

    unit.walk->Resume();
    EXPECT_FALSE(unit.walk->IsPaused());
    const UnitWalkSegment slot = system.GetSegment(unit.walk->JobHandle());
    // The slot now begins where the unit stood, at the clock of the resume: 8 units are left at
    // speed 2, so the end is 4.0 + 4.0 = 8.0.
    EXPECT_EQ(slot.Start, glm::vec3(2, 0, 0));
    EXPECT_EQ(slot.StartTime, 4.0);
    EXPECT_EQ(slot.EndTime, 8.0);
    RunUntil(5.0);
    EXPECT_EQ(unit.Position(), glm::vec3(4, 0, 0));

    // A new speed times the rest from now; on a paused unit it waits for the resume.
    unit.walk->Pause();
    unit.walk->ApplyNewSpeed(3.0f);
    EXPECT_TRUE(unit.walk->IsPaused());
    EXPECT_EQ(system.GetSegment(unit.walk->JobHandle()).inUse, 0);
    unit.walk->Resume();
    // At clock 5.0 the unit is at x = 4 with 6 units to go: speed 3 gives 5.0 + 2.0 = 7.0, and
    // speed 6 then gives 5.0 + 1.0 = 6.0.
    EXPECT_EQ(system.GetSegment(unit.walk->JobHandle()).EndTime, 7.0);
    unit.walk->ApplyNewSpeed(6.0f);
    EXPECT_EQ(system.GetSegment(unit.walk->JobHandle()).EndTime, 6.0);
    RunUntil(7.0);
    // Neither a resume nor a new speed announces the segment again, so the direction is heard once
    // for the whole walk.
    EXPECT_EQ(unit.heard, (Strings{"segment 1,0,0", "completed"}));
}

TEST_F(WalkTest, EachUnitFollowsItsOwnSlotAndHearsItsOwnEvents) {
    WalkTestUnit& a = Unit("a");
    WalkTestUnit& b = Unit("b");
    EXPECT_EQ(a.walk->JobHandle(), 0);
    EXPECT_EQ(b.walk->JobHandle(), 1);
    const std::vector<glm::vec3> pathA{{0, 0, 0}, {1, 0, 0}};
    const std::vector<glm::vec3> pathB{{0, 0, 5}, {0, 0, 9}};
    a.walk->MoveWithPath(pathA);
    b.walk->MoveWithPath(pathB);
    RunUntil(1.0);
    EXPECT_EQ(a.Position(), glm::vec3(1, 0, 0));
    // After 1.0 s the second unit has covered 2 of its 4 units, from z = 5 to 7, while the first
    // has already finished its 0.5 s walk.
    EXPECT_EQ(b.Position(), glm::vec3(0, 0, 7));
    EXPECT_EQ(a.heard, (Strings{"segment 1,0,0", "completed"}));
    EXPECT_EQ(b.heard, (Strings{"segment 0,0,1"}));
    // The second walk ends at 2.0 s, which the pass at 2.25 s notices, so 2.5 is the first clock
    // at which the end has been heard.
    RunUntil(2.5);
    EXPECT_EQ(b.heard, (Strings{"segment 0,0,1", "completed"}));
}

TEST_F(WalkTest, AStopAndANewWalkInOneFrameKeepTheUnitActiveWithoutAnEndNotice) {
    WalkTestUnit& unit = Unit("a");
    const std::vector<glm::vec3> first{{0, 0, 0}, {1, 0, 0}};
    const std::vector<glm::vec3> second{{5, 0, 0}, {5, 0, 4}};
    unit.walk->MoveWithPath(first);
    RunUntil(0.25);
    // The stop asks for removal and the new walk withdraws it before any pass has run, so the unit
    // stays in the active list.
    unit.walk->ForceStopWalk();
    unit.walk->MoveWithPath(second);
    RunUntil(1.5);
    EXPECT_TRUE(system.IsUnitActiveOrPending(*unit.walk));
    // The second walk started at 0.25 s, so at 1.5 s it has run for 1.25 s and covered 2.5 units.
    EXPECT_EQ(unit.Position(), glm::vec3(5, 0, 2.5f));
    EXPECT_EQ(unit.heard, (Strings{"segment 1,0,0", "segment 0,0,1"}));

    // A stop alone: the unit stays where it stands and hears nothing more.
    unit.walk->ForceStopWalk();
    RunUntil(5.0);
    EXPECT_EQ(unit.Position(), glm::vec3(5, 0, 2.5f));
    EXPECT_EQ(unit.heard.size(), 2u);
    EXPECT_FALSE(system.IsUnitActiveOrPending(*unit.walk));
}

TEST_F(WalkTest, AOnePointPathAnnouncesNoDirectionAndCompletesAtTheNextPass) {
    WalkTestUnit& unit = Unit("a");
    RunUntil(1.0);
    const std::vector<glm::vec3> path{{3, 0, 3}};
    unit.walk->MoveWithPath(path);
    EXPECT_EQ(unit.heard, (Strings{"segment 0,0,0"}));
    // The pass in this frame still sees the clock at 1.0 and compares strictly, so the walk can
    // complete here only if the slot's end time lies below 1.0.
    WalkFrame(system, 0.25f);
    EXPECT_EQ(unit.heard, (Strings{"segment 0,0,0", "completed"}));
}

TEST_F(WalkTest, FinishInstantlyPutsTheUnitAtTheEndOfItsPath) {
    WalkTestUnit& unit = Unit("a");
    const std::vector<glm::vec3> path{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    for (bool fireEvents : {false, true}) {
        unit.heard.clear();
        unit.walk->MoveWithPath(path);
        WalkFrame(system, 0.25f);
        unit.walk->FinishInstantly(fireEvents);
        EXPECT_EQ(unit.Position(), glm::vec3(4, 0, 4));
        // The last segment's direction is announced although the unit never walks it, and this
        // does not depend on fireEvents; only the end notice does.
        Strings expected{"segment 1,0,0", "segment 0,0,1"};
        if (fireEvents) expected.push_back("completed");
        // The whole path takes 4 s, so a walk left running would have ended and been heard within
        // these five seconds.
        RunUntil(system.GetCurrentTime() + 5.0);
        EXPECT_EQ(unit.heard, expected);
    }
}

// Listeners run while the active list is walked: a listener that starts walks (its own unit's or another's),
// or lets a controller go, must not disturb the pass.
TEST_F(WalkTest, ListenersMayStartWalksAndDropControllersDuringThePass) {
    WalkTestUnit& a = Unit("a");
    WalkTestUnit& idle = Unit("idle");
    WalkTestUnit& doomed = Unit("doomed");
    const std::vector<glm::vec3> shortPath{{0, 0, 0}, {1, 0, 0}};
    const std::vector<glm::vec3> next{{1, 0, 0}, {1, 0, 2}};
    int completions = 0;
    a.onCompleted = [&] {
        // The first walk's end starts the new walks; without this guard the end of the new one
        // would start them again.
        if (++completions > 1) return;
        a.walk->MoveWithPath(next);
        idle.walk->MoveWithPath(next);
        // The third unit created is "doomed". It became active after "a" and its segment has ended
        // too, so the same pass still has to step over the entry it leaves behind.
        units[2]->walk.reset();
    };
    a.walk->MoveWithPath(shortPath);
    doomed.walk->MoveWithPath(shortPath);
    RunUntil(1.0); // the first walks end in the pass at 0.75 s
    EXPECT_EQ(a.heard, (Strings{"segment 1,0,0", "completed", "segment 0,0,1"}));
    // The two are "a" and "idle"; the dropped controller no longer counts.
    EXPECT_EQ(system.ActiveUnitCount(), 2);
    // The new walk's first segment reached the slot: the unit walks it.
    RunUntil(1.25);
    // The new walks were started by the pass at 0.75 s, so at 1.25 s they have run for 0.5 s and
    // covered one unit.
    EXPECT_EQ(a.Position(), glm::vec3(1, 0, 0.5f + 0.25f * 2));
    EXPECT_EQ(idle.Position(), a.Position());
    RunUntil(3.0);
    EXPECT_EQ(a.heard.back(), "completed");
    EXPECT_EQ(idle.heard, (Strings{"segment 0,0,1", "completed"}));
}

TEST_F(WalkTest, TheWalkClockKeepsCountingAfterDaysOfPlay) {
    // A single-precision clock would stand still here: a 60th of a second is below its step at 2^20 s.
    system.Initialize(1048576.0);
    WalkTestUnit& unit = Unit("a");
    const std::vector<glm::vec3> path{{0, 0, 0}, {1, 0, 0}};
    unit.walk->MoveWithPath(path);
    // Fifteen frames make 0.25 s, half of the 0.5 s walk. Single-precision values lie 0.125 apart
    // from 2^20 on, so adding 1/60 would round back to the same number.
    for (int frame = 0; frame < 15; ++frame) WalkFrame(system, 1.0f / 60.0f);
    EXPECT_NEAR(system.GetCurrentTime(), 1048576.25, 1e-6);
    EXPECT_NEAR(unit.Position().x, 0.5f, 1e-4);
}

TEST_F(WalkTest, TheUnitsBeyondTheSlotTableAreRefusedAndShareNoSlot) {
    WalkTestUnit& first = Unit("first");
    Platform::Engine::SceneObject& other = world.CreateObject("other");
    // The first unit holds slot 0, so this loop takes the remaining 2499; these slots never get a
    // segment in use, and the job leaves the shared transform alone.
    while (system.CanCreateMoreUnits())
        ASSERT_NE(system.AddNewUnit(other.transform()), UnitWalkController::NO_JOB_HANDLE);

    LogCapture log;
    EXPECT_EQ(system.AddNewUnit(other.transform()), UnitWalkController::NO_JOB_HANDLE);
    EXPECT_TRUE(log.Contains("MAX SIMULTANEOUS PEOPLE achieved. It's impossible to create more", LogType::Error));

    const std::vector<glm::vec3> firstPath{{0, 0, 0}, {1, 0, 0}};
    first.walk->MoveWithPath(firstPath);
    WalkTestUnit& extra = Unit("extra");
    // Initialising the extra controller succeeds without a slot; its listener hears of the lack
    // only when a walk is asked for.
    EXPECT_EQ(extra.walk->JobHandle(), UnitWalkController::NO_JOB_HANDLE);
    const std::vector<glm::vec3> extraPath{{0, 0, 7}, {0, 0, 9}};
    extra.walk->MoveWithPath(extraPath);
    EXPECT_EQ(extra.heard, (Strings{"error: the unit has no walk slot: all 2500 are taken"}));
    EXPECT_FALSE(system.IsUnitActiveOrPending(*extra.walk));
    // Slot 0 still holds the first unit's segment, so the refused walk wrote nothing there.
    EXPECT_EQ(system.GetSegment(0).End, glm::vec3(1, 0, 0));
    RunUntil(1.0);
    EXPECT_EQ(first.Position(), glm::vec3(1, 0, 0));
    EXPECT_EQ(first.heard, (Strings{"segment 1,0,0", "completed"}));
}

TEST_F(WalkTest, AFullRingTakesNoMoreSegments) {
    WalkTestUnit& unit = Unit("a");
    std::vector<glm::vec3> path;
    // Two points more than the ring has entries make one segment too many: 2502 points give 2501
    // segments, and only the last is refused, hence the single error.
    for (int i = 0; i < UnitWalkModel::MAX_SEGMENTS + 2; ++i) path.push_back({static_cast<float>(i), 0, 0});
    LogCapture log;
    unit.walk->MoveWithPath(path);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("ring of 2500 segments is full"));
    const UnitWalkModel& model = unit.walk->Model();
    // The writer has wrapped round to the reader. The two indices are equal in a blank ring as
    // well, so they alone do not tell full from empty.
    EXPECT_EQ(model.CurrentWriterSegment, model.CurrentReadSegment);
    EXPECT_EQ(model.Segments[0].End, glm::vec3(1, 0, 0)); // the current segment was not overwritten
    EXPECT_EQ(model.Segments[2499].End, glm::vec3(2500, 0, 0));

    // A further path on a full ring is dropped whole, without moving the unit; the walk goes on.
    const std::vector<glm::vec3> more{{0, 0, 9}, {0, 0, 10}};
    unit.walk->MoveWithPath(more);
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    EXPECT_EQ(unit.Position(), glm::vec3(0, 0, 0));
    EXPECT_EQ(model.Segments[0].End, glm::vec3(1, 0, 0));
    RunUntil(1.0);
    // Each leg takes 0.5 s, so after 1.0 s the unit has reached the end of the second one.
    EXPECT_EQ(unit.Position(), glm::vec3(2, 0, 0));
}

// A pooled view's controller, disposed in the middle of a walk and initialised again, starts from a ring
// whose every entry is free and blank, whether its walks used a few entries or filled the ring and wrapped.
TEST_F(WalkTest, AControllerInitialisedAgainStartsFromABlankRing) {
    for (int points : {3, 40, UnitWalkModel::MAX_SEGMENTS + 2}) {
        SCOPED_TRACE(points);
        WalkTestUnit& unit = Unit("a" + std::to_string(points), true);
        std::vector<glm::vec3> path;
        // Three points lie on one line, while the longer paths zigzag with corners far sharper
        // than five degrees, and the longest overfills the ring.
        for (int i = 0; i < points; ++i) path.push_back({static_cast<float>(i), 0, static_cast<float>(i % 3)});
        LogCapture log; // the full ring's refusal
        unit.walk->MoveWithPath(path);
        RunUntil(system.GetCurrentTime() + 1.0);
        unit.walk->MoveWithPath(path); // a second walk, written after the first
        unit.walk->Dispose();
        unit.walk->Initialize(system);
        const UnitWalkModel& model = unit.walk->Model();
        EXPECT_EQ(model.CurrentReadSegment, 0);
        EXPECT_EQ(model.CurrentWriterSegment, 0);
        // Counting the blank entries gives one check for the whole ring instead of thousands. A
        // blank entry is zero throughout except for StartTime, where -1 marks it as free.
        int blank = 0;
        for (const UnitWalkSegment& e : model.Segments)
            blank += e.inUse == 0 && e.isCurve == 0 && e.StartTime == -1.0 && e.Start == glm::vec3(0.0f) &&
                     e.End == glm::vec3(0.0f) && e.Direction == glm::vec3(0.0f) &&
                     e.curvePivotPoint == glm::vec3(0.0f) && e.EndTime == 0.0 && e.MaxTimeToReachEnd == 0.0 &&
                     e.Displacement == glm::vec3(0.0f);
        EXPECT_EQ(blank, UnitWalkModel::MAX_SEGMENTS);
        unit.walk->MoveWithPath(path);
        EXPECT_EQ(model.Segments[0].Start, glm::vec3(0.0f));
        EXPECT_EQ(model.Segments[0].inUse, 1);
    }
}

TEST_F(WalkTest, ResetStopsEveryWalkerAndKeepsSlotsAndClock) {
    WalkTestUnit& a = Unit("a");
    const std::vector<glm::vec3> path{{0, 0, 0}, {10, 0, 0}};
    a.walk->MoveWithPath(path);
    RunUntil(1.0);
    // Joined first, as at the start of a frame, so that no job is at work while the walks are
    // stopped.
    system.EndJob();
    system.Reset();
    // Reset empties the list at once, without waiting for an event pass as a single stop does.
    EXPECT_EQ(system.ActiveUnitCount(), 0);
    EXPECT_EQ(system.GetCurrentTime(), 1.0);
    EXPECT_EQ(a.walk->JobHandle(), 0);
    RunUntil(2.0);
    // The unit stays where it stood at 1.0 s, and the stop is not reported as a completed walk.
    EXPECT_EQ(a.Position(), glm::vec3(2, 0, 0));
    EXPECT_EQ(a.heard, (Strings{"segment 1,0,0"}));
}

TEST_F(WalkTest, AControllerOutlivingItsSystemOrDisposedWalksNoMore) {
    auto own = std::make_unique<UnitWalkSystem>();
    own->Initialize(0.0);
    WalkTestUnit unit(world, "a");
    unit.walk->Initialize(*own);
    const std::vector<glm::vec3> path{{0, 0, 0}, {1, 0, 0}};
    unit.walk->MoveWithPath(path);
    // The system's destructor tells the controller that it is gone, so the next call reports an
    // error instead of reaching into a destroyed system.
    own.reset();
    unit.heard.clear();
    unit.walk->MoveWithPath(path);
    EXPECT_EQ(unit.heard, (Strings{"error: the walk controller is not initialised with a walk system"}));

    unit.walk->Initialize(system); // another system: a slot of its own there
    // The number is 0 again because slots are counted per system and this is the first unit of the
    // fixture's own.
    EXPECT_EQ(unit.walk->JobHandle(), 0);
    unit.walk->Dispose();
    EXPECT_FALSE(unit.walk->IsInitialized());
    unit.heard.clear();
    unit.walk->MoveWithPath(path);
    EXPECT_EQ(unit.heard, (Strings{"error: the walk controller is not initialised with a walk system"}));
}

} // namespace
