// The HUD in the composed game, over the shipped layouts and game data, against the local game server: after
// start-up the header shows the services' money, prestige, builders and gems; each main-menu button tapped by
// name opens its menu with its argument, and closing it returns to the HUD, which saves; the campaign's tab follows
// the running campaign.

#include "Core/Game/Utils/ExtensionsUtil.h"
#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/Marketing/UIMarketingAdapter.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/MainMenu/BrovanMainMenu.h"
#include "Game/UI/PlaceholderMenuControllers.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/savecore/Runtime/Primary/SaveServiceBase.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Game::Testing::PlayTest;
using Platform::UI::UITree;

// The paths end in a slash so that a child's name can be appended directly. They are plain char
// pointers, so one side of each + has to be a std::string.
constexpr const char* HUD = "Canvas/UI/MainMenu/";
constexpr const char* HEADER = "Canvas/UI/TopBar/Header/";
constexpr const char* CLOSE = "Canvas/UI/Menus/PlaceholderMenu/content/closeButton";

// The loop leans on its own end state: each pass must leave the menu stack empty and the HUD
// visible, because the next pass taps a HUD button and takes a non-empty stack as the sign that
// its menu opened.
TEST(HudPlayTest, TheHeaderShowsTheFirmAndEachHudButtonOpensItsMenuAndComesBackToTheHudWhichSaves) {
    PlayTest play({.seed = 5});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer& game = *play.game();
    auto& ui = game.Resolve<Game::UI::BrovanUISystem>();
    auto& placeholders = game.Resolve<Game::UI::PlaceholderMenuController>();
    Platform::Engine::World& world = play.world();
    // MainMenu() may still be null, so it is tested before it is used; the HUD gets two seconds to
    // appear.
    ASSERT_TRUE(play.RunUntil([&] { return ui.MainMenu() && ui.MainMenu()->IsVisible(); }, PlayTest::Frames(2)));
    // The menu the UI system holds is the very component on the scene's object, so what is asked
    // of ui and what is tapped by path below concern the same HUD.
    EXPECT_EQ(ui.MainMenu(), UITree::Find(world, "Canvas/UI/MainMenu")->GetComponent<Game::UI::BrovanMainMenu>());

    auto text = [&](const std::string& path) { return UITree::TextOf(world, path); };
    auto& currencies = game.Resolve<Currency::ICurrencyService>();
    const auto& builders = game.Resolve<Builders::IBuildersService>();
    EXPECT_TRUE(UITree::IsShown(world, std::string(HEADER) + "moneyTab"));
    // The expected texts are worked out from the services, with the same formatter for money, so
    // the test does not depend on the amounts in the shipped data.
    EXPECT_EQ(
        text(std::string(HEADER) + "moneyTab/label"),
        Tamsel::Core::Game::Utils::ExtensionsUtil::ToShortUnitWithUnits(currencies.MoneyController()->GetAmount()));
    EXPECT_EQ(text(std::string(HEADER) + "prestigeTab/label"),
              std::to_string(game.Resolve<Prestige::IPrestigeService>().CurrentPrestige()));
    // Idle builders over all builders: one idle out of two reads "1/2".
    EXPECT_EQ(text(std::string(HEADER) + "buildersTab/label"),
              std::to_string(builders.IdleBuilders().size()) + "/" + std::to_string(builders.Builders().size()));
    EXPECT_EQ(text(std::string(HEADER) + "gemsTab/label"),
              std::to_string(currencies.GemsController()->GetPremiumAmount()));
    EXPECT_FALSE(UITree::IsShown(world, std::string(HEADER) + "tokensTab")) << "the HUD's header shows no tokens";
    EXPECT_FALSE(UITree::IsShown(world, std::string(HEADER) + "seasonPointsTab")) << "no season is under way";
    EXPECT_FALSE(UITree::IsShown(world, std::string(HUD) + "energyBar")) << "no skill above level 0";

    // A placeholder's titles, or a feature menu of its own (opened: none).
    struct Case {
        // Relative to HUD, so a nested button carries its parent's name, as in
        // "bottomContent/employeesButton".
        std::string button;
        std::vector<std::string> opened;
        // Empty means the placeholder menu is expected, with its last title on show; otherwise
        // this is both the name of the menu on the stack and the part of the path that leads to
        // its close button.
        std::string menu = {};
    };
    const std::vector<Case> cases = {
        {"statisticsButton", {}, "ManagementRoomMenu"},
        {"settingsButton", {}, "SettingsMenu"},
        {"questsButtonWidget", {}, "QuestsMenu"},
        {"bottomContent/employeesButton", {}, "EmployeesMenu"},
        {"bottomContent/marketingButton", {}, "MarketingMenu"},
        {"bottomContent/skillsInventoryButton", {}, "InventorySkillsMenu"},
        {"multiplierButton/videoButton", {}, "VideoMultiplierMenu"},
    };
    // The path of the save file is read through the base class, so the resolved service has to be
    // cast down to it first.
    const auto* save = dynamic_cast<const Tamsel::Save::SaveServiceBase*>(&game.Resolve<Tamsel::Save::ISaveService>());
    ASSERT_NE(save, nullptr);
    const std::filesystem::path localSave = save->LocalSavePath();
    // Proves that the path is the one the game writes to; without it, the removals below might
    // delete nothing.
    ASSERT_TRUE(std::filesystem::exists(localSave));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The list of opened placeholders grows over the whole test, so each case compares only
        // the entries added after this count.
        const std::size_t before = placeholders.Opened().size();
        EXPECT_EQ(UITree::Tap(world, HUD + c.button).result, UITree::TapResult::Tapped);
        // The stack is tested first, so the current menu is asked for its transition only when
        // there is one. Waiting for the transition to end keeps the later tap on the close button
        // from landing on a menu still moving in.
        ASSERT_TRUE(play.RunUntil([&] { return !ui.IsMenuStackEmpty() && !ui.CurrentMenuInStack()->IsTransitioning(); },
                                  PlayTest::Frames(2)));
        // Fatal, because the range built from begin() + before and the call to back() below rely
        // on this size.
        ASSERT_EQ(placeholders.Opened().size(), before + c.opened.size());
        EXPECT_EQ(std::vector<std::string>(placeholders.Opened().begin() + before, placeholders.Opened().end()),
                  c.opened);
        if (c.menu.empty())
            EXPECT_EQ(text("Canvas/UI/Menus/PlaceholderMenu/content/titleLabel"), c.opened.back());
        else
            EXPECT_EQ(ui.CurrentMenuInStack()->name(), c.menu);
        EXPECT_FALSE(ui.MainMenu()->IsVisible()) << "the HUD hides behind the menu";

        // Removed while the menu is open, so a file found after closing must have been written
        // since this point. The removal has to come before the tap, or it could delete the very
        // save being looked for.
        std::filesystem::remove(localSave);
        UITree::Tap(world, c.menu.empty() ? std::string(CLOSE) : "Canvas/UI/Menus/" + c.menu + "/content/closeButton");
        ASSERT_TRUE(
            play.RunUntil([&] { return ui.IsMenuStackEmpty() && ui.MainMenu()->IsVisible(); }, PlayTest::Frames(2)));
        EXPECT_TRUE(std::filesystem::exists(localSave)) << "the HUD saves as it shows again";
    }

    // The shop button opens the shop itself; the back key comes back to the HUD, which saves.
    EXPECT_EQ(UITree::Tap(world, std::string(HUD) + "bottomContent/shopButton").result, UITree::TapResult::Tapped);
    ASSERT_TRUE(play.RunUntil([&] { return !ui.IsMenuStackEmpty() && !ui.CurrentMenuInStack()->IsTransitioning(); },
                              PlayTest::Frames(2)));
    EXPECT_EQ(ui.CurrentMenuInStack()->name(), "ShopMenu");
    std::filesystem::remove(localSave);
    // The way back is the back key here, not a close button, and it must meet the same two
    // conditions: an empty stack and a visible HUD.
    UITree::PressBack(world);
    ASSERT_TRUE(
        play.RunUntil([&] { return ui.IsMenuStackEmpty() && ui.MainMenu()->IsVisible(); }, PlayTest::Frames(2)));
    EXPECT_TRUE(std::filesystem::exists(localSave)) << "the HUD saves as it shows again";

    // Set up before the tap, since it has to be in place when the button logs its error.
    Platform::Engine::LogCapture log;
    EXPECT_EQ(UITree::Tap(world, std::string(HUD) + "medalsButton").result, UITree::TapResult::Tapped);
    // Two single frames, not two seconds: Run counts frames, and Frames() is what turns seconds
    // into them.
    play.Run(2);
    EXPECT_TRUE(log.Contains("#UI# Medals Button is not implemented yet!", Platform::Engine::LogType::Error));
    EXPECT_TRUE(ui.IsMenuStackEmpty()) << "medals opens nothing";
}

// The campaign is started and cancelled through the adapter, without its menu, so the tab is seen
// to follow the campaign's state alone.
TEST(HudPlayTest, TheCampaignsTabSlidesInWithItsTimeLeftWhileACampaignRuns) {
    PlayTest play({.seed = 5});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::Engine::World& world = play.world();
    auto& marketing = play.game()->Resolve<Game::Marketing::UIMarketingAdapter>();
    const std::string tab = std::string(HUD) + "activeMarketingCampaignWidget";
    // The starting state has to be known: with a campaign already running, the tab's appearance
    // below would prove nothing.
    ASSERT_FALSE(marketing.IsCampaignActive());
    EXPECT_FALSE(UITree::IsShown(world, tab));

    marketing.CreateCampaign("TRAFFIC", 0);
    ASSERT_TRUE(marketing.IsCampaignActive());
    // Half a second of frames lets the slide finish before the position is read.
    play.Run(PlayTest::Frames(0.5));
    EXPECT_TRUE(UITree::IsShown(world, tab));
    // Zero is the tab's resting place. Being shown is not enough, as that would not tell a tab
    // still on its way from one that has arrived.
    EXPECT_FLOAT_EQ(UITree::Find(world, tab)->GetComponent<Platform::UI::RectTransform>()->anchoredPosition().x, 0.0f)
        << "slid in";
    // No frame runs between reading the label and asking for the remaining time, so both stand for
    // the same moment. The count and the two units have to match what the tab formats with, or the
    // texts would differ.
    EXPECT_EQ(UITree::TextOf(world, tab + "/timeLabel"),
              Tamsel::Core::Game::Utils::TimeExtensionsUtil::ToShortReadableTime(
                  marketing.GetActiveCampaignRemainingTime(), 3,
                  Tamsel::Core::Game::Utils::TimeExtensionsUtil::TIME_UNIT::SECOND,
                  Tamsel::Core::Game::Utils::TimeExtensionsUtil::TIME_UNIT::DAY));

    // The campaign is ended early rather than run out, and the tab gets the same half second to
    // slide away.
    marketing.CancelActiveCampaign();
    play.Run(PlayTest::Frames(0.5));
    EXPECT_FALSE(UITree::IsShown(world, tab)) << "slid out once the campaign is over";
}

} // namespace
