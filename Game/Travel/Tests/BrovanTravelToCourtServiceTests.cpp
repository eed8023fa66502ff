/*
 * Drives the court travel service by hand-stepped frames, over a game container that is a child of
 * a project container. A small JSON court has one enter step and one exit step; these and a slow
 * loading screen write into one shared trace. Comparing that trace as a whole checks both which
 * events happened and their order, such as the screen being up before a step runs. The tests then
 * look at the task's outcome, the loaded scenes and the court the service says it holds.
 */
#include "Core/Game/Kernel/ILoadingScreen.h"
#include "Core/Game/Kernel/KernelComponents.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Kernel/SceneModel.h"
#include "Core/Game/Tasks/Task.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Core/Game/Messaging/MessageBus.h"
#include "Game/Travel/BrovanTravelToCourtService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Async::Task;
using Platform::SceneManagement::SceneManager;
using Tamsel::Brovan::Game::Travel::BrovanTravelToCourtService;

// What the court's steps and the loading screen saw, in order.
struct Trace {
    std::vector<std::string> lines;
};

// A court step that needs a binding of the game scene's container and notes whether the screen was up.
class CourtTraceStep : public Tamsel::Core::Task {
public:
    std::string label;
    static void DescribeFields(Platform::Fields::Fields<CourtTraceStep>& f) {
        Task::DescribeFields(f);
        f("label", &CourtTraceStep::label);
    }
    // DoStart uses both pointers without a check, so injection has to run first. Both are bound in
    // the game container, which the court reaches only if its context sits beneath it.
    void Inject(Platform::DI::DiContainer& container) override {
        Task::Inject(container);
        trace = &container.Resolve<Trace>();
        screen = &container.Resolve<Tamsel::Core::ILoadingScreen>();
    }

protected:
    void DoStart() override {
        // A step labelled "enter" writes "enter behind the screen" when the screen is up and
        // "enter in view" when it is not, so a wrong order shows in the trace text.
        trace->lines.push_back(label + (screen->IsVisible() ? " behind the screen" : " in view"));
        Complete();
    }

private:
    Trace* trace = nullptr;
    Tamsel::Core::ILoadingScreen* screen = nullptr;
};

// Becomes visible two frames after it is asked to show, and hidden two frames after it is asked to hide.
class SlowScreen : public Tamsel::Core::ILoadingScreen {
public:
    SlowScreen(Platform::Engine::World& world, Trace& trace) : world(world), trace(trace) {
        // The handler keeps a pointer to this screen, so the world may be stepped only while the
        // screen lives.
        world.AddFrameHandler([this] {
            // Show sets 2: the first frame leaves 1, the second reaches 0 and makes the screen
            // visible. At 0 the count rests, so an idle screen never turns itself on.
            if (framesToShow > 0 && --framesToShow == 0) visible = true;
        });
    }
    bool IsVisible() const override { return visible; }
    void Show() override {
        framesToShow = 2;
        // The court's state is noted at the moment of asking: travelling should show the screen
        // before the load, leaving should show it before the unload.
        trace.lines.push_back(std::string("show, court ") +
                              (SceneManager::Of(world).IsLoaded("Court") ? "loaded" : "not loaded"));
    }
    void Hide() override {
        trace.lines.push_back("hide");
        // Hiding takes effect within this call. Clearing the count also cancels a show still
        // counting down, which would otherwise bring the screen back a frame or two later.
        framesToShow = 0;
        visible = false;
    }
    float Progress() const override { return 0.0f; }
    void SetProgress(float) override {}

private:
    Platform::Engine::World& world;
    Trace& trace;
    bool visible = false;
    int framesToShow = 0;
};

// The controller names its two task containers by path, and each holds a single boot step whose
// label ends up in the trace. Bench takes no part in the steps; it is there so that a test can see
// the court's objects disappear.
constexpr const char* COURT = R"({"objects": [
  {"name": "Bench"},
  {"name": "CourtSceneController",
   "components": [{"type": "SceneController", "enterTasks": "./Enter", "exitTasks": "./Exit"}],
   "children": [
     {"name": "Enter", "components": [{"type": "TaskManager", "taskContainer": "."}],
      "children": [{"name": "Stage", "components": [{"type": "CourtTraceStep", "label": "enter", "isBoot": true}]}]},
     {"name": "Exit", "components": [{"type": "TaskManager", "taskContainer": "."}],
      "children": [{"name": "Leave", "components": [{"type": "CourtTraceStep", "label": "exit", "isBoot": true}]}]}
   ]}
]})";

class CourtTravel : public ::testing::Test {
protected:
    CourtTravel() {
        auto& registry = Platform::SceneData::ComponentRegistry::Global();
        Tamsel::Core::RegisterKernelComponents(registry);
        registry.Register<CourtTraceStep>("CourtTraceStep");
        // The source knows one scene only; for other names it returns nothing, so they have no
        // text to load.
        scenes.SetSource([](std::string_view name) -> std::optional<SceneManager::SceneText> {
            if (name != "Court") return std::nullopt;
            return SceneManager::SceneText{COURT, "Court.json"};
        });
        scenes.SetProjectContainer(&project);
        Tamsel::Core::SceneModel court;
        // This name must equal the one the source answers to, and the controller name below must
        // equal the object's name in the JSON.
        court.sceneName = "Court";
        court.id = 2;
        court.sceneControllerName = "CourtSceneController";
        court.loadType = Tamsel::Core::SceneModel::LOAD_TYPE::ADDITIVE_ASYNC;
        settings.scenes.push_back(court);
        game->Bind<Platform::Engine::World>().FromInstance(world);
        game->Bind<Trace>().FromInstance(trace);
        game->Bind<Tamsel::Core::TaskManagerSettings>().FromInstance(taskSettings);
        game->Bind<Tamsel::Messaging::IMessageBus>().To<Tamsel::Messaging::MessageBus>().AsSingle();
        game->Bind<Tamsel::Core::ILoadingScreen>().FromInstance(screen);
        // Stands for the city: it belongs to no court and has to survive an unload.
        world.CreateObject("Reception");
        travel = std::make_unique<BrovanTravelToCourtService>(*game, &settings, screen);
    }
    ~CourtTravel() override {
        // The service goes while the world, container and screen it refers to still exist. The
        // scenes follow before the members are destroyed, because the court's steps point at the
        // trace and the screen.
        travel.reset();
        scenes.UnloadAllScenes();
    }

    // Steps until the task ends, whether it succeeded or failed, so callers check the outcome
    // themselves. The limit of 600 frames turns a task that never ends into a failed assertion
    // instead of an endless loop; a task already complete costs no frame.
    bool Run(const Task<>& task) {
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) world.Step();
        return task.IsCompleted();
    }

    // Declaration order matters here: the scene manager and screen are made from the world, the
    // game container from the project one, and the screen also needs the trace. Destruction runs
    // in reverse, so each goes before what it refers to.
    Platform::Engine::World world;
    SceneManager& scenes = SceneManager::Of(world);
    Platform::DI::DiContainer project;
    std::unique_ptr<Platform::DI::DiContainer> game = project.CreateSubContainer();
    Tamsel::Core::KernelSettings settings;
    Tamsel::Core::TaskManagerSettings taskSettings;
    Trace trace;
    SlowScreen screen{world, trace};
    std::unique_ptr<BrovanTravelToCourtService> travel;
};

TEST_F(CourtTravel, TheCourtIsStagedAndLeftBehindAFullyShownLoadingScreen) {
    Task<> there = travel->TravelToCourtScene("Court");
    ASSERT_TRUE(Run(there));
    EXPECT_TRUE(there.IsSucceeded()) << there.ErrorMessage();
    EXPECT_TRUE(scenes.IsLoaded("Court"));
    EXPECT_FALSE(screen.IsVisible());
    ASSERT_NE(travel->CurrentCourtLoaded(), nullptr);
    EXPECT_EQ(travel->CurrentCourtLoaded()->sceneName, "Court");
    // The screen needs two frames to appear, so a service that did not wait for it would leave
    // "enter in view" here.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"show, court not loaded", "enter behind the screen", "hide"}))
        << "the court's steps reach the game's bindings";

    // Drops the arrival's lines so that the next comparison covers the leaving alone.
    trace.lines.clear();
    Task<> back = travel->UnloadCurrentCourt();
    ASSERT_TRUE(Run(back));
    EXPECT_TRUE(back.IsSucceeded()) << back.ErrorMessage();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"show, court loaded", "exit behind the screen", "hide"}));
    EXPECT_FALSE(scenes.IsLoaded("Court"));
    EXPECT_EQ(world.Find("Bench"), nullptr);
    EXPECT_NE(world.Find("Reception"), nullptr) << "the city stays as it was";
    EXPECT_EQ(travel->CurrentCourtLoaded(), nullptr);
}

// No frame is stepped: the task must already have succeeded when the call returns.
TEST_F(CourtTravel, LeavingWithoutACourtCompletesAtOnceWithoutTheScreen) {
    Task<> back = travel->UnloadCurrentCourt();
    EXPECT_TRUE(back.IsSucceeded());
    EXPECT_TRUE(trace.lines.empty());
}

TEST_F(CourtTravel, ASecondTravelFirstLeavesTheCourtItHolds) {
    ASSERT_TRUE(Run(travel->TravelToCourtScene("Court")));
    trace.lines.clear();
    Task<> again = travel->TravelToCourtScene("Court");
    ASSERT_TRUE(Run(again));
    EXPECT_TRUE(again.IsSucceeded()) << again.ErrorMessage();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"show, court loaded", "exit behind the screen", "hide",
                                                     "show, court not loaded", "enter behind the screen", "hide"}));
    // IsLoaded answers the same for one court or two, so the scenes are counted by name to catch a
    // first court left behind.
    int courts = 0;
    for (Platform::Engine::Scene* scene : world.scenes()) courts += scene->name() == "Court";
    EXPECT_EQ(courts, 1);
}

// The end menu's continue tapped twice, or a second travel while the court is being left: one unload, whose
// exit steps run once, and every caller hears when it is done.
TEST_F(CourtTravel, OverlappingUnloadsLeaveTheCourtOnce) {
    ASSERT_TRUE(Run(travel->TravelToCourtScene("Court")));
    trace.lines.clear();
    Task<> first = travel->UnloadCurrentCourt();
    // One frame is less than the two the screen needs, so the unload is still under way when the
    // next two calls arrive.
    world.Step();
    Task<> second = travel->UnloadCurrentCourt();
    Task<> back = travel->TravelToCourtScene("Court");
    ASSERT_TRUE(Run(first));
    // Checked without further stepping: the second caller must be done as soon as the first is.
    EXPECT_TRUE(second.IsSucceeded()) << "the second waits for the first";
    ASSERT_TRUE(Run(back));
    EXPECT_TRUE(back.IsSucceeded()) << back.ErrorMessage();
    // A single "exit" line for three overlapping calls shows that the travel joined the running
    // unload and loaded its court only afterwards.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"show, court loaded", "exit behind the screen", "hide",
                                                     "show, court not loaded", "enter behind the screen", "hide"}));
    ASSERT_NE(travel->CurrentCourtLoaded(), nullptr);
}

TEST_F(CourtTravel, AnUnknownCourtFailsWithoutShowingTheScreen) {
    Task<> there = travel->TravelToCourtScene("Nowhere");
    ASSERT_TRUE(Run(there));
    EXPECT_TRUE(there.IsFaulted());
    // An empty trace means the name was rejected before the screen was asked to show.
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_EQ(travel->CurrentCourtLoaded(), nullptr);
}

} // namespace
