// The tutorial pointers on a small scene (a canvas of 1080 x 1920 with a button on each side, the hand above
// them, the marker in the city), driven through their services and by a test graph of the five actions, frames
// stepped.
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/Pointers/IPointerServices.h"
#include "Game/UI/Pointers/PointerActions.h"
#include "Game/UI/Pointers/ScreenPointer.h"
#include "Game/UI/Pointers/WorldPointer.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/GraphReader.h"
#include "Platform/Fsm/Machine.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::UI;

// The two buttons differ in pivot on purpose of the centre calculation: LeftButton keeps the
// default, RightButton has its pivot in the lower left corner. The installer finds the hand and
// the marker by the paths given here, so renaming either object means changing its path too. Desk
// has no components and serves as a position for the graph test.
constexpr const char* Scene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
                                    {"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"}],
   "children": [
     {"name": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}, {"type": "BrovanUISystem"},
        {"type": "BrovanUIInstaller", "uiSystem": ".", "screenPointer": "Canvas/Pointer", "worldPointer": "City/Marker"}]},
     {"name": "LeftButton", "components": [{"type": "RectTransform", "anchoredPosition": [-300, 100],
                                            "sizeDelta": [200, 100]}, {"type": "Image"}]},
     {"name": "RightButton", "components": [{"type": "RectTransform", "anchoredPosition": [300, -200],
                                             "pivot": [0, 0], "sizeDelta": [200, 100]}, {"type": "Image"}]},
     {"name": "Pointer", "components": [{"type": "RectTransform", "sizeDelta": [120, 120]}, {"type": "Image"},
        {"type": "Animator", "defaultState": "Idle", "states": {"Idle": {}},
         "parameters": {"IsVisible": false, "IsStatic": false, "IsDynamic": false}},
        {"type": "ScreenPointer", "pointer": ".", "canvas": "Canvas"}]}]},
  {"name": "City", "children": [
     {"name": "Marker", "components": [{"type": "Animator", "defaultState": "Idle", "states": {"Idle": {}},
                                        "parameters": {"IsVisible": false}},
                                       {"type": "WorldPointer", "animator": "."}]},
     {"name": "Desk", "components": []}]}]})";

class PointersTest : public ::testing::Test {
protected:
    // The order matters: types are registered before the scene is read, and the scene is built and
    // woken before its installer component can be looked up. The services are resolved last, once
    // InstallBindings has bound them.
    PointersTest() {
        Platform::Engine::Screen::Reset();
        Platform::SceneData::RegisterEngineComponents(registry);
        Tamsel::Core::UI::RegisterUIFrameworkComponents(registry);
        RegisterGameUIComponents(registry);
        auto read = Platform::SceneData::SceneDataReader::Read(Scene, "Pointers.json", registry);
        EXPECT_TRUE(read.scene) << read.error;
        if (!read.scene) return;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
        // The world is bound ahead of InstallBindings and both Resolve calls, so whatever they
        // create can take this same world, the one the tests step.
        container.Bind<Platform::Engine::World>().FromInstance(world);
        Find("Canvas/UI")->GetComponent<BrovanUIInstaller>()->InstallBindings(container);
        screen = &container.Resolve<IScreenPointerService>();
        city = &container.Resolve<IWorldPointerService>();
        // With the graph's offset of (0, 1, 0) this puts the marker at (5, 1, 3).
        world.Find("City/Desk")->transform().SetPosition({5.0f, 0.0f, 3.0f});
    }
    ~PointersTest() override { Platform::Engine::Screen::Reset(); }

    // The tests look up the hand and the marker while these are inactive, which is why the last
    // argument is true.
    Platform::Engine::SceneObject* Find(std::string_view path) { return Platform::UI::UITree::Find(world, path, true); }
    ScreenPointer& Hand() { return *Find("Canvas/Pointer")->GetComponent<ScreenPointer>(); }
    WorldPointer& Marker() { return *Find("City/Marker")->GetComponent<WorldPointer>(); }
    // Both conditions are needed, because a hide leaves the object active for a short while before
    // it deactivates it.
    bool HandShown() { return Find("Canvas/Pointer")->activeSelf() && Hand().IsVisible(); }
    glm::vec2 HandAt() {
        return Find("Canvas/Pointer")->GetComponent<Platform::UI::RectTransform>()->anchoredPosition();
    }
    // 1 means drawn as is, -1 means mirrored left to right.
    float HandMirror() { return Find("Canvas/Pointer")->transform().localScale.x; }
    // Counts 60 frames to a second. The cast cuts off fractions, so 0.5 is added to round to the
    // nearest frame: 0.4 s gives 24 frames, and a product that lands just under a whole number
    // does not lose one.
    void Seconds(float seconds) { world.Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Platform::DI::DiContainer container;
    // Both point to what the container resolved and stay null if the scene could not be read.
    IScreenPointerService* screen = nullptr;
    IWorldPointerService* city = nullptr;
};

TEST_F(PointersTest, TheHandPointsAtTheElementsCentreMirroredOnTheRightOnlyAndMovesByHidingFirst) {
    EXPECT_FALSE(Find("Canvas/Pointer")->activeSelf()) << "starts inactive";
    // The button's centre is (-300, 100), and the offset of (0, 50) brings the hand to (-300,
    // 150).
    screen->ShowScreenPointer(*Find("Canvas/LeftButton"), {0.0f, 50.0f}, true);
    world.Step();
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(HandAt(), glm::vec2(-300.0f, 150.0f)) << "the centre (pivot in the middle) and the offset";
    EXPECT_EQ(HandMirror(), 1.0f);
    EXPECT_TRUE(Hand().pointer->GetBool("IsStatic"));
    EXPECT_FALSE(Hand().pointer->GetBool("IsDynamic"));

    // Shown while visible: hidden, 0.5 s, then over the new element.
    screen->ShowScreenPointer(*Find("Canvas/RightButton"), {0.0f, 0.0f}, false);
    // The checks stand on both sides of the 0.5 s wait: this step and 0.4 s make 25 frames, about
    // 0.42 s, and the next 0.2 s brings it to 37 frames, about 0.62 s.
    world.Step();
    EXPECT_FALSE(Hand().IsVisible());
    Seconds(0.4f);
    EXPECT_FALSE(Hand().IsVisible());
    // The hand keeps its old place while hidden, so it is not seen jumping across the screen.
    EXPECT_EQ(HandAt(), glm::vec2(-300.0f, 150.0f));
    Seconds(0.2f);
    EXPECT_TRUE(Hand().IsVisible());
    // Half of the 200 x 100 box is added to the corner: (300 + 100, -200 + 50) = (400, -150).
    EXPECT_EQ(HandAt(), glm::vec2(400.0f, -150.0f)) << "pivot at the corner: shifted to the box's centre";
    EXPECT_EQ(HandMirror(), -1.0f);
    EXPECT_TRUE(Hand().pointer->GetBool("IsDynamic"));
}

TEST_F(PointersTest, AShowSoonAfterAHideStaysOnScreenAndAHideEndsInactiveWithItsCallback) {
    screen->ShowScreenPointer(*Find("Canvas/LeftButton"), {}, true);
    world.Step();
    int hidden = 0;
    screen->HideScreenPointer([&hidden] { ++hidden; });
    // This is well inside the time a hide needs before it deactivates the object, so the show that
    // follows arrives while the hide is still pending.
    Seconds(0.1f);
    screen->ShowScreenPointer(*Find("Canvas/RightButton"), {}, true);
    // Long enough for the first hide to have run out, had it still been pending. Its callback is
    // dropped along with it, so the counter stays at 0.
    Seconds(1.0f);
    EXPECT_TRUE(HandShown()) << "the earlier hide no longer deactivates it";
    EXPECT_EQ(hidden, 0);

    screen->HideScreenPointer([&hidden] { ++hidden; });
    // The second hide is left alone. The object is still active after 0.2 s and inactive by 0.3 s,
    // when the callback has run exactly once.
    Seconds(0.2f);
    EXPECT_TRUE(Find("Canvas/Pointer")->activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(Find("Canvas/Pointer")->activeSelf());
    EXPECT_EQ(hidden, 1);
}

TEST_F(PointersTest, AWorldHideThenShowDropsTheHidesCallback) {
    std::vector<std::string> heard;
    city->ShowWorldPointer({1.0f, 2.0f, 3.0f}, [&heard] { heard.push_back("shown"); });
    // The world pointer reports back after about a second, so 1.1 s leaves a small margin over it.
    Seconds(1.1f);
    EXPECT_EQ(heard, std::vector<std::string>{"shown"});
    EXPECT_TRUE(Marker().IsVisible());
    EXPECT_EQ(Find("City/Marker")->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
    city->HideWorldPointer([&heard] { heard.push_back("hidden"); });
    // Half of the hide's second has passed when the new show comes in. The 1.1 s after it take the
    // clock to 1.6 s from the hide, late enough to prove that "hidden" will not arrive.
    Seconds(0.5f);
    city->ShowWorldPointer({4.0f, 0.0f, 0.0f}, [&heard] { heard.push_back("shown again"); });
    Seconds(1.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "shown again"}));
    EXPECT_TRUE(Find("City/Marker")->activeSelf());
    // A hide without a callback is accepted and still ends with the marker inactive.
    city->HideWorldPointer(nullptr);
    Seconds(1.1f);
    EXPECT_FALSE(Find("City/Marker")->activeSelf());
}

TEST_F(PointersTest, ATestGraphDrivesBothPointersAndTheWorldActionsHoldTheirStateForASecond) {
    auto read = Platform::Fsm::GraphReader::Read(R"({
        "variables": {"Desk": "object"},
        "states": {
            "Point": {"actions": {"action": "ShowScreenPointerOverElement", "ElementName": "LeftButton",
                                  "Offset": [0, 10], "isStatic": true}, "next": "Missing"},
            "Missing": {"actions": {"action": "ShowScreenPointerOverElement", "ElementName": "NoSuchButton"},
                        "next": "Unpoint"},
            "Unpoint": {"actions": "HideScreenPointer", "next": "Mark"},
            "Mark": {"actions": {"action": "ShowWorldPointerOverElement", "SceneElement": "$Desk",
                                 "Offset": [0, 1, 0]}, "next": "Unmark"},
            "Unmark": {"actions": "HideWorldPointer", "next": "Done"},
            "Done": {}
        }})",
                                                 "Pointers.json");
    ASSERT_TRUE(read.graph) << read.error;
    // The graph is set up fully before Enable: the clock, the services injected into each action,
    // and the Desk variable that "$Desk" refers to.
    Platform::Fsm::Machine machine(read.graph);
    // On the world's clock the waits of the actions follow the stepped frames, not real time, so
    // the timings below are repeatable.
    machine.SetClock(&world.time());
    machine.ForEachAction([this](Platform::Fsm::Action& action) { container.Inject(action); });
    *machine.Find<Platform::Fsm::ObjectRef>("Desk") = Platform::Fsm::ObjectRef(world.Find("City/Desk"));
    std::vector<std::string> errors;
    // The listener writes to a local vector, so it has to be removed before this test ends.
    const int listener = Platform::Engine::Log::AddListener([&errors](const Platform::Engine::LogMessage& line) {
        if (line.type == Platform::Engine::LogType::Error) errors.push_back(line.message);
    });
    // The handler refers to the local machine, so the world must not be stepped once the test body
    // has returned.
    world.AddFrameHandler([&machine] { machine.Update(); });
    machine.Enable();
    // Three frames are enough to pass Point, Missing and Unpoint. The unknown button name logs one
    // error and does not hold the graph up.
    world.Run(3);
    Platform::Engine::Log::RemoveListener(listener);
    EXPECT_EQ(machine.currentStateName(), "Mark") << "the screen actions finish at once, the missing one too";
    EXPECT_EQ(errors, std::vector<std::string>{"Unable to find object with name NoSuchButton"});
    // 3 + 54 frames are 0.95 s, still short of the second that Mark lasts; the 12 frames after the
    // checks carry it past that.
    Seconds(0.9f);
    EXPECT_EQ(machine.currentStateName(), "Mark");
    EXPECT_EQ(Find("City/Marker")->transform().position(), glm::vec3(5.0f, 1.0f, 3.0f));
    Seconds(0.2f);
    EXPECT_EQ(machine.currentStateName(), "Unmark");
    // Unmark holds for a second as well, so 1.1 s from here reaches Done. By then the hand's much
    // shorter hide, begun in Unpoint, has finished too.
    Seconds(1.1f);
    EXPECT_EQ(machine.currentStateName(), "Done");
    EXPECT_FALSE(Find("City/Marker")->activeSelf());
    EXPECT_FALSE(Find("Canvas/Pointer")->activeSelf()) << "hidden by the graph";
}

} // namespace
