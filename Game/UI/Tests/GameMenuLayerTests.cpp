/*
 * Drives the menu layer of the UI system through pushes, pops, taps and the back key, and checks
 * what the player and the game's services would notice. After each action the transitions are
 * played out, so that the checks see a settled state. The effects on services are read from the
 * fixture's recording members, such as `camera`, `saver` and `sounds`, which gather calls from the
 * fixture's construction onwards. Counts and lists in a test therefore include what start-up did.
 */
#include "Game/UI/Popups/BinaryChoicePopupController.h"
#include "Game/UI/Tests/GameMenusFixture.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Localization/Localization.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::UI;
using namespace Tamsel::Brovan::Game::UI::Testing;
using Counters = DefaultBrovanHeader::Counters;
using Names = std::vector<std::string>;

class GameMenuLayerTest : public GameMenusFixture {
protected:
    // Goes straight to the UI system with the menu component, without a controller; the
    // controller's path has its own test below.
    void Push(std::string_view name) {
        ui->ShowMenu(Menu(name));
        Play();
    }
    void Pop(std::string_view name) {
        ui->HideMenu(Menu(name));
        Play();
    }
    Tamsel::Core::UI::Menu& Main() { return *ui->MainMenu(); }
    // The scene has no header bar: the UI system keeps its own.
    DefaultBrovanHeader& Header() { return dynamic_cast<DefaultBrovanHeader&>(ui->Header()); }
};

TEST_F(GameMenuLayerTest, TheHeaderTheCameraAndTheMainMenuFollowThePushesAndPops) {
    // The first flag follows `_showHeaderMoney` and the fifth `_showHeaderTokens` in the fixture's
    // scene. Research turns money off and does not ask for tokens, so both are false; Shop asks
    // for tokens and has all six. The idle set, used with no menu open, lacks just the tokens.
    const Counters shop{true, true, true, true, true, true};
    const Counters research{false, true, true, true, false, true};
    const Counters idle{true, true, true, true, false, true};
    struct Step {
        const char* what;
        std::function<void()> act;
        Names stack;
        bool headerVisible;
        Counters tabs;
        bool cameraHidden;
        bool mainVisible;
    };
    // The steps build on each other, so their order matters: each starts from the stack the
    // previous one left. Bare sets neither `_showHeader` nor `_hideCamera`: the header goes
    // invisible but keeps Research's tabs, and the camera stays hidden because of the menus below.
    const Step steps[] = {
        {"open the shop from the HUD", [&] { Push("Shop"); }, {"Shop"}, true, shop, true, false},
        {"research over it", [&] { Push("Research"); }, {"Shop", "Research"}, true, research, true, false},
        {"a header-less menu on top",
         [&] { Push("Bare"); },
         {"Shop", "Research", "Bare"},
         false,
         research,
         true,
         false},
        {"its pop shows the lower tabs", [&] { Pop("Bare"); }, {"Shop", "Research"}, true, research, true, false},
        {"research pops: the camera stays hidden", [&] { Pop("Research"); }, {"Shop"}, true, shop, true, false},
        {"the last pop: default tabs and the HUD", [&] { Pop("Shop"); }, {}, true, idle, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Stack(), step.stack);
        EXPECT_EQ(Header().IsVisible(), step.headerVisible);
        EXPECT_EQ(Header().Shown(), step.tabs);
        EXPECT_EQ(camera.cameraHidden, step.cameraHidden);
        EXPECT_EQ(Main().IsVisible(), step.mainVisible);
    }
    // Shop and Research both ask for a hidden camera, yet one hide and one show are expected: the
    // service is called when the overall state changes, not for each menu.
    EXPECT_EQ(camera.hides, 1);
    EXPECT_EQ(camera.shows, 1);
    EXPECT_TRUE(Main().HasFocus());
    // The HUD saved once at start-up and once on its return, never forcing the server.
    EXPECT_EQ(saver.saves, (std::vector<bool>{false, false}));
    // Both lists are compared in order, so the closes must come top menu first, the reverse of the
    // opens.
    EXPECT_EQ(events.heard,
              (Names{"open Shop", "open Research", "open Bare", "close Bare", "close Research", "close Shop"}));
    EXPECT_EQ(sounds.played, (Names{"popup_appear", "popup_appear", "popup_appear", "popup_disappear",
                                    "popup_disappear", "popup_disappear"}));
}

TEST_F(GameMenuLayerTest, TheHeaderDrawsJustAboveTheMenuThatShowsIt) {
    Push("Shop");
    EXPECT_EQ(Header().SortingOrder(), Menu("Shop").SortingOrder() + 1);
    Push("Research");
    EXPECT_EQ(Header().SortingOrder(), Menu("Research").SortingOrder() + 1);
    // Two pushes have happened, so at least two hides are expected. The exact number is left open.
    EXPECT_GT(Header().MoneyChangedTabHides(), 1);
}

TEST_F(GameMenuLayerTest, AMenuClosedByItsButtonReturnsToTheHud) {
    Push("Shop");
    // The close button is a direct child of the fixture's game menus, unlike the popups, whose
    // buttons sit under Content.
    Tap(MenuPath("Shop") + "/Close");
    Play();
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(Main().IsVisible());
}

TEST_F(GameMenuLayerTest, ARefusedPushStillRunsTheControllersHooks) {
    FixtureController controller;
    // The controller is made by hand, so it gets its menu and the UI system here, before its first
    // ShowMenu.
    controller.InjectDependencies(&Menu("Bare"), ui);
    controller.ShowMenu();
    Play();
    // Bare is already on the stack at this second call. The single HideMenu below empties the
    // stack, which shows that the call added no second entry, and it also ends the event
    // subscription although the show hooks ran twice.
    controller.ShowMenu();
    Play();
    EXPECT_EQ(controller.hooks, (Names{"PreShow", "PostShow", "PreShow", "PostShow"}));
    EXPECT_TRUE(controller.IsSubscribedToEvents());
    controller.HideMenu();
    Play();
    EXPECT_EQ(controller.hooks.back(), "PostHide");
    EXPECT_FALSE(controller.IsSubscribedToEvents());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(GameMenuLayerTest, TheBackKeyOnAnEmptyStackOffersToQuitUnlessSomethingIsUnderWay) {
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    // Each state is switched on alone and off again before the next. One left on would block the
    // later presses too and hide which state was responsible.
    const Case busy[] = {
        {"a tutorial", [&](bool on) { tutorials.running = on; }},
        {"a trial launched", [&](bool on) { trials.IsTrialLaunched = on; }},
        {"a trial running", [&](bool on) { trials.IsTrialRunning = on; }},
        {"a dialog", [&](bool on) { dialogs.visible = on; }},
    };
    for (const Case& c : busy) {
        SCOPED_TRACE(c.what);
        c.set(true);
        Platform::UI::UITree::PressBack(world);
        Play();
        EXPECT_TRUE(Stack().empty());
        c.set(false);
    }
    Platform::UI::UITree::PressBack(world);
    Play();
    // An ASSERT, because the lines below read and tap parts of this popup and make no sense
    // without it.
    ASSERT_EQ(Stack(), Names{"BinaryChoicePopup"});
    using Platform::Localization::Localization;
    const std::string popup = MenuPath("BinaryChoicePopup") + "/Content/";
    EXPECT_EQ(Platform::UI::UITree::TextOf(world, popup + "Title"), Localization::GetText("UI_QUIT_TITLE", "UI"));
    EXPECT_EQ(Platform::UI::UITree::TextOf(world, popup + "Message"), Localization::GetText("UI_QUIT_DESC", "UI"));
    EXPECT_EQ(Platform::UI::UITree::TextOf(world, popup + "RejectLabel"), Localization::GetText("UI_NO", "UI"));
    EXPECT_EQ(Platform::UI::UITree::TextOf(world, popup + "ConfirmLabel"), Localization::GetText("UI_YES", "UI"));
    EXPECT_EQ(Platform::UI::UITree::SpriteOf(world, popup + "Icon"), "icon_quit");

    const auto& application = Platform::Engine::ApplicationEvents::Of(world);
    // Earlier saves are skipped by counting from here. With one save from start-up, `savesBefore`
    // is 1, the size must reach 3, and entry 1 is the quit's save.
    const std::size_t savesBefore = saver.saves.size();
    Tap(popup + "Confirm");
    // Confirming does not quit at once: the flag is still off right after the tap and turns on
    // while the transitions play.
    EXPECT_FALSE(application.isQuitting());
    Play();
    ASSERT_EQ(saver.saves.size(), savesBefore + 2); // the quit's save, then the HUD's own on its return
    EXPECT_FALSE(saver.saves[savesBefore]);
    EXPECT_TRUE(application.isQuitting());
}

TEST_F(GameMenuLayerTest, RejectingTheQuitOnlyHidesThePopup) {
    Platform::UI::UITree::PressBack(world);
    Play();
    Tap(MenuPath("BinaryChoicePopup") + "/Content/Reject");
    Play();
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Platform::Engine::ApplicationEvents::Of(world).isQuitting());
}

TEST_F(GameMenuLayerTest, TheGameNotchRulePlacesTheHeaderTheMenusAndTheHud) {
    // The top bar and the menus container are checked by position. The main menu is stretched over
    // its parent, so its edges are read as offsets instead.
    auto& topBar = Get<Platform::UI::RectTransform>("Canvas/UI/TopBar");
    auto& menus = Get<Platform::UI::RectTransform>("Canvas/UI/Menus");
    auto& main = Get<Platform::UI::RectTransform>("Canvas/UI/MainMenu");
    EXPECT_EQ(topBar.anchoredPosition(), glm::vec2(0.0f, 90.0f));
    EXPECT_EQ(menus.anchoredPosition(), glm::vec2(0.0f, 40.0f));
    // Its top edge where the top bar is placed, its bottom edge on the screen's.
    EXPECT_EQ(main.offsetMax().y, 90.0f);
    EXPECT_EQ(main.offsetMin().y, 0.0f);
}

TEST_F(GameMenuLayerTest, TheUISystemServesTheStackAndTicksTheDialogs) {
    Push("Shop");
    Push("Research");
    IBrovanMenuStack& stack = *ui;
    EXPECT_FALSE(stack.IsMenuStackEmpty());
    ASSERT_EQ(stack.OpenMenus().size(), 2u);
    // OpenMenus lists the top menu first, the opposite of Stack. The cast gives both sides the
    // same interface type for the comparison.
    EXPECT_EQ(stack.OpenMenus().front(), static_cast<IBrovanMenu*>(&Menu("Research")));
    EXPECT_EQ(ui->CurrentMenuInStack(), &Menu("Research"));
    EXPECT_EQ(ui->NextMenuInStack(), &Menu("Shop"));
    EXPECT_EQ(dialogs.initializations, 1);
    // The ticks come from the frame handler that the fixture adds to the world, so they need
    // frames to run, as Push does through Play.
    EXPECT_GT(dialogs.ticks, 0);
}

} // namespace
