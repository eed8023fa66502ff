// The welcome-back, VIP and video multiplier menus played on the demo firm as the runner composes it (fixed frame
// time and seed): each shown as the game shows it, its buttons tapped by name, what it shows read off the canvas.

#include "Core/Game/Utils/ExtensionsUtil.h"
#include "Game/Away/BrovanAwaySimulationResult.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/Testing/MenuTestFakes.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/IWelcomeMenuController.h"
#include "Game/UI/Welcome/WelcomeMenuControllers.h"
#include "Game/UI/Welcome/WelcomeMenus.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipController.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/UITree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Game::Testing::PlayTest;
using Platform::UI::UITree;
using ::testing::ElementsAre;

// Paths of the menus' roots; the helpers below add "/content/" and the name of the element to
// them.
constexpr const char* WELCOME = "Canvas/UI/Menus/WelcomeMenu";
constexpr const char* VIP = "Canvas/UI/Menus/VipMenu";
constexpr const char* MULTIPLIER = "Canvas/UI/Menus/VideoMultiplierMenu";

using Testing::RecordingShop;
using Testing::WatchedVideos;

// Starts a game of its own for each test, with the shop and the video service replaced by
// recording fakes. Tests act through Tap and the menu controllers, and judge by the canvas, the
// fakes and the currency totals.
class WelcomeMenusPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // The fakes are bound while the game is composed, so whatever resolves these two
        // interfaces gets them. The fixed seed keeps the VIPs' arrival and rewards the same from
        // run to run.
        playing = std::make_unique<PlayTest>(PlayTest::Options{.seed = 3, .bind = [this](Platform::DI::DiContainer& p) {
                                                                   p.Bind<IShopMenuController>().FromInstance(shop);
                                                                   p.Bind<Video::IVideoService>().FromInstance(videos);
                                                               }});
        // A fatal failure in SetUp keeps the test body from running, so the tests can use game
        // without checking it.
        ASSERT_TRUE(Play().Start()) << Play().error();
        ASSERT_TRUE(Play().RunUntilInGame());
        game = Play().game();
        ASSERT_NE(game, nullptr);
        // The menus of the new game's start (the new-version popup) are gone.
        ASSERT_TRUE(Play().RunUntil([&] { return Ui().IsMenuStackEmpty(); }, PlayTest::Frames(10)));
    }

    PlayTest& Play() { return *playing; }
    BrovanUISystem& Ui() { return game->Resolve<BrovanUISystem>(); }
    // The cast is to a reference, so another kind of controller throws here instead of giving a
    // null to read from.
    Brovan::Currency::BrovanCurrencyController& Money() {
        return dynamic_cast<Brovan::Currency::BrovanCurrencyController&>(
            *game->Resolve<Brovan::Currency::ICurrencyService>().MoneyController());
    }
    // The total credited so far under this type, which is used for both halves of the key; a type
    // never paid has no entry and counts as 0. Totals only make sense as differences, so the tests
    // take one before they act.
    double Added(const std::string& itemType) {
        const auto& added = Money().Added();
        const auto found = added.find({itemType, itemType});
        return found == added.end() ? 0.0 : found->second;
    }
    template <class Menu>
    Menu& Find(const char* path) {
        // The path has to exist and carry a Menu, since both results are used unchecked.
        return *UITree::Find(Play().world(), path, true)->GetComponent<Menu>();
    }
    bool Visible(const char* path) {
        return UITree::Find(Play().world(), path, true)->GetComponent<BrovanMenu>()->IsVisible();
    }
    // A button by name under the menu's content; then its effects play. The outcome is read once the tap is
    // over, so a button that switches itself off (a video watched, a close) reads "not interactable".
    std::string Tap(const char* menu, const std::string& path) {
        // The outcome is turned into text before the 60 frames run, so what the tap sets off
        // afterwards doesn't change it.
        const std::string outcome = UITree::Tap(Play().world(), std::string(menu) + "/content/" + path).ToString();
        Play().Run(60);
        return outcome;
    }
    std::string Text(const char* menu, const std::string& path) {
        return UITree::TextOf(Play().world(), std::string(menu) + "/content/" + path);
    }
    bool Shown(const char* menu, const std::string& path) {
        return UITree::IsShown(Play().world(), std::string(menu) + "/content/" + path);
    }

    // The welcome-back menu as the start-up step shows it, with this much earned away; its show played.
    void ShowWelcome(double earned) {
        auto result = std::make_shared<Away::BrovanAwaySimulationResult>(earned, 0.0, 3600, earned);
        Ui().WelcomeMenuController().SetDataAndShowMenu(result);
        Play().Run(30);
    }
    // Room in the vault for what the test pays.
    void MakeRoom(double amount) {
        // Spends only what is lacking: with a capacity of 500, 300 held and 400 wanted, the room
        // is 200 and another 200 is spent.
        const double room = Money().CapacityService().CurrencyCapacity() - Money().GetAmount();
        if (room < amount) Money().SpendAmount(amount - room, "Test", "", "");
        // A failure here leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop as well.
        ASSERT_GE(Money().CapacityService().CurrencyCapacity() - Money().GetAmount(), amount);
    }
    // Steps until a VIP has come and its button shows (it comes 90 or 150 s in).
    std::shared_ptr<Brovan::Vip::BrovanVipController> AwaitVip() {
        // The limit lies just past the later of the two arrival times. Null means that no VIP
        // came, which callers have to assert on.
        if (!Play().RunUntil([&] { return Ui().IsVipButtonShown(); }, PlayTest::Frames(160))) return nullptr;
        return Ui().ShownVip();
    }

    // The game holds references to both fakes, so they are declared before playing: members are
    // destroyed in reverse order, and the game goes first.
    RecordingShop shop;
    WatchedVideos videos;
    std::unique_ptr<PlayTest> playing;
    // Owned by playing; set in SetUp once the game has started.
    Platform::DI::DiContainer* game = nullptr;
};

TEST_F(WelcomeMenusPlay, TheWelcomeBackMenuPaysItsIncomeOnceWhicheverCloseButtonDoublingItAfterItsVideo) {
    using Tamsel::Core::Game::Utils::ExtensionsUtil;
    // paid is the whole amount the vault should be credited with for one showing.
    struct Case {
        const char* close;
        bool video;
        double paid;
    };
    // A new firm's vault holds 500: 200 earned away, 400 after the video.
    double before = 0.0;
    int hides = 0;
    // The listener stays on through all four cases and writes to a local, so it is removed at the
    // end of the test.
    const int listener = Ui().WelcomeMenuController().AddHideListener([&] { ++hides; });
    // All four cases run in one game, those with the video first, so the later ones also show that
    // a doubling isn't carried over to the next showing.
    for (const Case& c : {Case{"closeButton", true, 400}, Case{"continueButton", true, 400},
                          Case{"closeButton", false, 200}, Case{"continueButton", false, 200}}) {
        SCOPED_TRACE(std::string(c.close) + (c.video ? " after the video" : " without it"));
        // Each case has paid into the same vault, so room for the largest payment, 400, is made
        // anew every time.
        ASSERT_NO_FATAL_FAILURE(MakeRoom(400));
        before = Added("Welcome");
        const int hidesBefore = hides;
        ShowWelcome(200);
        ASSERT_TRUE(Visible(WELCOME));
        EXPECT_EQ(Text(WELCOME, "titleLabel"), "Welcome back!");
        EXPECT_EQ(Text(WELCOME, "offlineIncomeWidget/incomeAmountLabel"),
                  "+" + ExtensionsUtil::ToShortUnitWithUnits(200))
            << "a second showing starts undoubled";
        if (c.video) {
            // The video doubles the amount on the label at once, 200 to 400, but the money is paid
            // only when the menu is closed.
            Tap(WELCOME, "offlineIncomeWidget/videoButton");
            ASSERT_FALSE(videos.contexts.empty());
            EXPECT_EQ(videos.contexts.back(), "WELCOME_BACK_X2");
            EXPECT_EQ(Text(WELCOME, "offlineIncomeWidget/incomeAmountLabel"),
                      "+" + ExtensionsUtil::ToShortUnitWithUnits(400));
            EXPECT_TRUE(Shown(WELCOME, "offlineIncomeWidget/videoButton/watchedTab"));
        }
        Tap(WELCOME, c.close);
        // Gives the money time to fly to its counter and the menu time to finish hiding; the
        // credit comes at the end of the flight.
        Play().Run(120);
        EXPECT_FALSE(Visible(WELCOME));
        // An exact difference, so a payment made both at the video and at the close would be
        // caught.
        EXPECT_EQ(Added("Welcome") - before, c.paid) << "credited once, as \"Welcome\"";
        EXPECT_EQ(hides, hidesBefore + 1) << "its hide heard once";
    }
    Ui().WelcomeMenuController().RemoveHideListener(listener);
}

// The shop is a fake that only records what it was asked to show, so what is tested is the request
// and that the menu stays open beneath it.
TEST_F(WelcomeMenusPlay, TheWelcomeBackOfferOpensTheShopOnItsSalesOverTheMenu) {
    ShowWelcome(500);
    ASSERT_TRUE(Shown(WELCOME, "offlineOfferWidget")) << "the demo firm has no capacity manager yet";
    EXPECT_EQ(Tap(WELCOME, "offlineOfferWidget/offerButton"), "tapped offerButton");
    // Exactly one request, with the sales as its focus.
    EXPECT_THAT(shop.shown, ElementsAre(eFocusTarget::SALES));
    EXPECT_TRUE(Visible(WELCOME));
}

// Follows one condition, whether a capacity manager is still to be had, through hires and a
// dismissal, first in the welcome menu while it is open and then in the multiplier menu.
TEST_F(WelcomeMenusPlay, TheCapacityOfferLastsWhileACapacityManagerCanBeHadInBothMenus) {
    auto& managers = game->Resolve<Tamsel::Managers::IManagerService>();
    ShowWelcome(100);
    // The first of two hires: the offer has to outlast this one and go with the next.
    managers.HireManager("ASHLEY");
    Play().Run(2);
    EXPECT_TRUE(Shown(WELCOME, "offlineOfferWidget")) << "one capacity manager is still to be had";
    managers.HireManager("FATHER");
    Play().Run(2);
    EXPECT_FALSE(Shown(WELCOME, "offlineOfferWidget")) << "the hire refreshes the menu while it shows";
    Tap(WELCOME, "closeButton");

    // The multiplier menu is opened after both hires, so it has to read the managers as it shows
    // and not rely on hearing of a hire.
    game->Resolve<IVideoMultiplierMenuController>().Show();
    Play().Run(30);
    EXPECT_FALSE(Shown(MULTIPLIER, "offlineOfferWidget"));
    // The profits offer hangs on another manager, so the capacity hires leave it as it was.
    EXPECT_TRUE(Shown(MULTIPLIER, "profitsManagerOfferWidget/offerButton"));
    EXPECT_FALSE(Shown(MULTIPLIER, "profitsManagerOfferWidget/hiredTab"));
    Tap(MULTIPLIER, "closeButton");

    // Both changes happen while the menu is closed. Dismissing FATHER makes a capacity manager
    // available again, and hiring RAVEN turns the profits offer into its hired tab, so the two
    // widgets swap their states.
    managers.FireManager("FATHER");
    managers.HireManager("RAVEN");
    game->Resolve<IVideoMultiplierMenuController>().Show();
    Play().Run(30);
    EXPECT_TRUE(Shown(MULTIPLIER, "offlineOfferWidget")) << "at its next showing";
    EXPECT_FALSE(Shown(MULTIPLIER, "profitsManagerOfferWidget/offerButton"));
    EXPECT_TRUE(Shown(MULTIPLIER, "profitsManagerOfferWidget/hiredTab"));
}

// Both ways out of the menu are played in one game, so the second round also shows that a new VIP
// comes after the first has been served.
TEST_F(WelcomeMenusPlay, TheVipMenuPaysItsVipAfterTheVideoAndClaimsItOrDismissesItWhenClosed) {
    for (const bool claim : {true, false}) {
        SCOPED_TRACE(claim ? "the video watched" : "closed");
        const std::shared_ptr<Brovan::Vip::BrovanVipController> vip = AwaitVip();
        ASSERT_NE(vip, nullptr) << "a VIP comes";
        // Read while the VIP is still there; the label and the payment are both compared with this
        // value.
        const double reward = vip->GetRewardAmount();
        ASSERT_GT(reward, 0.0);
        ASSERT_NO_FATAL_FAILURE(MakeRoom(reward));
        const double before = Added("Vip");
        game->Resolve<IVipMenuController>().Show();
        Play().Run(30);
        ASSERT_TRUE(Visible(VIP));
        EXPECT_EQ(Text(VIP, "titleLabel"), "A VIP client!");
        EXPECT_EQ(Text(VIP, "extraCurrencyWidget/extraCurrencyAmount"),
                  "+" + Tamsel::Core::Game::Utils::ExtensionsUtil::ToShortUnitWithUnits(reward));
        // The fake video service offers no ad removal unless a test turns it on.
        EXPECT_FALSE(Shown(VIP, "noAdsOfferWidget"));
        if (claim) {
            // The video ends at once: the menu has begun to hide when the tap is over.
            Tap(VIP, "extraCurrencyWidget/videoButton");
            ASSERT_FALSE(videos.contexts.empty());
            EXPECT_EQ(videos.contexts.back(), "VIP");
        } else {
            Tap(VIP, "closeButton");
        }
        Play().Run(120);
        EXPECT_FALSE(Visible(VIP));
        // Closing the menu without the video pays nothing, and watching it pays the reward exactly
        // once.
        EXPECT_EQ(Added("Vip") - before, claim ? reward : 0.0);
        EXPECT_FALSE(Ui().IsVipButtonShown()) << "the VIP has left";
        // The controller must let go of the VIP in both cases, or the next showing could pay for
        // one that has left.
        EXPECT_EQ(game->Resolve<VipMenuController>().Vip(), nullptr) << "the menu forgets it";
    }
}

// Two payments overlap on purpose, to show that neither replaces the other or is credited twice.
TEST_F(WelcomeMenusPlay, AWelcomePaymentAndAVipRewardInQuickSuccessionBothArriveOnceEach) {
    const auto vip = AwaitVip();
    ASSERT_NE(vip, nullptr);
    const double reward = vip->GetRewardAmount();
    // Room for the sum, because the second payment sets off before the first has been counted into
    // the vault.
    ASSERT_NO_FATAL_FAILURE(MakeRoom(100 + reward));
    const double welcomeBefore = Added("Welcome");
    const double vipBefore = Added("Vip");
    ShowWelcome(100);
    // The welcome money's flight takes a second; the VIP's reward sets off while it flies.
    UITree::Tap(Play().world(), std::string(WELCOME) + "/content/closeButton");
    game->Resolve<IVipMenuController>().Show();
    Play().Run(20);
    ASSERT_TRUE(Visible(VIP));
    // Confirms that the two really overlap; without this the test could pass with one payment
    // after the other.
    EXPECT_EQ(Added("Welcome"), welcomeBefore) << "still under way";
    UITree::Tap(Play().world(), std::string(VIP) + "/content/extraCurrencyWidget/videoButton");
    // Long enough for both flights to end, so a second credit of either would show in the
    // differences below.
    Play().Run(PlayTest::Frames(3));
    EXPECT_EQ(Added("Welcome") - welcomeBefore, 100.0);
    EXPECT_EQ(Added("Vip") - vipBefore, reward);
}

// Covers what the menu shows in two states: no VIP waiting, and a VIP waiting while the videos
// offer to remove ads.
TEST_F(WelcomeMenusPlay, TheVipMenuShowsNothingWithoutAVipAndItsNoAdsOfferWhileTheVideosOfferIt) {
    game->Resolve<IVipMenuController>().Show();
    Play().Run(30);
    // Show without a VIP is allowed and simply leaves the menu hidden.
    EXPECT_FALSE(Visible(VIP)) << "no VIP waits";

    const auto vip = AwaitVip();
    ASSERT_NE(vip, nullptr);
    // Set before the menu is shown, so that it is in place when the menu fills in its widgets.
    videos.noAdsVisible = true;
    game->Resolve<IVipMenuController>().Show();
    Play().Run(30);
    EXPECT_TRUE(Shown(VIP, "noAdsOfferWidget"));
    EXPECT_EQ(Text(VIP, "noAdsOfferWidget/noAdsButton/label"), "No more ads");
}

// The expected texts are built from the profits service's own values, so retuning the bonus
// doesn't break them.
TEST_F(WelcomeMenusPlay, TheMultiplierMenuAddsBoostTimeForItsVideoAndItsProfitsOfferOpensTheShopOnceHidden) {
    auto& profits = game->Resolve<Video::IVideoProfitsService>();
    game->Resolve<IVideoMultiplierMenuController>().Show();
    Play().Run(30);
    ASSERT_TRUE(Visible(MULTIPLIER));
    EXPECT_EQ(Text(MULTIPLIER, "percentageLabel"), "+" + std::to_string(profits.GetProfitsBonusPercent()) + "%");
    EXPECT_EQ(Text(MULTIPLIER, "timeLabel"), VideoMultiplierMenu::Hours(profits.GetProfitsLimitTime()) + " hour");
    EXPECT_EQ(Text(MULTIPLIER, "videoMultiplierWidget/description"),
              "Watch a video: +" + std::to_string(profits.GetProfitsBonusPercent()) + "% profits for a while");

    // Taken before the videos, because a game may start with boost time left.
    const float before = profits.GetProfitsRemainingTime();
    // Two taps in a row have to reach the button: the first video must not switch it off, as it
    // does in the welcome menu.
    for (int video = 0; video < 2; ++video)
        EXPECT_EQ(Tap(MULTIPLIER, "videoMultiplierWidget/videoButton"), "tapped videoButton") << "every video";
    EXPECT_THAT(videos.contexts, ElementsAre("MULTIPLIER", "MULTIPLIER"));
    // Only the direction and the limit are checked, not the amount: each video adds time, but the
    // total stays within the limit.
    EXPECT_GT(profits.GetProfitsRemainingTime(), before);
    EXPECT_LE(profits.GetProfitsRemainingTime(), profits.GetProfitsLimitTime());

    // Unlike the welcome menu's offer, this one closes its menu, and the shop is asked for only
    // once.
    EXPECT_EQ(Tap(MULTIPLIER, "profitsManagerOfferWidget/offerButton"), "tapped offerButton");
    Play().Run(60);
    EXPECT_FALSE(Visible(MULTIPLIER));
    EXPECT_THAT(shop.shown, ElementsAre(eFocusTarget::SALES)) << "once the menu has hidden";
}

// Needs no running game, as Hours is static. Seconds are divided by 3600 and trailing zeros are
// dropped: 7200 gives "2" and not "2.0", and 900 gives "0.25".
TEST(VideoMultiplierMenuTest, TheTimeLabelGivesTheLimitsHoursInTheShortestForm) {
    const std::vector<std::pair<float, std::string>> cases{
        {3600.0f, "1"}, {1800.0f, "0.5"}, {5400.0f, "1.5"}, {7200.0f, "2"}, {900.0f, "0.25"}};
    for (const auto& [seconds, hours] : cases) EXPECT_EQ(VideoMultiplierMenu::Hours(seconds), hours) << seconds;
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
