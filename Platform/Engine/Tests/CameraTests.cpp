/*
 * Checks how a camera maps world points to screen pixels and back, how it turns a pixel into a
 * ray, which camera counts as the main one, and what gravity is by default. The camera tests build
 * their cameras through MakeCamera in a world that is fresh for each test. Gravity is set through
 * static functions and belongs to no world, so its test has to put the default back.
 */
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Physics.h"
#include "Platform/Engine/Tests/ExpectNear.h"
#include "Platform/Engine/World.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

namespace {

using Platform::Engine::Camera;
using Platform::Engine::World;

// The camera tests look at screen pixels, so a looser tolerance.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    Platform::Engine::Testing::ExpectNear(actual, expected, 1e-3f);
}

class CameraTest : public ::testing::Test {
protected:
    World world;
    // The tag is what makes a camera a candidate for Camera::main(), so main = false gives one
    // that has to be passed over.
    Camera& MakeCamera(const char* name, bool main = true) {
        auto& object = world.CreateObject(name);
        if (main) object.SetTag(Camera::MainCameraTag);
        return object.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Camera& camera = MakeCamera("Camera");
    // Off the origin and tilted, so the two conversions agree only if both allow for position and
    // rotation.
    camera.transform().SetPositionAndRotation({1, 10, -5}, glm::angleAxis(glm::radians(40.0f), glm::vec3(1, 0, 0)));
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const glm::vec3 world{3.0f, 2.0f, 7.0f};
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        ExpectNear(camera.ScreenToWorldPoint(screen), world);
    }
}

TEST_F(CameraTest, TheScreenCentreLooksAlongForwardAndTheCornersSpanTheFieldOfView) {
    Camera& camera = MakeCamera("Camera");
    camera.pixelWidth = 800;
    camera.pixelHeight = 600;
    const auto centre = camera.ScreenPointToRay({400, 300, 0});
    ExpectNear(centre.direction, {0, 0, 1});
    // The ray starts on the near plane, not at the camera's own position.
    ExpectNear(centre.origin, {0, 0, camera.nearClipPlane});
    // The top edge is half the vertical field of view above the axis.
    const auto top = camera.ScreenPointToRay({400, 600, 0});
    EXPECT_NEAR(glm::degrees(std::atan2(top.direction.y, top.direction.z)), camera.fieldOfView / 2, 1e-3);
    // z of a screen point is the distance along forward: ten units ahead on the axis gives pixel
    // 400, 300 and depth 10.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {400, 300, 10});
}

TEST_F(CameraTest, TheMainCameraIsTheFirstLiveTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("Other", false);
    Camera& first = MakeCamera("First");
    Camera& second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    world.DestroyImmediate(second.gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Physics, GravityPointsDownUnlessSet) {
    EXPECT_EQ(Platform::Engine::Physics::gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
    Platform::Engine::Physics::SetGravity({0, -1, 0});
    EXPECT_EQ(Platform::Engine::Physics::gravity(), glm::vec3(0, -1, 0));
    Platform::Engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
}

} // namespace
