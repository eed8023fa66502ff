// The shop in the composed game against the local store and game server: the no-ads card, shown once a video
// has been watched, tapped by name; a cancelled payment, then a sold pack that hires "NO_ADS" and hides the card;
// and a spin the firm cannot pay for, which scrolls the shop to its gems.

#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/Popups/GenericPopup.h"
#include "Game/UI/Shop/ShopMenu.h"
#include "Game/UI/Utils/UIExtensions.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Tamsel::Brovan::Game::Testing::PlayTest;
using namespace Tamsel::Brovan::Game::UI;

constexpr const char* NO_ADS_CARD = "Canvas/UI/Menus/ShopMenu/scrollView/viewport/content/salesSection/"
                                    "ShopManagerWidget_NoAds";

struct Watched : Tamsel::Brovan::Video::IVideoEventsListener {
    void OnVideoFinished() override { finished = true; }
    void OnVideoCanceled() override { ended = true; }
    void OnVideoError() override { ended = true; }
    bool finished = false;
    bool ended = false;
};

TEST(ShopPlayTest, TheNoAdsCardSellsItsPackOnceAndACancelledPaymentChangesNothing) {
    PlayTest play;
    ASSERT_TRUE(play.Start()) << play.error();
    // Nobody touches the screen while the test waits on the server: the idle restart stays off, as in the runner.
    play.project().Resolve<Tamsel::Core::RestartManager>().KeepInactivityCheckOff(true);
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer* game = play.game();
    ASSERT_NE(game, nullptr);
    const auto& store = play.project().Resolve<Tamsel::Core::InApp::INativeInAppSystem>();
    ASSERT_TRUE(play.WaitUntil([&] { return store.areNativeInAppsLoaded(); }));
    auto& video = game->Resolve<Tamsel::Brovan::Video::IVideoService>();
    const auto& managers = game->Resolve<Tamsel::Managers::IManagerService>();
    // The offer shows once a video has been watched.
    Watched watched;
    video.WatchVideo("VIP", watched);
    ASSERT_TRUE(play.WaitUntil([&] { return watched.finished || watched.ended; }));
    ASSERT_TRUE(video.HasNoAdsVisible());

    auto& shop = game->Resolve<IShopMenuController>();
    auto& menu = game->Resolve<ShopMenu>();
    shop.Show(eFocusTarget::NO_ADS);
    ASSERT_TRUE(play.RunUntil([&] { return menu.IsVisible() && !menu.IsScrolling(); }, PlayTest::Frames(2)));
    Platform::Engine::World& world = play.world();
    ASSERT_TRUE(Platform::UI::UITree::IsShown(world, NO_ADS_CARD));
    EXPECT_EQ(Platform::UI::UITree::TextOf(world, std::string(NO_ADS_CARD) + "/buyButton/priceLabel"), "$2.99");
    EXPECT_EQ(Platform::UI::UITree::TextOf(world, std::string(NO_ADS_CARD) + "/nameLabel"), "No ads");

    std::filesystem::create_directories(play.folder() / "store");
    std::ofstream(play.folder() / "store" / "mode") << "cancel\n";
    auto& popup = game->Resolve<GenericPopup>();
    EXPECT_EQ(Platform::UI::UITree::Tap(world, std::string(NO_ADS_CARD) + "/buyButton").ToString(), "tapped buyButton");
    ASSERT_TRUE(play.WaitUntil([&] { return popup.IsVisible(); })) << "the purchase error popup";
    EXPECT_FALSE(managers.HasManager("NO_ADS"));
    EXPECT_FALSE(video.HasNoAds());
    Platform::UI::UITree::Tap(world, "Canvas/UI/Menus/GenericPopup/content/confirmButton");
    ASSERT_TRUE(play.RunUntil([&] { return !popup.IsVisible(); }, PlayTest::Frames(2)));
    EXPECT_TRUE(Platform::UI::UITree::IsShown(world, NO_ADS_CARD)) << "still on offer";

    std::ofstream(play.folder() / "store" / "mode") << "approve\n";
    EXPECT_EQ(Platform::UI::UITree::Tap(world, std::string(NO_ADS_CARD) + "/buyButton").ToString(), "tapped buyButton");
    ASSERT_TRUE(play.WaitUntil([&] { return managers.HasManager("NO_ADS"); }));
    EXPECT_TRUE(video.HasNoAds());
    ASSERT_TRUE(play.RunUntil([&] { return !Platform::UI::UITree::IsShown(world, NO_ADS_CARD); }, PlayTest::Frames(2)))
        << "the card hides on the shop's refresh";
    EXPECT_TRUE(menu.IsVisible());

    // A spin whose price cannot be paid sends the player to the gems, whatever it costs.
    shop.Show(eFocusTarget::GACHA);
    ASSERT_TRUE(play.RunUntil([&] { return !menu.IsScrolling(); }, PlayTest::Frames(2)));
    auto* tokens = game->Resolve<Tamsel::Brovan::Currency::ICurrencyService>().LawyerTokenController();
    ASSERT_TRUE(tokens);
    ASSERT_FALSE(tokens->CanAffordPremiumPrice(10)) << "a new firm has fewer tokens than the rare spin asks";
    const std::string rareSpin = "Canvas/UI/Menus/ShopMenu/scrollView/viewport/content/gachaSection/rareSpin";
    EXPECT_EQ(Platform::UI::UITree::Tap(world, rareSpin + "/buyButton").ToString(), "tapped buyButton");
    ASSERT_TRUE(play.RunUntil([&] { return !menu.IsScrolling(); }, PlayTest::Frames(2)));
    auto* coins = menu.Section(eFocusTarget::COINS);
    ASSERT_TRUE(coins);
    EXPECT_NEAR(menu.scrollRect->verticalNormalizedPosition(),
                UIExtensions::GetScrollToTopPos(*menu.scrollRect, *coins->rectTransform()), 1e-4f);
    EXPECT_LT(menu.scrollRect->verticalNormalizedPosition(), 0.5f) << "down at the gems";
}

} // namespace
