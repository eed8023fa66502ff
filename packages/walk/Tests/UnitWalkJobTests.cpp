/*
 * Checks walking at two levels. The first test steps 600 units through the whole walk system
 * twice, serially and in parallel, and compares where they end up. The others call the job
 * directly on a one-segment table built by hand, at time 0.5, to pin down its edge cases without a
 * system or frames.
 */
#include "Platform/Engine/World.h"
#include "packages/walk/Runtime/UnitWalkJob.h"
#include "packages/walk/Tests/WalkTestUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace Tamsel::Walk;
using namespace Tamsel::Walk::Testing;
using Platform::Jobs::JobExecution;

// Units on zig-zag walks of their own, with curves for every other one, stepped over uneven frames.
std::vector<glm::vec3> Positions(JobExecution execution, int unitCount, std::vector<glm::quat>& rotations) {
    Platform::Engine::World world;
    UnitWalkSystem system;
    system.SetJobExecution(execution);
    system.Initialize(0.0);
    std::vector<std::unique_ptr<WalkTestUnit>> units;
    for (int i = 0; i < unitCount; ++i) {
        units.push_back(std::make_unique<WalkTestUnit>(world, "unit", false, i % 2 == 0));
        WalkTestUnit& unit = *units.back();
        // Speeds cycle through seven values from 1.0 to 4.0, so neighbours are at different points
        // of their paths: unit 10 has 10 % 7 = 3 and gets 2.5.
        unit.SetSpeed(1.0f + static_cast<float>(i % 7) * 0.5f);
        unit.walk->Initialize(system);
        const float x = static_cast<float>(i);
        const std::vector<glm::vec3> path{{x, 0, 0}, {x + 5, 0, 0}, {x + 5, 0, 5}, {x, 0, 9}, {x + 1, 0, 14}};
        unit.walk->MoveWithPath(path);
    }
    // Every third frame is longer: 80 frames of 0.05 and 160 of 1/60 make about 6.7 seconds of
    // walking.
    for (int frame = 0; frame < 240; ++frame) WalkFrame(system, frame % 3 == 0 ? 0.05f : 1.0f / 60.0f);
    std::vector<glm::vec3> positions;
    for (const auto& unit : units) {
        positions.push_back(unit->Position());
        rotations.push_back(unit->Rotation());
    }
    return positions;
}

TEST(UnitWalkJobTest, SerialAndParallelRunsPlaceEveryUnitAlike) {
    std::vector<glm::quat> serialRotations, parallelRotations;
    const std::vector<glm::vec3> serial = Positions(JobExecution::Serial, 600, serialRotations);
    const std::vector<glm::vec3> parallel = Positions(JobExecution::Parallel, 600, parallelRotations);
    // The floats are compared exactly, so the way the units are shared among threads must not
    // alter even the rounding.
    EXPECT_EQ(serial, parallel);
    EXPECT_EQ(serialRotations, parallelRotations);
    // They did walk: not all at their start.
    EXPECT_NE(serial[10], glm::vec3(10, 0, 0));
}

TEST(UnitWalkJobTest, ACurveWithoutATangentLeavesTheRotationAsItWas) {
    Platform::Engine::World world;
    Platform::Engine::SceneObject& unit = world.CreateObject("unit");
    const glm::quat facing = glm::angleAxis(0.7f, glm::vec3(0, 1, 0));
    unit.transform().SetRotation(facing);

    UnitWalkSegment segment;
    segment.inUse = 1;
    segment.isCurve = 1;
    // With all three points of the curve equal its derivative is zero at any time, so there is no
    // direction to turn to.
    segment.Start = segment.curvePivotPoint = segment.End = {3, 0, 3};
    segment.MaxTimeToReachEnd = 1.0;
    segment.EndTime = 1.0;
    const std::vector<UnitWalkSegment> table{segment};
    UnitWalkJob{table, 0.5}.Execute(0, unit.transform());

    EXPECT_EQ(unit.transform().position(), glm::vec3(3, 0, 3));
    EXPECT_EQ(unit.transform().rotation(), facing);
}

TEST(UnitWalkJobTest, TheJobLeavesUnitsOutOfAWalkWhereTheyStand) {
    Platform::Engine::World world;
    Platform::Engine::SceneObject& unit = world.CreateObject("unit");
    unit.transform().SetPosition({7, 0, 7});
    UnitWalkSegment segment;
    segment.End = {1, 0, 1};
    segment.MaxTimeToReachEnd = 1.0;
    const std::vector<UnitWalkSegment> table{segment};
    // Both 0 and -1 mean the unit is not walking. The segment's points lie away from (7, 0, 7), so
    // a wrongly written position would show.
    for (std::int32_t inUse : {0, -1}) {
        std::vector<UnitWalkSegment> t = table;
        t[0].inUse = inUse;
        UnitWalkJob{t, 0.5}.Execute(0, unit.transform());
        EXPECT_EQ(unit.transform().position(), glm::vec3(7, 0, 7));
    }
    // Without a usable duration the unit stands at the start.
    std::vector<UnitWalkSegment> t = table;
    t[0].inUse = 1;
    // Comparisons with NaN are false, so a test for durations of zero or less would not catch it
    // by itself.
    t[0].MaxTimeToReachEnd = std::nan("");
    UnitWalkJob{t, 0.5}.Execute(0, unit.transform());
    EXPECT_EQ(unit.transform().position(), glm::vec3(0, 0, 0));
}

} // namespace
