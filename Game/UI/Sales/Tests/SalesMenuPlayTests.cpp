// The sales menu played on the demo firm as the runner composes it, against the local game server with the
// demo's sale schedule and the desktop's store: offered at start-up, read off the canvas, its buttons tapped
// by name.

#include "BrovanPaths.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Sales/IUISalesAdapter.h"
#include "Game/Tasks/TaskTryShowSalesMenu.h"
#include "Game/UI/Sales/SalesMenu.h"
#include "Game/UI/Sales/SalesMenuController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Color.h"
#include "Platform/UI/Image.h"
#include "Platform/Testing/TemporaryFolder.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Game::Testing::PlayTest;
using Platform::UI::UITree;

constexpr const char* MENU = "Canvas/UI/Menus/SalesMenu";
constexpr const char* PACK = "Canvas/UI/Menus/SalesMenu/packWidget";

std::string At(const std::string& path) { return std::string(PACK) + "/" + path; }

class SalesMenuPlay : public ::testing::Test {
protected:
    // Sales are shown from the third session ("sales_ses"): the firm's third start-up offers its welcome sale.
    void SetUp() override {
        std::shared_ptr<Core::Tests::LocalGameServer> server;
        for (int session = 1; session <= 3; ++session) {
            play.reset();
            play = std::make_unique<PlayTest>(
                PlayTest::Options{.seed = 3,
                                  .folder = folder.path(),
                                  .server = server,
                                  .serverArguments = {"--sales", BROVAN_SOURCE_DIR "/Tools/LocalServer/sales.json"}});
            ASSERT_TRUE(play->Start()) << play->error();
            server = play->sharedServer();
            if (session < 3) {
                ASSERT_TRUE(play->RunUntilInGame()) << "session " << session << " offers no sale";
            }
        }
        ASSERT_TRUE(play->WaitUntil([&] { return play->InGame() || SalesMenu::Shown(play->world()) != nullptr; }));
        ASSERT_NE(SalesMenu::Shown(play->world()), nullptr) << "the third start-up offers the welcome sale";
        // The menu opens under the splash screen's last fade; the player taps it once the splash has gone.
        ASSERT_TRUE(play->RunUntil([&] { return !UITree::IsShown(play->world(), "SplashCanvas/SplashScreen"); },
                                   PlayTest::Frames(10)));
    }
    void TearDown() override { play.reset(); }

    SalesMenu& Menu() { return *UITree::Find(play->world(), MENU, true)->GetComponent<SalesMenu>(); }
    bool Hidden() { return !Menu().IsVisible() && !Menu().IsTransitioning(); }
    // The start-up step that offers the sale.
    Tasks::TaskTryShowSalesMenu& Step() { return *play->world().FindObjectOfType<Tasks::TaskTryShowSalesMenu>(); }
    // The click starts the hide, which makes the menu's group non-interactable before the tap's outcome is read.
    void TapClose() {
        const UITree::Outcome tap = UITree::Tap(play->world(), std::string(MENU) + "/closeButton");
        EXPECT_TRUE(tap == UITree::TapResult::Tapped || tap == UITree::TapResult::NotInteractable) << tap;
    }
    long long Gems() {
        const auto& held = play->project().Resolve<Core::User::UserModel>().resources();
        auto found = held.find("gems");
        return found == held.end() ? -1 : found->second.Value();
    }

    Platform::Testing::TemporaryFolder folder{"brovan_salesmenu"};
    std::unique_ptr<PlayTest> play;
};

TEST_F(SalesMenuPlay, TheStartUpOfferShowsTheWelcomeSaleAsItsRowDressesIt) {
    EXPECT_TRUE(Step().IsRunning()) << "the start-up waits for the menu";
    ASSERT_NE(Menu().Sale(), nullptr);
    EXPECT_EQ(Menu().Sale()->id, "SALE_WELCOME");
    const auto& world = play->world();
    EXPECT_EQ(UITree::TextOf(world, At("header/nameLabel")), "Welcome sale");
    EXPECT_EQ(UITree::TextOf(world, At("tag/tagLabel")), "-50%");
    EXPECT_EQ(UITree::TextOf(world, At("buyButton/buyLabel")), "Buy now");
    EXPECT_FALSE(UITree::TextOf(world, At("buyButton/priceLabel")).empty()) << "the store's price";
    EXPECT_EQ(UITree::SpriteOf(world, At("bigImage")), "Sales/sales_big_1");
    EXPECT_EQ(UITree::SpriteOf(world, std::string(MENU) + "/background"), "Sales/sales_background_1");
    // Colours by the row's visual index: the pattern, the card's dark header and timer, its light tag.
    auto colour = [&](const std::string& path) {
        return UITree::Find(world, path, true)->GetComponent<Platform::UI::Image>()->color;
    };
    EXPECT_EQ(colour(std::string(MENU) + "/pattern"), Platform::Engine::ToColor32({1, 0.93f, 0.7f, 1}));
    EXPECT_EQ(colour(At("header")), Platform::Engine::ToColor32({0.78f, 0.38f, 0.1f, 1}));
    EXPECT_EQ(colour(At("timer")), colour(At("header")));
    EXPECT_EQ(colour(At("tag")), Platform::Engine::ToColor32({1, 0.84f, 0.45f, 1}));
    // Three days from registration (a few wall-clock minutes ago at most), in at most three units up to hours.
    const std::string timer = UITree::TextOf(world, At("timer/timerLabel"));
    EXPECT_TRUE(std::regex_match(timer, std::regex(R"(71h \d+m \d+s)"))) << timer;
    const std::string later = (play->Run(PlayTest::Frames(2.0)), UITree::TextOf(world, At("timer/timerLabel")));
    EXPECT_NE(later, timer) << "the countdown moves while shown";
}

// Buying hides the menu and the start-up goes on; so does a close without buying. Either way the step's
// callback runs once: the game starts once, and a later close of the menu opened from the HUD runs none.
TEST_F(SalesMenuPlay, BuyingOrClosingHidesTheMenuAndTheStartUpGoesOnOnce) {
    const long long gems = Gems();
    ASSERT_EQ(UITree::Tap(play->world(), At("buyButton")), UITree::TapResult::Tapped);
    ASSERT_TRUE(play->WaitUntil([&] { return Step().IsCompleted(); })) << "the step completes once the menu has hidden";
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(Gems(), gems + 400) << "the server granted the welcome pack";

    // From the HUD: no callback, and the start-up's is gone.
    auto& controller = play->game()->Resolve<SalesMenuController>();
    auto& sales = play->game()->Resolve<Sales::IUISalesAdapter>();
    ASSERT_FALSE(sales.GetActiveSales().empty());
    int closed = 0;
    controller.ShowMenu(sales.GetActiveSales().front(), [&closed] { ++closed; });
    ASSERT_TRUE(play->RunUntil([&] { return SalesMenu::Shown(play->world()) != nullptr; }, 120));
    TapClose();
    ASSERT_TRUE(play->RunUntil([&] { return Hidden(); }, 120));
    play->Run(2);
    EXPECT_EQ(closed, 1);
    controller.ShowMenu(sales.GetActiveSales().front(), nullptr);
    ASSERT_TRUE(play->RunUntil([&] { return SalesMenu::Shown(play->world()) != nullptr; }, 120));
    UITree::PressBack(play->world());
    ASSERT_TRUE(play->RunUntil([&] { return Hidden(); }, 120)) << "the back key closes it through the controller";
    play->Run(2);
    EXPECT_EQ(closed, 1) << "an opening without a callback runs none";
}

TEST_F(SalesMenuPlay, ClosingWithoutBuyingLetsTheStartUpGoOn) {
    const long long gems = Gems();
    TapClose();
    ASSERT_TRUE(play->RunUntil([&] { return Step().IsCompleted(); }, PlayTest::Frames(2)));
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(Gems(), gems) << "nothing bought";
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
