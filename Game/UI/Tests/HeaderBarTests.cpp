/*
 * Tests the header bar on a small scene of its own, written as JSON and built into a real world.
 * Fake services supply the numbers, and the bar is injected with them, initialised and later
 * disposed by the fixture. The tests then show and hide the bar, change a fake's fields, refresh
 * or show again, and read positions, active flags and label texts back from the scene. The fakes
 * belong to the fixture and the bar holds pointers to them, so a changed field is picked up at the
 * bar's next read.
 */
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/Season/DefaultSeasonUIAdapter.h"
#include "Game/Tutorial/TutorialSettings.h"
#include "Game/UI/BrovanHeader.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/IBrovanMenuStack.h"
#include "Game/UI/Tests/GameMenusFixture.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Flags/Runtime/Primary/FlagsProviderService.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "packages/currency/Runtime/Primary/ICurrencyCapacityService.h"
#include "Platform/Engine/Screen.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::UI;
using Platform::Engine::SceneObject;
using Tamsel::Brovan::Builders::BuilderController;

// One number answers all three questions. The default of 4000 is twice the fixture's starting
// money.
struct Capacity : Tamsel::Currency::ICurrencyCapacityService {
    double CurrencyCapacity() const override { return capacity; }
    double NextCurrencyCapacity() const override { return capacity; }
    double GetVaultCapacity(std::int32_t) const override { return capacity; }
    double capacity = 4000.0;
};

struct Prestige : Tamsel::Brovan::Prestige::IPrestigeService {
    std::int32_t CurrentPrestige() const override { return prestige; }
    void Initialize() override {}
    void RefreshPrestige() override {}
    void AddStar() override {}
    std::string BonusName() const override { return "prestige"; }
    // Five digits, so that the label has to show a thousands separator: "12,345".
    std::int32_t prestige = 12345;
};

// Only the counts are read.
struct Teams : Tamsel::Brovan::Builders::IBuildersService {
    int MaxBuilders() const override { return 4; }
    // Makes a list of that many null pointers. Its size is right, but no element may be
    // dereferenced.
    std::vector<BuilderController*> Builders() const override { return std::vector<BuilderController*>(all); }
    std::vector<BuilderController*> IdleBuilders() const override { return std::vector<BuilderController*>(idle); }
    BuilderController* AnyIdle() const override { return nullptr; }
    bool ThereIsAnyIdle() const override { return idle > 0; }
    std::vector<BuilderController*> BusyBuilders() const override { return {}; }
    bool HasMaxBuilders() const override { return false; }
    void Initialize() override {}
    void StartService() override {}
    BuilderController* CreateBuilder(const std::string&) override { return nullptr; }
    bool PutToWork(BuilderController*, Tamsel::Zones::ZoneController&) override { return false; }
    bool ReleaseFromZone(const Tamsel::Zones::ZoneController&) override { return false; }
    // Compares with the idle count only: with 2 idle, a request for 2 is met and one for 3 is not.
    bool AreEnoughBuildersIdle(int amount) const override { return idle >= amount; }
    void Dispose() override {}
    // Two idle out of three is what the builders tab shows as "2/3".
    int idle = 2;
    int all = 3;
};

// Starts out of season. Points and icon are answered all the same, so a hidden season tab is due
// to the active flag and not to lacking data.
struct Season : Tamsel::Brovan::Game::Season::DefaultSeasonUIAdapter {
    bool IsSeasonActive() const override { return active; }
    int GetCurrentSeasonPoints() const override { return 2500; }
    std::string GetSeasonProcedureTypeIcon() const override { return "icon_procedure_traffic"; }
    bool active = false;
};

// Only the empty flag matters to these tests; the list of open menus stays empty even when the
// flag says a menu is open.
struct Stack : IBrovanMenuStack {
    bool IsMenuStackEmpty() const override { return empty; }
    void NotifyTopMenuImproveLevelUp() override {}
    std::vector<IBrovanMenu*> OpenMenus() const override { return {}; }
    bool empty = true;
};

// Each tab its own place along the bar.
std::string Tab(const std::string& name, const std::string& extra, const std::string& children = "") {
    // Kept between calls, so the position moves on with each tab, and also from one scene to the
    // next.
    static int x = -450;
    // Steps by 150, the width of a tab, and wraps from 450 to -450. That gives seven places, so
    // the six tabs of a scene never overlap: the first scene takes -300 to 450, and the next one
    // starts at -450.
    x = x >= 450 ? -450 : x + 150;
    // The extra text lands inside the HeaderTabWidget object and the children text after the Label
    // child, so both have to begin with a comma or be empty.
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(x) + R"(, 0], "sizeDelta": [150, 80]},
        {"type": "Image"}, {"type": "HeaderTabWidget", "label": "./Label")" +
           extra +
           R"(}], "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]})" +
           children + "]}";
}

// Builds the whole scene as text. Money, gems and builders get a button; prestige, tokens and
// season points have none, and the test that taps the tabs depends on this.
std::string HeaderScene() {
    // The "." refers to the tab's own object, which is why the button component has to be added to
    // that same object below.
    const std::string button = R"(, "button": ".")";
    const std::string withButton = R"(, {"type": "ButtonBase"})";
    std::string money = Tab(
        "MoneyTab", button + R"(, "capacitySlider": "./Fill")",
        R"(, {"name": "Fill", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}, {"type": "Slider"}]})");
    // Puts the button component just before the tab widget by searching for the widget's text. The
    // search string must match what Tab writes, spaces included: if it is not found, insert throws
    // std::out_of_range.
    money.insert(money.find(R"(, {"type": "HeaderTabWidget")"), withButton);
    std::string gems = Tab("GemsTab", button);
    gems.insert(gems.find(R"(, {"type": "HeaderTabWidget")"), withButton);
    std::string builders = Tab("BuildersTab", button);
    builders.insert(builders.find(R"(, {"type": "HeaderTabWidget")"), withButton);
    // Carries an icon child besides its label, as the season's sprite is checked there.
    const std::string season = Tab(
        "SeasonPointsTab", R"(, "icon": "./Icon")",
        R"(, {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]})");
    // The y of -60 is the resting place that the slide test measures from. A visibleTime of 1 is
    // what the notice test waits out with its 120 frames.
    return R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}],
   "children": [{"name": "Header", "components": [
       {"type": "RectTransform", "anchoredPosition": [0, -60], "sizeDelta": [1080, 120]},
       {"type": "Canvas", "overrideSorting": true, "sortingOrder": 99}, {"type": "CanvasGroup"},
       {"type": "BrovanHeader", "_canvasGroup": ".", "_canvas": ".", "_moneyTab": "./MoneyTab",
        "_prestigeTab": "./PrestigeTab", "_buildersTab": "./BuildersTab", "_gemsTab": "./GemsTab",
        "_tokensTab": "./TokensTab", "_seasonPointsTab": "./SeasonPointsTab", "_moneyChangedTab": "./MoneyChanged"}],
     "children": [)" +
           money + ", " + Tab("PrestigeTab", "") + ", " + builders + ", " + gems + ", " + Tab("TokensTab", "") + ", " +
           season + R"(,
       {"name": "MoneyChanged", "components": [{"type": "RectTransform", "anchoredPosition": [0, -150]},
          {"type": "CanvasGroup"}, {"type": "MoneyChangedTabWidget", "canvasGroup": ".", "amountLabel": "./Amount",
           "conceptLabel": "./Concept", "visibleTime": 1}],
        "children": [{"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                     {"name": "Concept", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]})";
}

// Holds everything the bar needs for one test; gtest builds a new one for each, so changed fakes
// don't leak into the next test.
class HeaderBarTest : public ::testing::Test {
protected:
    // The order matters: component types are registered before the scene text is read, the scene
    // is built before it is woken, and bindings are made before the objects are injected. The bar
    // gets its own services last, just before Initialize.
    HeaderBarTest() {
        // Screen is reached through static calls, so it is reset before a new scene is made.
        Platform::Engine::Screen::Reset();
        Platform::SceneData::RegisterEngineComponents(registry);
        Tamsel::Core::UI::RegisterUIFrameworkComponents(registry);
        RegisterGameUIComponents(registry);
        auto read = Platform::SceneData::SceneDataReader::Read(HeaderScene(), "Header.json", registry);
        EXPECT_TRUE(read.scene) << read.error;
        // Leaves header null when the scene can't be read. A constructor can't use ASSERT, so the
        // tests check the pointer themselves before they go on.
        if (!read.scene) return;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
        container.Bind<Tamsel::Brovan::Currency::ICurrencyService>().FromInstance(currencies);
        container.Bind<Tamsel::Currency::ICurrencyCapacityService>().FromInstance(capacity);
        container.Bind<IShopMenuController>().FromInstance(shop);
        for (SceneObject* root : world.activeScene().GetRootGameObjects())
            Platform::DI::SceneInjection::InjectGameObject(container, *root);
        header = Find("Canvas/Header")->GetComponent<BrovanHeader>();
        // The services are matched by position, so this list has to keep the order the bar
        // declares.
        header->InjectServices({&currencies, &stack, &flags, &tutorialSettings, &builders, &prestige, &season, &shop});
        header->Initialize();
    }
    ~HeaderBarTest() override {
        // Runs before any member is destroyed, so the bar can still reach its services and its
        // scene while it cleans up. It is skipped if the scene was never built.
        if (header) header->Dispose();
    }

    // Finds inactive objects too, which the tests need in order to look at the bar while it is
    // hidden.
    SceneObject* Find(std::string_view path) { return Platform::UI::UITree::Find(world, path, true); }
    // Hides the free function of the same name inside the fixture: here Tab("GemsTab") looks up a
    // widget and makes no scene text.
    HeaderTabWidget& Tab(std::string_view name) {
        return *Find("Canvas/Header/" + std::string(name))->GetComponent<HeaderTabWidget>();
    }
    float Y() { return Find("Canvas/Header")->GetComponent<Platform::UI::RectTransform>()->anchoredPosition().y; }
    bool Active() { return Find("Canvas/Header")->activeSelf(); }
    // The fifth flag is the tokens tab and the sixth the season tab; the season tab also needs a
    // season to be running.
    void ShowAll() { header->Show(true, true, true, true, true, true); }
    // 20 frames are enough for a full slide; tests pass a smaller number to stop in the middle of
    // one.
    void Play(int frames = 20) { world.Run(frames); }

    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Platform::DI::DiContainer container;
    // Declared before currencies, which is constructed from it.
    Tamsel::Brovan::Currency::Testing::Money money{2000.0};
    Testing::GemsCurrencies currencies{money};
    Capacity capacity;
    Testing::RecordingShop shop;
    Stack stack;
    Tamsel::Brovan::Flags::FlagsProviderService flags;
    Tamsel::Brovan::Game::Tutorial::TutorialSettings tutorialSettings;
    Teams builders;
    Prestige prestige;
    Season season;
    // Points at a component of the scene, so the fixture disposes it but never deletes it.
    BrovanHeader* header = nullptr;
};

TEST_F(HeaderBarTest, SlidesInAndOutTheLastRequestWinning) {
    ASSERT_TRUE(header);
    EXPECT_FALSE(Active()) << "hidden after initialisation";
    const float rest = -60.0f;
    // Up is positive: from -60, a slide of 200 ends at 140.
    const float out = rest + BrovanHeader::OUT_POS_Y;

    // One action, the frames to run after it, and the state expected once they have run.
    struct Step {
        const char* what;
        std::function<void()> act;
        int frames;
        bool active;
        float y;
    };
    // The steps form one story and can't be reordered, as each starts from where the last one left
    // the bar. A hide moves it 200 up from its current place, so the y goes -60, 140, 340 and back
    // to -60.
    const std::vector<Step> steps = {
        {"the first show slides in", [&] { ShowAll(); }, 20, true, rest},
        {"a hide slides up 200", [&] { header->Hide(); }, 20, false, out},
        {"hidden again: 200 further up", [&] { header->Hide(); }, 20, false, out + BrovanHeader::OUT_POS_Y},
        {"the next show slides back from there", [&] { ShowAll(); }, 20, true, rest},
        {"blocked: a show changes nothing",
         [&] {
             header->SetBlockShow(true);
             // A blocked show still returns a sequence, but one of no length, so a caller that
             // chains on it is not held up.
             Platform::Tween::Sequence shown = header->Show(true, true, true, true, true, true);
             EXPECT_FLOAT_EQ(shown.Duration(), 0.0f);
         },
         20, true, rest},
        {"blocked: a hide still works", [&] { header->Hide(); }, 20, false, out},
        {"blocked: the bar stays hidden", [&] { ShowAll(); }, 20, false, out},
        {"unblocked, a show during a hide slides from where the bar is",
         [&] {
             // Brings the bar back to rest first, because the blocked steps before this one left
             // it hidden.
             header->SetBlockShow(false);
             ShowAll();
             Play();
             header->Hide();
             // Stops after 4 of the 20 frames. The two checks below make sure that the bar is
             // between -60 and 140 before the new show takes over from the hide.
             Play(4);
             EXPECT_GT(Y(), rest);
             EXPECT_LT(Y(), out);
             ShowAll();
         },
         20, true, rest},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        Play(step.frames);
        EXPECT_EQ(Active(), step.active);
        EXPECT_FLOAT_EQ(Y(), step.y);
    }
}

TEST_F(HeaderBarTest, ShowsTheAskedTabsAndTheSeasonTabOnlyInASeason) {
    ASSERT_TRUE(header);
    header->Show(true, false, true, false, true, true);
    Play();
    // Reads the tab object's own flag, so the answer doesn't depend on whether the bar above it is
    // active.
    const auto active = [&](std::string_view name) { return Tab(name).gameObject().activeSelf(); };
    EXPECT_TRUE(active("MoneyTab"));
    EXPECT_FALSE(active("PrestigeTab"));
    EXPECT_TRUE(active("BuildersTab"));
    EXPECT_FALSE(active("GemsTab"));
    EXPECT_TRUE(active("TokensTab"));
    EXPECT_FALSE(active("SeasonPointsTab")) << "no season, whatever is asked";
    EXPECT_FALSE(header->ShouldSpecialCasesBeVisible());

    // Changing the fake alone moves nothing; the season is taken into account by the next Show.
    season.active = true;
    header->Show(true, true, true, true, false, true);
    Play();
    EXPECT_TRUE(active("SeasonPointsTab"));
    EXPECT_TRUE(active("PrestigeTab"));
    EXPECT_FALSE(active("TokensTab"));
    EXPECT_EQ(Tab("SeasonPointsTab").Text(), "2,500");
    EXPECT_EQ(Tab("SeasonPointsTab").icon.Get()->sprite, "icon_procedure_traffic");
    // The season is still running here, so it is the last flag alone that takes the tab away.
    header->Show(true, true, true, true, false, false);
    Play();
    EXPECT_FALSE(active("SeasonPointsTab"));
}

TEST_F(HeaderBarTest, TabsReadTheServicesInTheirFormats) {
    ASSERT_TRUE(header);
    currencies.gems.amount = 1234567;
    // 123,456,789 is shown as 123.457M, rounded to three decimals. The capacity on the next line
    // is exactly double, which puts the slider at 0.5.
    money.amount = 123456789.0;
    capacity.capacity = 246913578.0;
    // The bar has not been shown yet: Refresh fills the labels of a hidden bar as well.
    header->Refresh();
    EXPECT_EQ(Tab("BuildersTab").Text(), "2/3");
    EXPECT_EQ(Tab("PrestigeTab").Text(), "12,345");
    EXPECT_EQ(Tab("GemsTab").Text(), "1,234,567");
    EXPECT_EQ(Tab("MoneyTab").Text(), "123.457M");
    EXPECT_FLOAT_EQ(Tab("MoneyTab").capacitySlider.Get()->normalizedValue(), 0.5f);
    EXPECT_EQ(Tab("SeasonPointsTab").Text(), "") << "no season: its tab keeps its text";
    builders.idle = 0;
    // Refreshes after the idle count has dropped to 0, which turns "2/3" into "0/3".
    header->RefreshBuilders();
    EXPECT_EQ(Tab("BuildersTab").Text(), "0/3");
}

TEST_F(HeaderBarTest, ItsTabsOpenTheShopOnTheirSections) {
    ASSERT_TRUE(header);
    ShowAll();
    Play();
    // Four taps but three shop calls: the prestige tab has no button. The order of the taps gives
    // the order COINS, FAMILY, BUILDERS below.
    for (const std::string tab : {"GemsTab", "MoneyTab", "BuildersTab", "PrestigeTab"})
        Platform::UI::UITree::Tap(world, "Canvas/Header/" + tab);
    EXPECT_EQ(shop.shown,
              (std::vector<eFocusTarget>{eFocusTarget::COINS, eFocusTarget::FAMILY, eFocusTarget::BUILDERS}));
}

TEST_F(HeaderBarTest, TheMoneyNoticeShowsOnlyWithNoMenuOpen) {
    ASSERT_TRUE(header);
    SceneObject& notice = *Find("Canvas/Header/MoneyChanged");
    // Stands for an open menu; the same request is made again once the flag is back to true.
    stack.empty = false;
    header->ShowMoneyChangedTab(-250.0, "Salaries");
    Play();
    EXPECT_FALSE(notice.activeSelf()) << "a menu is open";
    stack.empty = true;
    header->ShowMoneyChangedTab(-250.0, "Salaries");
    // Only 5 frames, to catch the notice within its visible time.
    Play(5);
    EXPECT_TRUE(notice.activeSelf());
    // The amount keeps its sign and is written without decimals.
    EXPECT_EQ(Find("Canvas/Header/MoneyChanged/Amount")->GetComponent<Platform::UI::Text>()->text, "-250");
    EXPECT_EQ(Find("Canvas/Header/MoneyChanged/Concept")->GetComponent<Platform::UI::Text>()->text, "Salaries");
    Play(120);
    EXPECT_FALSE(notice.activeSelf()) << "gone after its visible time";
    header->ShowMoneyChangedTab(0.0, "Nothing");
    Play(5);
    EXPECT_FALSE(notice.activeSelf()) << "nothing for 0";
}

TEST_F(HeaderBarTest, GlobalFlagsAndTheSortingOrder) {
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->GetGlobalFlag("GEMS_VISIBLE"));
    header->ForceGemsShow();
    EXPECT_TRUE(header->GetGlobalFlag("GEMS_VISIBLE"));
    // The next line asks for a flag that was never set, so a true answer can only come from this
    // setting.
    tutorialSettings.DisableInEditor = true;
    EXPECT_TRUE(header->GetGlobalFlag("ANY")) << "tutorials off: every global flag is set";

    auto* canvas = Find("Canvas/Header")->GetComponent<Platform::UI::Canvas>();
    // Raises the canvas from the scene's 99 to 121, which the bar then reports as being over a
    // menu. The reset below must undo both the order and that answer.
    header->ChangeSortingOrder(121);
    EXPECT_EQ(canvas->sortingOrder, 121);
    EXPECT_TRUE(header->IsOverMenu());
    header->ResetSortingLayer();
    EXPECT_EQ(canvas->sortingOrder, BrovanHeader::DEFAULT_ORDER_IN_LAYER);
    EXPECT_FALSE(header->IsOverMenu());
}

} // namespace
