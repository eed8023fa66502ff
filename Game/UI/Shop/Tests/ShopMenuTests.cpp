// The shop menu on its own canvas: where each opening scrolls and when, the section buttons, and which changes
// refresh its cards and the header.
#include "Game/UI/Shop/Tests/ShopMenuFixture.h"

#include <cmath>

namespace Tamsel::Brovan::Game::UI::Testing {
namespace {

// Drives the shop through its controller and through taps, steps the fixture's world frame by
// frame, and compares scroll positions and refresh counts with values worked out from the scene's
// layout. The tests cover a target given while the shop is closed, which waits for the show to
// finish, one given while it is open, which scrolls at once, and the changes that refresh the
// cards and the header. Each test first checks that the fixture loaded its menu, as everything
// after that uses it.
TEST(ShopMenuTest, EachTargetScrollsItsTopEdgeToTheViewsTopOnceTheShowHasPlayed) {
    struct Case {
        const char* name;
        eFocusTarget target;
        bool namedNoAdsCard;
        float expected;
    };
    // A target at depth d below the content's top expects 1 - d/3000: the second section at 600
    // gives 0.8, the no-ads card at 300 gives 0.9, and the first card, just under its 100-unit
    // header, gives about 0.967.
    const Case cases[] = {
        {"sales: the first section", eFocusTarget::SALES, true, 1.0f},
        {"family: the second", eFocusTarget::FAMILY, true, 0.8f},
        {"builders: the third", eFocusTarget::BUILDERS, true, 0.6f},
        {"gacha: the fourth", eFocusTarget::GACHA, true, 0.4f},
        {"coins: the fifth", eFocusTarget::COINS, true, 0.2f},
        {"no ads: the card of that name", eFocusTarget::NO_ADS, true, 0.9f},
        {"no ads without that card: the first section's first card", eFocusTarget::NO_ADS, false,
         1.0f - 100.0f / 3000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case starts the scroll at the top with no target waiting.
        ShopMenuFixture shop(c.namedNoAdsCard);
        ASSERT_TRUE(shop.menu);
        shop.Shop().Show(c.target);
        EXPECT_TRUE(shop.Menu().ScrollTarget()) << "remembered while the shop is closed";
        // The position is checked after every step, including the one on which the shop becomes
        // visible, so a scroll that starts early fails on its exact frame.
        for (int frame = 0; frame < 120 && !shop.Menu().IsVisible(); ++frame) {
            shop.world.Step();
            ASSERT_EQ(shop.Position(), 1.0f) << "no scroll before the show has played, frame " << frame;
        }
        ASSERT_TRUE(shop.Menu().IsVisible());
        EXPECT_FALSE(shop.Menu().ScrollTarget()) << "forgotten once it scrolls";
        shop.Play(0.1f);
        // The first section is already at the top, so it has no way to go.
        if (c.expected != 1.0f) {
            EXPECT_GT(std::abs(shop.Position() - c.expected), 1e-3f) << "still on its way";
        }
        // Six frames have played; these eight more make 14, two beyond 0.2 seconds at 60 frames a
        // second.
        shop.Play(0.1f + 2.0f / 60.0f);
        EXPECT_NEAR(shop.Position(), c.expected, 1e-4f);
    }
}

TEST(ShopMenuTest, WhileShownATargetOrASectionButtonScrollsAtOnce) {
    ShopMenuFixture shop;
    ASSERT_TRUE(shop.menu);
    shop.Shop().Show(eFocusTarget::SALES);
    ASSERT_TRUE(shop.StepUntilShown());
    // Lets the opening's own scroll end, so that the next one is measured alone.
    shop.Play(0.3f);

    shop.Shop().Show(eFocusTarget::GACHA);
    EXPECT_FALSE(shop.Menu().ScrollTarget()) << "nothing waits";
    shop.Play(0.25f);
    EXPECT_NEAR(shop.Position(), 0.4f, 1e-4f);
    EXPECT_TRUE(shop.Menu().IsVisible());
    EXPECT_EQ(shop.ui->MenusStack().size(), 1u) << "opened once";

    // The fourth and fifth headers are in view; the fifth's button brings its section up.
    EXPECT_EQ(shop.Tap("Scroll/Viewport/Content/Section4/Header"), "tapped Header");
    // The view now covers depths 1800 to 2800, with the fifth header at 2400. After this scroll it
    // starts at 2400, which leaves the fourth header, at 1800 to 1900, above it.
    shop.Play(0.25f);
    EXPECT_NEAR(shop.Position(), 0.2f, 1e-4f);
    EXPECT_EQ(shop.Tap("Scroll/Viewport/Content/Section3/Header").rfind("tapped", 0), std::string::npos)
        << "scrolled out of view";
}

TEST(ShopMenuTest, ChangesRefreshAVisibleShopOnlyAndEveryOpeningRefreshes) {
    ShopMenuFixture shop;
    ASSERT_TRUE(shop.menu);
    // Sums five sections of two cards, so one refresh of the whole shop adds 10.
    const auto refreshes = [&] {
        int total = 0;
        for (int section = 0; section < 5; ++section)
            for (int card = 0; card < 2; ++card) total += shop.Card(section, card).refreshes;
        return total;
    };
    shop.Shop().OnManagerHired();
    shop.Shop().OnBuilderCreated();
    EXPECT_EQ(refreshes(), 0) << "the shop is closed";

    // Setup may already have refreshed the header, so only differences from this count are
    // compared.
    const int headerBefore = shop.HeaderRefreshes();
    shop.Shop().Show(eFocusTarget::FAMILY);
    ASSERT_TRUE(shop.StepUntilShown());
    EXPECT_EQ(refreshes(), 10) << "every card once, as the shop shows";
    EXPECT_EQ(shop.HeaderRefreshes(), headerBefore + 1) << "after the show";
    shop.Shop().OnManagerHired();
    shop.Shop().OnManagerFired();
    shop.Shop().OnBuilderCreated();
    // The opening gave 10 and the three changes 10 each.
    EXPECT_EQ(refreshes(), 40);

    shop.Tap("Close");
    // Gives the hide 30 frames to play out.
    shop.Play(0.5f);
    EXPECT_FALSE(shop.Menu().IsVisible());
    EXPECT_EQ(shop.HeaderRefreshes(), headerBefore + 2) << "after the hide";
    shop.Shop().OnManagerFired();
    EXPECT_EQ(refreshes(), 40);
    shop.Shop().Show(eFocusTarget::SALES);
    ASSERT_TRUE(shop.StepUntilShown());
    EXPECT_EQ(refreshes(), 50);
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI::Testing
