/*
 * Loads small scenes from JSON text and steps a world frame by frame to check which splash the
 * step plays and how many frames it takes. The fixture joins the registry, the container and the
 * scene manager; a test sets the active id or replaces the scene text, then calls Load and counts
 * the frames. The last test needs no scene and builds a bare component directly.
 */
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Modules/SplashAnimation/Runtime/SplashAnimationComponents.h"
#include "Modules/SplashAnimation/Runtime/SplashAnimationsController.h"
#include "Modules/SplashAnimation/Runtime/SplashScreenUtils.h"
#include "Modules/SplashAnimation/Runtime/TaskSplashAnimation.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Tamsel::Brovan::SplashScreen;
using Platform::SceneManagement::SceneManager;

// A default splash of 1.5 s and a season's of 3 s (listed twice: the first pair counts), and the step.
const char* const splashScene = R"({"objects": [
  {"name": "Splashes",
   "components": [{"type": "SplashAnimationsController", "_defaultAnimation": "./Default",
                   "_animations": [{"key": "SEASON_01", "value": "./Season01"}, {"key": "SEASON_01", "value": "./Default"}]}],
   "children": [
     {"name": "Default", "active": false,
      "components": [{"type": "Animation", "clip": {"name": "splash_default", "length": 1.5}},
                     {"type": "SplashAnimation", "_animation": "."}]},
     {"name": "Season01", "active": false,
      "components": [{"type": "Animation", "clip": {"name": "splash_season_01", "length": 3}},
                     {"type": "SplashAnimation", "_animation": "."}]}]},
  {"name": "Step", "components": [{"type": "TaskSplashAnimation"}]}]})";

// Holds what a scene needs to load and be injected. Load has to run before FramesToComplete, which
// uses the step that Load finds.
class SplashAnimationTest : public ::testing::Test {
protected:
    SplashAnimationTest() {
        RegisterSplashAnimationComponents(registry);
        container.Bind<Tamsel::Core::TaskManagerSettings>().FromInstance(taskSettings);
        container.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
        scenes.SetRegistry(registry);
        // The source ignores the scene name and reads `text` at load time, so a test can swap the
        // text before calling Load.
        scenes.SetSource([this](std::string_view) { return SceneManager::SceneText{text, "Splash.json"}; });
        // The container's bindings are made above, before a scene is loaded, so that the step can
        // be given the preferences when it is injected.
        scenes.SetProjectContainer(&container);
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. Single mode
    // replaces the previous scene, so the step pointer has to be fetched again after each load.
    void Load() {
        ASSERT_TRUE(scenes.LoadScene("Splash", Platform::SceneManagement::LoadSceneMode::Single));
        step = world.Find("Step")->GetComponent<TaskSplashAnimation>();
    }
    // Frames until the step completes, from its start.
    int FramesToComplete() {
        step->TryStart();
        int frames = 0;
        // The cap ends the loop for a step that never completes; the returned 1000 then fails the
        // frame check instead of hanging the test.
        while (!step->IsCompleted() && frames < 1000) {
            world.Step();
            ++frames;
        }
        return frames;
    }
    bool Played(const char* object) {
        // Looked up through the parent, because the splash objects start inactive. A non-empty
        // record of calls on the engine animation counts as played.
        auto* animation = world.Find("Splashes")->FindChild(object)->GetComponent<Platform::Tween::Animation>();
        return !animation->recordedCalls().empty();
    }

    Platform::SceneData::ComponentRegistry registry;
    Tamsel::Core::TaskManagerSettings taskSettings;
    Platform::Testing::TemporaryFolder folder{"splash"};
    // Declared after the folder, because its file path is built from it.
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Platform::DI::DiContainer container;
    Platform::Engine::World world;
    // Refers to the scene manager of `world`, so the world has to be declared first.
    SceneManager& scenes = SceneManager::Of(world);
    std::string text = splashScene;
    TaskSplashAnimation* step = nullptr;
};

TEST_F(SplashAnimationTest, TheActiveSplashPlaysAndTheStepWaitsAQuarterSecondAndItsLength) {
    struct Case {
        const char* id;
        const char* played;
        int frames; // 0.25 s and the clip at 60 frames per second
    };
    // At 60 frames per second the wait is 0.25 * 60 = 15 frames. The season's clip adds 3 * 60 =
    // 180, 195 in all, and the default adds 1.5 * 60 = 90, 105 in all. SEASON_01 also shows that
    // the first of two equal keys wins, since the second pair points to the default, and season_01
    // shows that matching is case-sensitive.
    for (const Case& c : {Case{"SEASON_01", "Season01", 15 + 180}, Case{"SEASON_99", "Default", 15 + 90},
                          Case{"", "Default", 15 + 90}, Case{"season_01", "Default", 15 + 90}}) {
        // Set before loading, although the step reads the id only after its quarter of a second.
        SplashScreenUtils::SetActiveSplashID(preferences, c.id);
        Load();
        // One frame of slack either way allows for rounding and for the frame on which the routine
        // resumes.
        EXPECT_NEAR(FramesToComplete(), c.frames, 1) << c.id;
        EXPECT_TRUE(Played(c.played)) << c.id;
        EXPECT_TRUE(world.Find("Splashes")->FindChild(c.played)->activeSelf()) << c.id;
        // Also checks the reverse: the season's animation must stay untouched when the default is
        // expected.
        EXPECT_EQ(Played("Season01"), std::string(c.played) == "Season01") << c.id;
    }
    // A second Preferences object reads the file afresh, which shows that the id reached the disk;
    // season_01 is the id of the last case.
    EXPECT_EQ(Platform::Engine::Preferences(folder / "prefs.json").GetString("ActiveSplashID"), "season_01");
}

TEST_F(SplashAnimationTest, WithoutAControllerTheStepCompletesAfterAQuarterSecond) {
    // With no controller in the scene only the first wait remains: 0.25 * 60 = 15 frames.
    text = R"({"objects": [{"name": "Step", "components": [{"type": "TaskSplashAnimation"}]}]})";
    Load();
    EXPECT_NEAR(FramesToComplete(), 15, 1);
}

TEST_F(SplashAnimationTest, AnAnimationWithoutItsEngineAnimationTakesNoTime) {
    SplashAnimation& bare = world.CreateObject("Bare").AddComponent<SplashAnimation>();
    EXPECT_EQ(bare.AnimationTime(), 0.0f);
    // Switched off by hand, so that the check below can only pass if Play activates the object
    // even without an engine animation.
    bare.gameObject().SetActive(false);
    bare.Play();
    EXPECT_TRUE(bare.gameObject().activeSelf());
}

} // namespace
