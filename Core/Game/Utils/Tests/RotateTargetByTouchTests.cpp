#include "Core/Game/Utils/RotateTargetByTouch.h"

#include "Platform/Engine/World.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/StandaloneInputModule.h"
#include "Platform/UI/UITree.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

namespace {

using Platform::Engine::SceneObject;
using Platform::Engine::World;
using Platform::UI::UITree;
using Tamsel::Core::Game::Utils::RotateTargetByTouch;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A turntable panel of the UI with a handle inside it, turning a model tilted a quarter turn about x, so
// that its own up axis is not the world's. Drags go through the event system as a finger's would.
class RotateTargetByTouchTest : public ::testing::Test {
protected:
    RotateTargetByTouchTest() {
        canvas.AddComponent<Platform::UI::Canvas>();
        canvas.AddComponent<Platform::UI::GraphicRaycaster>();
        events.AddComponent<Platform::UI::EventSystem>();
        events.AddComponent<Platform::UI::StandaloneInputModule>();
        panel.AddComponent<Platform::UI::RectTransform>().SetSizeDelta({600.0f, 600.0f});
        panel.AddComponent<Platform::UI::Image>();
        handle.AddComponent<Platform::UI::RectTransform>();
        handle.AddComponent<Platform::UI::Image>();
        model.transform().localRotation = tilt;
        rotate.target = &model;
    }

    // The model's rotation after turning by `degrees` about its own up axis.
    glm::quat Turned(float degrees) const { return tilt * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
    // A drag from the handle's centre, moved at once (past the drag threshold in one frame).
    UITree::Outcome DragHandle(glm::vec2 by) { return UITree::Drag(world, "Canvas/Turntable/Handle", by, 1); }

    World world;
    SceneObject& canvas = world.CreateObject("Canvas");
    SceneObject& events = world.CreateObject("EventSystem");
    SceneObject& panel = world.CreateObject("Turntable", &canvas);
    SceneObject& handle = world.CreateObject("Handle", &panel);
    SceneObject& model = world.CreateObject("Model");
    RotateTargetByTouch& rotate = panel.AddComponent<RotateTargetByTouch>();
    const glm::quat tilt = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
};

TEST_F(RotateTargetByTouchTest, TurnsTheTargetAboutItsOwnUpAxisByMinusOneDegreePerHorizontalPixel) {
    const glm::vec3 upBefore = model.transform().up();
    // The handle has no handler: the panel takes the drag.
    const UITree::Outcome outcome = DragHandle({30.0f, 50.0f});
    EXPECT_EQ(outcome, UITree::TapResult::Dragged);
    EXPECT_EQ(outcome.receiver.Get(), &panel);
    ExpectNear(model.transform().forward(), Turned(-30.0f) * glm::vec3(0, 0, 1));
    ExpectNear(model.transform().up(), upBefore);

    DragHandle({-10.0f, 250.0f}); // back by 10 pixels; vertical movement does not count
    ExpectNear(model.transform().forward(), Turned(-20.0f) * glm::vec3(0, 0, 1));
    ExpectNear(model.transform().up(), upBefore);
}

TEST_F(RotateTargetByTouchTest, NothingTurnsWithoutATargetOrWhileTheComponentIsDisabled) {
    rotate.SetEnabled(false);
    EXPECT_EQ(DragHandle({45.0f, 0.0f}), UITree::TapResult::NothingToTap) << "nothing there takes the drag";

    rotate.SetEnabled(true);
    rotate.target = Platform::Engine::Ref<SceneObject>();
    EXPECT_EQ(DragHandle({45.0f, 0.0f}), UITree::TapResult::Dragged);
    ExpectNear(model.transform().forward(), tilt * glm::vec3(0, 0, 1));
}

} // namespace
