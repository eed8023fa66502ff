// The case, trial and pack widgets that several menus share: the pack's builder line from its shipped layout,
// the case progress bar, the square background, the trial's clue grid tapped by name, and the trial header.
#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/Widgets/Cases/CaseInfoWidgets.h"
#include "Game/UI/Widgets/Cases/CaseProgressBarWidget.h"
#include "Game/UI/Widgets/Cases/ShopPackBuildersDataWidget.h"
#include "Game/UI/Widgets/Cases/Testing/TrialCaseFixture.h"
#include "Game/UI/Widgets/Cases/TrialCaseElementsGridWidget.h"
#include "Game/UI/Widgets/Cases/TrialProgressHeader.h"
#include "Modules/Events/Runtime/Testing/QuietGameplayEvents.h"
#include "Platform/Assets/BuiltinResources.h"
#include "Platform/Assets/ObjectTemplate.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/Localization/Localization.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::UI;
using Platform::UI::UITree;
using Tamsel::Brovan::Game::UI::Testing::TrialCase;

// Keeps the ids of the reported clue clicks in order, so a test can check both which taps got
// through and how often.
struct ClickedClues : Tamsel::Brovan::Events::Testing::QuietGameplayEvents {
    void OnCaseElementButtonClick(const std::string& id) override { clicked.push_back(id); }
    std::vector<std::string> clicked;
};

// The tests find objects by these names, so renaming one breaks its path. A reference such as
// "./container" starts at the object that holds the component. The clue template and the header
// begin inactive: the first is only there to be copied, the second has to start hidden for its
// fade test. Pack is an empty parent for the layout that its test loads.
const char* const Scene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"},
                                    {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "Grid", "components": [{"type": "RectTransform", "sizeDelta": [1000, 1000]},
        {"type": "TrialCaseElementsGridWidget", "container": "./container", "widgetTemplate": "./widgetTemplate",
         "caseElementDescription": "./caseElementDescription", "evidenceTab": "./evidenceTab",
         "evidenceIcon": "./evidenceTab/evidenceIcon"}],
      "children": [
        {"name": "container", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [1000, 200]},
                                             {"type": "LayoutGroup", "direction": "Horizontal", "spacing": 20, "childAlignment": "MiddleCenter"}]},
        {"name": "widgetTemplate", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [150, 150]},
           {"type": "Image"}, {"type": "CanvasGroup"},
           {"type": "TrialCaseElementWidget", "icon": "./icon", "associatedEvidence": "./associatedEvidence",
            "evidenceIcon": "./associatedEvidence/evidenceIcon"}],
         "children": [
           {"name": "icon", "components": [{"type": "RectTransform", "sizeDelta": [120, 120]}, {"type": "Image", "raycastTarget": false}]},
           {"name": "associatedEvidence", "components": [{"type": "RectTransform", "anchoredPosition": [50, 50], "sizeDelta": [40, 40]},
                                                          {"type": "Image", "raycastTarget": false}],
            "children": [{"name": "evidenceIcon", "components": [{"type": "RectTransform", "sizeDelta": [30, 30]},
                                                                  {"type": "Image", "raycastTarget": false}]}]}]},
        {"name": "caseElementDescription", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [800, 100]}, {"type": "Text"}]},
        {"name": "evidenceTab", "components": [{"type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [200, 200]}],
         "children": [{"name": "evidenceIcon", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"}]}]}]},
     {"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [600, 50]},
        {"type": "CaseProgressBarWidget", "progressFullSlider": "./full", "progressMinSlider": "./min", "hammer": "./hammer"}],
      "children": [{"name": "full", "components": [{"type": "Slider"}]}, {"name": "min", "components": [{"type": "Slider"}]},
                   {"name": "hammer", "components": [{"type": "Slider"}]}]},
     {"name": "Background", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
        {"type": "BrovanUIBackgroundCameraAdapter", "rect": "."}]},
     {"name": "Header", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [1080, 200]}, {"type": "CanvasGroup"},
        {"type": "TrialProgressHeader", "canvas": ".", "progress": "./progress", "stepsLabel": "./steps", "stepsFill": "./fill"}],
      "children": [{"name": "progress", "components": [{"type": "Slider"}]},
                   {"name": "steps", "components": [{"type": "Text"}]},
                   {"name": "fill", "components": [{"type": "Image"}]}]},
     {"name": "Pack", "components": [{"type": "RectTransform", "sizeDelta": [600, 300]}]}]}]})";

// Builds the scene above afresh for each test, with the input module and the click recorder bound
// for injection. Tests reach the widgets through Get and read what they show through UITree.
class CaseWidgetsTest : public ::testing::Test {
protected:
    CaseWidgetsTest() {
        // Screen state is static and outlives a test, so it is reset both here and in the
        // destructor.
        Platform::Engine::Screen::Reset();
        // The reader looks up each "type" of the scene in this registry, so the engine, framework
        // and game components are registered before the read.
        Platform::SceneData::RegisterEngineComponents(registry);
        Tamsel::Core::UI::RegisterUIFrameworkComponents(registry);
        RegisterGameUIComponents(registry);
        auto read = Platform::SceneData::SceneDataReader::Read(Scene, "CaseWidgets.json", registry);
        EXPECT_TRUE(read.scene) << read.error;
        // A failed expectation does not end the constructor, so it leaves by itself before using
        // the missing scene.
        if (!read.scene) return;
        scene = std::move(read.scene);
        // Order matters: the objects are built and woken first, because the module bound next is
        // taken from the scene, and both bindings are in place before anything is injected.
        scene->Build(world, world.activeScene());
        scene->Wake();
        container.Bind<Tamsel::Core::UI::FilteredInputModule>().FromInstance(
            Get<Tamsel::Core::UI::FilteredInputModule>("EventSystem"));
        container.Bind<Tamsel::Brovan::Events::IGameplayEventsListener>().FromInstance(events);
        // Injection starts at each root, so the widgets under Canvas are reached as well as the
        // EventSystem.
        for (Platform::Engine::SceneObject* root : world.activeScene().GetRootGameObjects())
            Platform::DI::SceneInjection::InjectGameObject(container, *root);
        world.Run(1);
    }
    ~CaseWidgetsTest() override { Platform::Engine::Screen::Reset(); }

    // The path must name an object that holds a T, since the result is dereferenced. The search
    // also finds inactive objects, which is how the hidden header is fetched.
    template <class T>
    T& Get(std::string_view path) {
        Platform::Engine::SceneObject* object = UITree::Find(world, path, true);
        EXPECT_TRUE(object) << path;
        return *object->GetComponent<T>();
    }
    // A missing value reads as -1, which no test expects, so a wrong path fails the comparison
    // instead of passing as 0.
    float Value(std::string_view path) { return UITree::ValueOf(world, path).value_or(-1.0f); }
    // Turns seconds into frames at 60 a second. Adding a half rounds to the nearest, so a product
    // just under a whole number does not lose a frame: 0.15 seconds gives 9 frames and 0.25 gives
    // 15.
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    // Members are destroyed in reverse order, so the prepared scene goes before the world it was
    // built into, and the registry it was read with goes last.
    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Platform::DI::DiContainer container;
    ClickedClues events;
};

// Uses the layout from the built-in resources instead of the scene above, so a label renamed or
// lost there fails here.
TEST_F(CaseWidgetsTest, APackNamesOneBuilderTeamInTheSingularAndMoreWithTheirNumber) {
    auto layout = Platform::Assets::BuiltinResources::Load<Platform::Assets::ObjectTemplate>(
        "Brovan/UI/Widgets/ShopPackBuildersDataWidget");
    ASSERT_TRUE(layout);
    Platform::Engine::SceneObject* made = layout->Instantiate(world, UITree::Find(world, "Canvas/Pack"), registry);
    ASSERT_NE(made, nullptr);
    auto* widget = made->GetComponent<ShopPackBuildersDataWidget>();
    ASSERT_NE(widget, nullptr);
    // The singular covers 0 as well as 1; the number appears in the text as such only from 2 on.
    const struct {
        int teams;
        const char* shown;
    } cases[] = {{0, "1 builder team"}, {1, "1 builder team"}, {2, "2 builder teams"}, {12, "12 builder teams"}};
    for (const auto& c : cases) {
        widget->SetData(c.teams);
        // The path takes the name from the made object, so the test does not depend on what the
        // instance is called.
        EXPECT_EQ(UITree::TextOf(world, "Canvas/Pack/" + made->name() + "/teamsLabel"), c.shown) << c.teams;
    }
}

// The full slider shows investigated clues over all clues, and the minimum slider follows it but
// stops at the trial's minimum share. With 3 of 4 clues and a minimum of 0.5, full is 0.75 and
// minimum stays at 0.5.
TEST_F(CaseWidgetsTest, TheProgressBarFillsItsMinimumPartUpToTheTrialMinimum) {
    auto& bar = Get<CaseProgressBarWidget>("Canvas/Bar");
    const struct {
        int investigated;
        float full, minimum;
    } cases[] = {{0, 0.0f, 0.0f}, {1, 0.25f, 0.25f}, {2, 0.5f, 0.5f}, {3, 0.75f, 0.5f}, {4, 1.0f, 0.5f}};
    for (const auto& c : cases) {
        TrialCase trialCase(4, c.investigated, 3, 0.5f);
        bar.SetData(trialCase);
        // The hammer marks the minimum itself, so it stands at 0.5 even with nothing investigated.
        EXPECT_FLOAT_EQ(Value("Canvas/Bar/hammer"), 0.5f);
        // No frame runs between SetData and these reads, so the values must be set directly and
        // not tweened.
        EXPECT_FLOAT_EQ(Value("Canvas/Bar/full"), c.full) << c.investigated << " of 4, at once";
        EXPECT_FLOAT_EQ(Value("Canvas/Bar/min"), c.minimum) << c.investigated << " of 4, at once";
    }
    // Starts again from 1 of 4, so that two more clues move the bar from 0.25 to 0.75.
    TrialCase trialCase(4, 1, 3, 0.5f);
    bar.SetData(trialCase);
    trialCase.Clue(1)->Investigate();
    trialCase.Clue(2)->Investigate();
    // Unlike SetData, this refresh is animated: after one frame the bar is still short of 0.75,
    // and 12 frames later it has arrived.
    bar.Refresh(true);
    world.Run(1);
    EXPECT_LT(Value("Canvas/Bar/full"), 0.75f) << "on its way";
    world.Run(Frames(0.2f));
    EXPECT_FLOAT_EQ(Value("Canvas/Bar/full"), 0.75f);
    EXPECT_FLOAT_EQ(Value("Canvas/Bar/min"), 0.5f);
}

TEST_F(CaseWidgetsTest, TheBackgroundIsASquareOfTheScreensLongerSide) {
    // Cameras are made by the scenes' code, not their data.
    auto& camera = world.CreateObject("Camera").AddComponent<Platform::Engine::Camera>();
    auto& background = Get<BrovanUIBackgroundCameraAdapter>("Canvas/Background");
    background.camera = Platform::Engine::Ref<Platform::Engine::Camera>(&camera);
    // Portrait, landscape and square screens: the longer side is the height, then the width, then
    // either. Both sides of the rect must take it, whatever size the previous case left.
    const struct {
        int width, height;
        float side;
    } cases[] = {{1080, 1920, 1920.0f}, {2048, 1536, 2048.0f}, {1000, 1000, 1000.0f}};
    for (const auto& c : cases) {
        camera.pixelWidth = c.width;
        camera.pixelHeight = c.height;
        background.AdjustBackgroundToCamera();
        const glm::vec2 size = Get<Platform::UI::RectTransform>("Canvas/Background").sizeDelta();
        EXPECT_FLOAT_EQ(size.x, c.side);
        EXPECT_FLOAT_EQ(size.y, c.side);
    }
}

// Follows one grid through two turns: the first fill, refused and accepted taps, the clearing, and
// a refill from another case. The steps build on each other, since each tap depends on the
// selection left by the one before.
TEST_F(CaseWidgetsTest, TheClueGridSelectsATappedClueShowsItsEvidenceAndDespawnsItsButtons) {
    auto& grid = Get<TrialCaseElementsGridWidget>("Canvas/Grid");
    grid.Initialize();
    TrialCase trialCase(3, 3);
    // Clue 2 gets clue 0 as its evidence, which is why the evidence tab later shows icon_c0. Clue
    // 1 is marked as used by the lawyer, so its button must refuse taps.
    trialCase.Clue(2)->SetEvidence(trialCase.Clue(0));
    trialCase.Clue(1)->SetUsedByLawyer(true);
    grid.SetData({trialCase.Clue(0), trialCase.Clue(1), trialCase.Clue(2)}, "TRIAL");
    world.Run(1);
    using Platform::Localization::Localization;
    // Buttons are named after the clue's id and not its position, so ClueButton_c0 exists and
    // ClueButton_0 does not.
    const std::string grid_ = "Canvas/Grid/container/";
    // With nothing selected, the description holds the localized prompt and the evidence tab is
    // hidden.
    EXPECT_EQ(UITree::TextOf(world, "Canvas/Grid/caseElementDescription"),
              Localization::GetText("UI_SELECT_ELEMENT_DESC", "UI"));
    EXPECT_FALSE(UITree::IsShown(world, "Canvas/Grid/evidenceTab"));
    EXPECT_EQ(grid.SelectedCaseElement(), nullptr);
    EXPECT_EQ(UITree::SpriteOf(world, grid_ + "ClueButton_0/icon"), "") << "no such button";
    EXPECT_EQ(UITree::SpriteOf(world, grid_ + "ClueButton_c0/icon"), "icon_c0");
    // The small evidence mark belongs to the button and shows without a selection, whereas the
    // evidence tab waits for a selected clue that has evidence.
    EXPECT_FALSE(UITree::IsShown(world, grid_ + "ClueButton_c0/associatedEvidence"));
    EXPECT_TRUE(UITree::IsShown(world, grid_ + "ClueButton_c2/associatedEvidence")) << "its evidence is investigated";

    // A tapped clue is selected, and a selected one cannot be tapped again: the tap reads it so afterwards.
    EXPECT_EQ(UITree::Tap(world, grid_ + "ClueButton_c1"), UITree::TapResult::NotInteractable) << "used by the lawyer";
    // The refused tap must leave the selection empty, not merely return a different result.
    EXPECT_EQ(grid.SelectedCaseElement(), nullptr);
    UITree::Tap(world, grid_ + "ClueButton_c0");
    EXPECT_EQ(grid.SelectedCaseElement(), trialCase.Clue(0));
    EXPECT_EQ(UITree::TextOf(world, "Canvas/Grid/caseElementDescription"), trialCase.Clue(0)->Description());
    EXPECT_FALSE(UITree::IsShown(world, "Canvas/Grid/evidenceTab")) << "c0 has no evidence";
    EXPECT_EQ(UITree::Tap(world, grid_ + "ClueButton_c0"), UITree::TapResult::NotInteractable) << "already selected";
    // Selecting c2 also releases c0, which the tap on c0 further down relies on.
    UITree::Tap(world, grid_ + "ClueButton_c2");
    EXPECT_EQ(grid.SelectedCaseElement(), trialCase.Clue(2));
    EXPECT_TRUE(UITree::IsShown(world, "Canvas/Grid/evidenceTab"));
    EXPECT_EQ(UITree::SpriteOf(world, "Canvas/Grid/evidenceTab/evidenceIcon"), "icon_c0");
    UITree::Tap(world, grid_ + "ClueButton_c0");
    EXPECT_EQ(grid.SelectedCaseElement(), trialCase.Clue(0)) << "deselected, so it could be tapped again";
    // Five taps were made but only three are reported: the ones on the lawyer's clue and on the
    // already selected clue never reached the listener.
    EXPECT_EQ(events.clicked, (std::vector<std::string>{"c0", "c2", "c0"}));

    // Clearing the grid drops the selection and the widget list as well as hiding the buttons, so
    // nothing from the first case carries over into the next.
    grid.DespawnWidgets();
    world.Run(1);
    EXPECT_EQ(grid.SelectedCaseElement(), nullptr);
    EXPECT_TRUE(grid.Widgets().empty());
    EXPECT_FALSE(UITree::IsShown(world, grid_ + "ClueButton_c0"));
    // A second turn takes the pooled buttons again, by its own clues' names.
    TrialCase other(2, 2);
    // Only clue 1 of the new case is shown. Its namesake was blocked in the first case, so this
    // tap fails if a reused button keeps its old state.
    grid.SetData({other.Clue(1)}, "TRIAL");
    world.Run(1);
    UITree::Tap(world, grid_ + "ClueButton_c1");
    EXPECT_EQ(grid.SelectedCaseElement(), other.Clue(1)) << "usable in this case";
    EXPECT_EQ(grid.Widgets().size(), 1u);
    grid.Dispose();
}

// Takes the header through a whole cycle of hidden, fading in, shown and hidden again, and checks
// its texts and bars while it is shown.
TEST_F(CaseWidgetsTest, TheTrialHeaderFadesInAndOutAndShowsTheTurnAndTheVerdict) {
    auto& header = Get<TrialProgressHeader>("Canvas/Header");
    EXPECT_FALSE(header.IsVisible());
    // Hiding a hidden header must cost no time: the returned sequence is either inactive or has no
    // duration.
    EXPECT_FALSE(header.Hide().IsActive() && header.Hide().Duration() > 0.0f) << "hidden already";
    header.Show();
    // After 6 frames the fade must be under way, with alpha strictly between 0 and 1; the 9 frames
    // below bring the total to 15, by which time it must be complete.
    world.Run(Frames(0.1f));
    EXPECT_TRUE(header.IsVisible());
    EXPECT_GT(Get<Platform::UI::CanvasGroup>("Canvas/Header").alpha, 0.0f);
    EXPECT_LT(Get<Platform::UI::CanvasGroup>("Canvas/Header").alpha, 1.0f) << "fading in";
    world.Run(Frames(0.15f));
    EXPECT_FLOAT_EQ(Get<Platform::UI::CanvasGroup>("Canvas/Header").alpha, 1.0f);
    // A second Show has nothing to fade, so a caller that appends it to its own sequence is not
    // held up.
    EXPECT_EQ(header.Show().Duration(), 0.0f) << "shown already";
    // One call sets both the text and the bar: step 2 of 5 reads "2/5" and fills 2 / 5 = 0.4.
    header.SetSteps(2, 5);
    EXPECT_EQ(UITree::TextOf(world, "Canvas/Header/steps"), "2/5");
    EXPECT_FLOAT_EQ(Value("Canvas/Header/fill"), 0.4f);
    EXPECT_FLOAT_EQ(header.SetProgress(0.75f), 2.0f);
    // Read without running a frame, so the slider must jump to the new value; the same holds for
    // the reset below.
    EXPECT_FLOAT_EQ(Value("Canvas/Header/progress"), 0.75f) << "at once";
    header.ResetProgress(0.5f);
    EXPECT_FLOAT_EQ(Value("Canvas/Header/progress"), 0.5f);
    header.Hide();
    // The header counts as visible until its fade out ends, so the 15 frames have to pass before
    // the check.
    world.Run(Frames(0.25f));
    EXPECT_FALSE(header.IsVisible());
}

} // namespace
