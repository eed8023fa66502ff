#include "Core/Game/Utils/RotateTargetByTouch.h"

#include "Platform/Engine/PointerDrag.h"
#include "Platform/Engine/World.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

namespace {

using Platform::Engine::PointerDrag;
using Platform::Engine::SceneObject;
using Platform::Engine::World;
using Tamsel::Core::Game::Utils::RotateTargetByTouch;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A turntable panel of the UI with a handle inside it, turning a model tilted a quarter turn about x, so
// that its own up axis is not the world's.
class RotateTargetByTouchTest : public ::testing::Test {
protected:
    RotateTargetByTouchTest() {
        model.transform().localRotation = tilt;
        rotate.target = &model;
    }

    // The model's rotation after turning by `degrees` about its own up axis.
    glm::quat Turned(float degrees) const { return tilt * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

    World world;
    SceneObject& panel = world.CreateObject("Turntable");
    SceneObject& handle = world.CreateObject("Handle", &panel);
    SceneObject& model = world.CreateObject("Model");
    RotateTargetByTouch& rotate = panel.AddComponent<RotateTargetByTouch>();
    const glm::quat tilt = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    PointerDrag drag;
};

TEST_F(RotateTargetByTouchTest, TurnsTheTargetAboutItsOwnUpAxisByMinusOneDegreePerHorizontalPixel) {
    const glm::vec3 upBefore = model.transform().up();
    ASSERT_TRUE(drag.Begin(handle, {100.0f, 100.0f})); // the handle has no handler: the panel takes the drag
    EXPECT_EQ(drag.dragTarget(), &panel);

    drag.MoveTo({130.0f, 150.0f});
    ExpectNear(model.transform().forward(), Turned(-30.0f) * glm::vec3(0, 0, 1));
    ExpectNear(model.transform().up(), upBefore);

    drag.MoveTo({120.0f, 400.0f}); // back by 10 pixels; vertical movement does not count
    drag.End();
    ExpectNear(model.transform().forward(), Turned(-20.0f) * glm::vec3(0, 0, 1));
    ExpectNear(model.transform().up(), upBefore);

    drag.MoveTo({500.0f, 100.0f}); // the drag is over
    ExpectNear(model.transform().forward(), Turned(-20.0f) * glm::vec3(0, 0, 1));
}

TEST_F(RotateTargetByTouchTest, NothingTurnsWithoutATargetOrWhileTheComponentIsDisabled) {
    rotate.SetEnabled(false);
    EXPECT_FALSE(drag.Begin(handle, {0.0f, 0.0f}));

    rotate.SetEnabled(true);
    rotate.target = Platform::Engine::Ref<SceneObject>();
    ASSERT_TRUE(drag.Begin(handle, {0.0f, 0.0f}));
    drag.MoveBy({45.0f, 0.0f});
    ExpectNear(model.transform().forward(), tilt * glm::vec3(0, 0, 1));
}

} // namespace
