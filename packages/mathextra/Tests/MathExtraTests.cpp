/*
 * Checks the geometry, time, rating and ordering helpers against numbers worked out by hand. The
 * plain tests pass values straight in, several of them through tables whose failure messages print
 * the inputs. The tests built on MathExtraCameraTest need a World, because the functions they call
 * take cameras or look up the one tagged as main. Where a function reports failure through the
 * log, LogCapture checks the message beside the fallback value of 0, which alone could pass for a
 * real angle.
 */
#include "packages/mathextra/Runtime/Primary/MathExtra.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Tests/ExpectNear.h"
#include "Platform/Engine/World.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

using Platform::Engine::Camera;
using Platform::Engine::LogCapture;
using Platform::Engine::Testing::ExpectNear;
using Tamsel::Mathextra::MathExtra;

// From 350, the candidates for 10 are 10, -350 and 370, at distances 340, 700 and 20, so 370 wins.
// From 0, both 180 and -180 are half a turn away, and the tie returns the input with its sign
// unchanged.
TEST(MathExtra, NearestEquivalentAngle) {
    const struct {
        float actual, nuevo, expected;
    } cases[] = {{350, 10, 370}, {10, 350, -10}, {0, 180, 180}, {0, -180, -180}, {90, 100, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(MathExtra::AnguloMasCercano(c.actual, c.nuevo), c.expected) << c.actual << " " << c.nuevo;
}

TEST(MathExtra, ArcsRiseAboveTheStraightLine) {
    const glm::vec3 start(0, 0, 0), end(2, 0, 0);
    ExpectNear(MathExtra::Parabola(start, end, 1, 0.5f), {1, 1, 0});
    ExpectNear(MathExtra::SemiParabola(start, end, 1, 0.5f), {1, 0.25f, 0});
    ExpectNear(MathExtra::Parabola(start, end, 1, 0), start);
    ExpectNear(MathExtra::Parabola(start, end, 1, 1), end);
    // A quarter of the way along, the line is at y = 2.5 and the arc adds 4 * 2 * 0.25 * 0.75 =
    // 1.5. Unequal end heights show that the arc is added to the line, not to the start.
    ExpectNear(MathExtra::Parabola({0, 2, 0}, {4, 4, 4}, 2, 0.25f), {1, 2.5f + 1.5f, 1});
}

TEST(MathExtra, BallisticLaunchAngle) {
    LogCapture log;
    // The target is 5 away on the ground, so sin(2a) = 9.81 * 5 / 10^2 = 0.4905, which gives 14.69
    // or 75.31 degrees. The steeper angle is expected, with a negative sign.
    EXPECT_NEAR(MathExtra::BallisticPath({0, 0, 0}, {3, 0, 4}, 10), -75.3133f, 1e-3);
    EXPECT_FALSE(log.Contains("No Solution"));
    // Too slow to reach a target 10 away at the same height (10 > 5^2 / 9.81).
    EXPECT_EQ(MathExtra::BallisticPath({0, 0, 0}, {10, 0, 0}, 5), 0.0f);
    EXPECT_TRUE(log.Contains("No Solution"));
}

// A 200-point lead gives an Elo expectation of about 0.76, so the favourite gains 20 * 0.24, about
// 5, and risks 15. Even 1000 points apart, one point stays at stake on the weaker side of the
// split.
TEST(MathExtra, EloStakesAddUpToTwenty) {
    const struct {
        int local, opponent, win, loss;
    } cases[] = {{1500, 1500, 10, 10}, {1600, 1400, 5, 15}, {1400, 1600, 15, 5},
                 {1000, 2000, 19, 1},  {2000, 1000, 1, 19}, {1500, 1510, 10, 10}};
    for (const auto& c : cases) {
        const auto points = MathExtra::EloCalculator(c.local, c.opponent);
        EXPECT_EQ(points[0], c.win) << c.local << " vs " << c.opponent;
        EXPECT_EQ(points[1], c.loss) << c.local << " vs " << c.opponent;
    }
}

TEST(MathExtra, SortingOrders) {
    EXPECT_EQ(MathExtra::getSortingOrder(1.5f), 9850);
    // The integer part of -55.5 is -55, cut towards zero, so the order is 10055; rounding down
    // would give 10056.
    EXPECT_EQ(MathExtra::getSortingOrder(-0.555f), 10055);
    EXPECT_EQ(MathExtra::getSortingOrder(0.0f), 10000);
    EXPECT_EQ(MathExtra::getSortingOrderBase({7, 2, 3}, 0.5f), 9850);
}

// At 25 of 100 seconds the ratios are 0.25 and 0.75. Moments outside the interval give the same
// pair as its nearer end, so callers never see a value below 0 or above 1.
TEST(MathExtra, TimeRatiosAreClamped) {
    using namespace std::chrono;
    const Platform::DateTime start = Platform::DateFromUnixSeconds(1000), end = start + seconds(100);
    const struct {
        Platform::DateTime now;
        float lapsed, left;
    } cases[] = {{start + seconds(25), 0.25f, 0.75f},
                 {start - seconds(5), 0, 1},
                 {end + seconds(5), 1, 0},
                 {start, 0, 1},
                 {end, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MathExtra::GetTimeLapsedPercentage(start, end, c.now), c.lapsed);
        EXPECT_FLOAT_EQ(MathExtra::GetTimeLeftPercentage(start, end, c.now), c.left);
    }
}

TEST(MathExtra, NearestPointOfASegment) {
    const glm::vec3 a(0, 0, 0), b(10, 0, 0);
    ExpectNear(MathExtra::PuntoCercanoEnLinea(a, b, {4, 3, 0}), {4, 0, 0});
    // The projection falls at x = 12, past the end of the segment, so the result is held at b; the
    // next case does the same at a.
    ExpectNear(MathExtra::PuntoCercanoEnLinea(a, b, {12, 1, 0}), b);
    ExpectNear(MathExtra::PuntoCercanoEnLinea(a, b, {-3, 1, 0}), a);
    // A segment of zero length has no direction to project on, and dividing by its squared length
    // would give NaN.
    ExpectNear(MathExtra::PuntoCercanoEnLinea(a, a, {5, 5, 5}), a);
}

// Both squares have the same corners and differ only in winding, so the zero result for the second
// comes from the order of its vertices. The collinear points enclose no area to divide by.
TEST(MathExtra, CentroidsOfClockwisePolygonsOnly) {
    const std::vector<glm::vec2> clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::vector<glm::vec2> counterClockwise{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<glm::vec2> line{{0, 0}, {1, 1}, {2, 2}};
    EXPECT_EQ(MathExtra::GetCentroid(clockwise), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(MathExtra::GetCentroid(counterClockwise), glm::vec2(0.0f));
    EXPECT_EQ(MathExtra::GetCentroid(line), glm::vec2(0.0f));
    EXPECT_EQ(MathExtra::GetCentroid({}), glm::vec2(0.0f));
}

// Each point is tried against both windings, since the even-odd rule counts crossings and must not
// depend on direction. With left and bottom edges inside and right and top ones outside, a point
// on a side shared by two adjacent squares belongs to just one.
TEST(MathExtra, PointsInPolygonsByTheEvenOddRule) {
    const std::vector<glm::vec2> squares[] = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const struct {
        glm::vec2 p;
        bool inside;
    } cases[] = {{{0.5f, 0.5f}, true}, {{1.5f, 0.5f}, false}, {{0, 0.5f}, true},
                 {{0.5f, 0}, true},    {{1, 0.5f}, false},    {{0.5f, 1}, false}};
    for (const auto& square : squares)
        for (const auto& c : cases)
            EXPECT_EQ(MathExtra::PolyContainsPoint(square, c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(MathExtra::PolyContainsPoint({}, {0, 0}));
}

TEST(MathExtra, LinesMeetOnlyInOnePlaneAndNotParallel) {
    // The 9s are a marker: a failed call must overwrite them with zeros, so a caller cannot pick
    // up a stale point.
    glm::vec3 point(9);
    EXPECT_TRUE(MathExtra::LineToLineIntersection({0, 0, 0}, {1, 0, 0}, {1, -1, 0}, {0, 1, 0}, point));
    ExpectNear(point, {1, 0, 0});
    // Neither direction has unit length: the lines meet at one step along the first and two along
    // the second, both reaching (2, 2, 0).
    EXPECT_TRUE(MathExtra::LineToLineIntersection({0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {-1, 1, 0}, point));
    ExpectNear(point, {2, 2, 0});

    point = glm::vec3(9);
    EXPECT_FALSE(MathExtra::LineToLineIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, point)); // parallel
    EXPECT_EQ(point, glm::vec3(0));
    point = glm::vec3(9);
    EXPECT_FALSE(MathExtra::LineToLineIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1}, point)); // skew
    EXPECT_EQ(point, glm::vec3(0));
}

// The centre is an integer division that cuts towards zero: 0 and 5 start at 2 and never reach 5,
// while -3 and 0 start at -1. In that last case the right side runs out first and the left goes on
// alone to -3. With 5 and 3 the centre 4 is already below the start, so nothing is produced.
TEST(MathExtra, NumbersFromTheCentreOutwards) {
    const struct {
        int start, end;
        std::vector<int> expected;
    } cases[] = {
        {0, 4, {2, 2, 1, 3, 0, 4}},
        {0, 5, {2, 2, 1, 3, 0, 4}},
        {3, 3, {3, 3}},
        {0, 1, {0, 0}},
        {-3, 0, {-1, -1, -2, 0, -3}},
        {5, 3, {}},
    };
    for (const auto& c : cases) {
        const auto sequence = MathExtra::NumbersFromCenterToEdge(c.start, c.end);
        EXPECT_EQ(std::vector<int>(sequence.begin(), sequence.end()), c.expected) << c.start << ".." << c.end;
        // Every iteration starts again from the centre.
        EXPECT_EQ(std::vector<int>(sequence.begin(), sequence.end()), c.expected) << c.start << ".." << c.end;
    }
}

TEST(MathExtra, RaysMeetTheHorizontalPlane) {
    const Platform::Engine::Ray ray{{1, 10, 2}, {1, -1, 0.5f}};
    // The ray drops 1 for each unit of its parameter, so from y = 10 it reaches height 0 at 10 and
    // gives (1 + 10, 0, 2 + 5). Height 2 is reached at 8.
    ExpectNear(MathExtra::GetPointInPlane(ray, {{0, 1, 0}, 0}), {11, 0, 7});
    ExpectNear(MathExtra::GetPointInPlane(ray, {{0, 1, 0}, 2}), {9, 2, 6});
    ExpectNear(MathExtra::GetPointInPlane(ray, {{0.6f, 0.5f, 0}, 4}), {9, 2, 6}); // only normal.y is read
    const glm::vec3 flat = MathExtra::GetPointInPlane({{0, 1, 0}, {1, 0, 0}}, {{0, 1, 0}, 0});
    EXPECT_FALSE(std::isfinite(flat.x));
}

// GoogleTest builds a new fixture for each test, so every test starts with its own world and no
// cameras from the one before.
class MathExtraCameraTest : public ::testing::Test {
protected:
    Platform::Engine::World world;
    Camera& MakeCamera(bool main) {
        auto& object = world.CreateObject("Camera");
        if (main) object.SetTag(Camera::MainCameraTag);
        return object.AddComponent<Camera>();
    }
};

// The block without a camera has to come first, as MakeCamera(true) then supplies a main camera
// for the rest of the test. That camera is not rotated, so its right is +x and the angles can be
// read off the axes.
TEST_F(MathExtraCameraTest, AnglesAreMeasuredFromTheMainCamerasRight) {
    {
        LogCapture log;
        EXPECT_EQ(MathExtra::Angle2D({1, 1, 0}), 0.0f);
        EXPECT_TRUE(log.Contains("needs a main camera"));
    }
    MakeCamera(true);
    EXPECT_NEAR(MathExtra::Angle2D({1, 1, 0}), 45.0f, 1e-4);
    EXPECT_NEAR(MathExtra::Angle2D({1, -1, 0}), -45.0f, 1e-4);
    // Only a y below 0 makes the angle negative, so pointing straight left gives +180.
    EXPECT_NEAR(MathExtra::Angle2D({-1, 0, 0}), 180.0f, 1e-4);
    EXPECT_EQ(MathExtra::Angle2D({0, 0, 0}), 0.0f);
    EXPECT_NEAR(MathExtra::Angle2D({2, 2, 0}, {2, 5, 0}), 90.0f, 1e-4);
}

TEST_F(MathExtraCameraTest, TheScreenCentreOfACameraLookingDownMeetsTheGround) {
    Camera& camera = MakeCamera(true);
    // A quarter turn about x swings the view from +z to -y, so the centre ray falls straight down
    // from (3, 10, 4).
    camera.transform().SetPositionAndRotation({3, 10, 4}, glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    const glm::vec3 centre(camera.pixelWidth / 2.0f, camera.pixelHeight / 2.0f, 0);
    ExpectNear(MathExtra::GetPointInPlane(camera, centre, {{0, 1, 0}, 0}), {3, 0, 4}, 1e-3f);
}

TEST_F(MathExtraCameraTest, APointMovesFromOneCamerasScreenToAnothers) {
    Camera& perspective = MakeCamera(false);
    Camera& overlay = MakeCamera(false);
    overlay.orthographic = true;
    overlay.transform().localPosition = {100, 0, 0};
    // Half the width of the perspective view at depth 10; the 30 degrees are half of a 60 degree
    // vertical field of view.
    const float halfWidth = 10.0f * std::tan(glm::radians(30.0f)) * perspective.aspect();
    // The centre and the right edge of the perspective view land on the overlay's centre and right edge.
    ExpectNear(MathExtra::_CameraPos2Camera(perspective, {0, 0, 10}, overlay), {100, 0, 0}, 1e-3f);
    ExpectNear(MathExtra::_CameraPos2Camera(perspective, {halfWidth, 0, 10}, overlay),
               {100 + overlay.orthographicSize * overlay.aspect(), 0, 0}, 1e-3f);
}

} // namespace
