/*
 * Drives the select service with simulated taps in a small world and checks which object names
 * reach the listener. The fixture builds the scene and starts the service; TapAt then projects a
 * world point to the screen, taps there and returns what was reported. The service and the tests
 * share one input module, so a lock can be set or read from either side. Callbacks run within the
 * tap call, so the result can be read right after it.
 */
#include "Core/Game/UI/FilteredInputModule.h"
#include "packages/camera/Runtime/Primary/ICameraService.h"
#include "packages/select/Runtime/Primary/SelectService.h"
#include "packages/select/Runtime/Secondary/ISelectServiceEventsListener.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Gestures.h"
#include "Platform/Engine/LayerMask.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;

// Hands out whatever camera the fixture puts in; the moves and zooms do nothing, so the view stays
// fixed during a test.
struct FixedCamera : Tamsel::Camera::ICameraService {
    Platform::Engine::Camera* camera = nullptr;
    Platform::Engine::Camera* Camera() const override { return camera; }
    void CenterOnPoint(const glm::vec3&, float, float) override {}
    void CenterOn(const glm::vec3&, float, float, float) override {}
    float ZoomFactor() const override { return 1.0f; }
    void ZoomTo(float, float) override {}
};

// Keeps names rather than object references, so expected results can be written as plain string
// lists.
struct Selected : Tamsel::Select::ISelectServiceEventsListener {
    void OnSceneObjectSelected(SceneObject& sceneObject) override { names.push_back(sceneObject.name()); }
    std::vector<std::string> names;
};

// A camera at the origin looking along +z at three boxes side by side: two rooms on the gameplay layer (one a
// trigger) and a lamp on the default layer in front of the gap between them.
class SelectServiceTest : public ::testing::Test {
protected:
    SelectServiceTest() {
        SceneObject& eye = world.CreateObject("Camera");
        camera.camera = &eye.AddComponent<Platform::Engine::Camera>();
        Box("RoomA", {-3, 0, 10}, gameplay, false);
        Box("RoomB", {3, 0, 10}, gameplay, true);
        Box("Lamp", {0, 0, 5}, 0, false);
        // The service is already listening when a test body starts, so a test that calls
        // Initialize does so for the second time.
        select.Initialize();
    }

    void Box(const std::string& name, glm::vec3 at, int layer, bool trigger) {
        SceneObject& object = world.CreateObject(name);
        object.transform().SetPosition(at);
        object.SetLayer(layer);
        object.AddComponent<Platform::Engine::BoxCollider>().isTrigger = trigger;
    }

    // Clearing the names first means the returned list covers this tap alone. Projecting the point
    // through the same camera that the service casts from makes the ray pass back through it.
    std::vector<std::string> TapAt(glm::vec3 worldPoint, bool overUI = false) {
        heard.names.clear();
        const glm::vec3 screen = camera.camera->WorldToScreenPoint(worldPoint);
        // The UI's answer: the whole screen is UI, or none of it.
        Platform::Engine::Gestures& gestures = Platform::Engine::Gestures::Of(world);
        // Set anew on each tap, so an overUI answer from one case does not carry into the next.
        gestures.SetPointerOverUIQuery([overUI](glm::vec2) { return overUI; });
        gestures.Tap({screen.x, screen.y});
        return heard.names;
    }

    const int gameplay = Platform::Engine::LayerMask::NameToLayer("Gameplay");
    Platform::Engine::World world;
    FixedCamera camera;
    Selected heard;
    Tamsel::Core::UI::FilteredInputModule input;
    // Declared last because it binds references to the members above. It is therefore destroyed
    // first, while the world whose gestures it unsubscribes from still exists.
    Tamsel::Select::SelectService select{Platform::Engine::Gestures::Of(world), heard, camera, input};
};

using Names = std::vector<std::string>;

// Runs a table of taps, each with its own lock. An empty lock lets any object through, so the
// first five rows test the UI, layer and hit checks alone, and the last three test the name match.
TEST_F(SelectServiceTest, ReportsOnlyGameplayHitsOffTheUIThatTheLockLetsThrough) {
    const glm::vec3 roomA{-3, 0, 10}, roomB{3, 0, 10}, lamp{0, 0, 5}, nothing{0, 8, 10};
    struct Case {
        const char* what;
        std::string lock;
        glm::vec3 at;
        bool overUI;
        Names reported;
    };
    const Case cases[] = {
        {"a room", "", roomA, false, {"RoomA"}},
        {"a trigger room", "", roomB, false, {"RoomB"}},
        {"a room under the UI", "", roomA, true, {}},
        {"another layer only", "", lamp, false, {}},
        {"no collider", "", nothing, false, {}},
        {"the locked room", "RoomA", roomA, false, {"RoomA"}},
        {"another room than the locked one", "RoomA", roomB, false, {}},
        {"a lock no object bears", "gansomarronia946", roomA, false, {}},
    };
    // Each row overwrites the lock of the one before. The last row leaves a name that matches
    // nothing, so the RoomB report further down shows that Unlock really cleared it.
    for (const Case& c : cases) {
        select.Lock(c.lock);
        EXPECT_EQ(TapAt(c.at, c.overUI), c.reported) << c.what;
    }
    select.Unlock();
    EXPECT_EQ(select.ObjectNameFilter(), "");
    EXPECT_EQ(TapAt(roomB), Names{"RoomB"}) << "after Unlock";
}

TEST_F(SelectServiceTest, TheLockIsTheInputModulesClickableObject) {
    select.Lock("RoomB");
    EXPECT_EQ(input.clickableObject, "RoomB");
    EXPECT_TRUE(input.isFilterEnabled());
    // A menu that writes the module locks the taps too.
    input.clickableObject = "RoomA";
    EXPECT_EQ(select.ObjectNameFilter(), "RoomA");
    // The tap lands on RoomB, which the first lock would have let through, but the module now
    // holds RoomA, so nothing is reported.
    EXPECT_EQ(TapAt({3, 0, 10}), Names{});
}

TEST_F(SelectServiceTest, InitializingTwiceListensOnceAndDisposingStops) {
    select.Lock("RoomA");
    select.Initialize();
    EXPECT_EQ(select.ObjectNameFilter(), "") << "Initialize clears the lock";
    // One listener remains after two calls to Initialize, and the single RoomA entry below shows
    // that the tap was reported once.
    EXPECT_EQ(Platform::Engine::Gestures::Of(world).simpleTapListenerCount(), 1u);
    EXPECT_EQ(TapAt({-3, 0, 10}), Names{"RoomA"});

    select.Dispose();
    EXPECT_FALSE(select.IsSubscribedToEvents());
    // The same point gave RoomA before Dispose, so the empty list comes from the dropped
    // subscription and not from a missed object.
    EXPECT_EQ(TapAt({-3, 0, 10}), Names{});
}

} // namespace
