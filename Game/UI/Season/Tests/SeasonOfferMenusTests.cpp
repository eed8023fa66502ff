/*
 * Drives the season offer menu and the post-season one through their controllers, over a fake
 * season facade, and checks what the canvas then shows. A test sets the fake's plain fields, opens
 * a menu, lets time pass with Play, then reads texts, images and the menu stack. A tap on a buy
 * button reaches the fake, which records the product and keeps the asking card; the purchase ends
 * only when the test calls Succeed. That gap lets the tests tell a purchase asked for from one
 * completed. The close callback counts in `closed`, so a missed or repeated run shows up.
 */
#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/Season/SeasonMenus.h"
#include "Game/UI/Season/SeasonMenusInstaller.h"
#include "Game/UI/Season/SeasonOfferMenus.h"
#include "Game/UI/Season/Tests/SeasonUIScene.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/World.h"
#include "Platform/Globalization/CultureInfo.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Season::SeasonOfferContent;
using Platform::UI::UITree;

// Sets just the product id and the pass flag; the other fields stay as SeasonOfferContent
// initialises them. The id is what the fake builds its titles, tags and button labels from, so it
// must differ between offers for a test to notice a card filled with the wrong one.
SeasonOfferContent Offer(const char* inAppId, bool pass) {
    SeasonOfferContent offer;
    offer.inAppId = inAppId;
    offer.hasSeasonPass = pass;
    return offer;
}

// The facade as the cards read it: titles and tags made of the offer's product, a season time left and a
// post-season one as set, and the purchases asked for kept with the card that asked.
struct FakeSeasonUI : Season::ISeasonUIAdapter {
    bool IsSeasonActive() const override { return true; }
    int GetCurrentSeasonPoints() const override { return 0; }
    std::string GetSeasonProcedureTypeIcon() const override { return {}; }
    bool ShouldPremiumOfferBeVisible() const override { return true; }
    bool ShouldManagerOfferBeVisible() const override { return true; }
    bool ShouldPackOfferBeVisible() const override { return true; }
    bool ShouldPostSeasonOfferBeVisible() const override { return true; }
    SeasonOfferContent GetSeasonPremiumPassOfferContent() const override { return Offer("season_pass", true); }
    SeasonOfferContent GetSeasonManagerOfferContent() const override { return Offer("season_manager", false); }
    SeasonOfferContent GetSeasonPackOfferContent() const override { return Offer("season_pack", true); }
    void TryShowPendingPrizes() override {}
    void TryPurchaseSeasonOffer(std::weak_ptr<Season::ISeasonPremiumPurchaseEventsListener> listener,
                                const SeasonOfferContent& offer) override {
        // Recorded at the request, not at the success, so a test can check the product while the
        // purchase is still open.
        bought.push_back(offer.inAppId);
        this->listener = std::move(listener);
    }
    void TryPurchasePostSeasonOffer(std::weak_ptr<Season::ISeasonPremiumPurchaseEventsListener> listener,
                                    std::function<void()> onPurchased) override {
        bought.push_back("post_season_pack");
        this->listener = std::move(listener);
        this->onPurchased = std::move(onPurchased);
    }
    std::int64_t GetSeasonRemainingTime() const override { return seasonLeft; }
    std::int64_t GetPostSeasonRemainingTime() const override { return postSeasonLeft; }
    int GetRemainingSeasonGems() const override { return gemsLeft; }
    // Returns the smaller of `amount` and skillSteps, numbered from 0. With skillSteps at 2, a
    // request for three gives skill_step_0 and skill_step_1; with 0 the list is empty.
    std::vector<SpritePtr> GetLastSeasonSkillSprites(int amount) const override {
        std::vector<SpritePtr> icons;
        for (int i = 0; i < std::min(amount, skillSteps); ++i)
            icons.push_back(std::make_shared<Platform::Engine::Sprite>(
                Platform::Engine::Sprite{"skill_step_" + std::to_string(i), 0, 0}));
        return icons;
    }
    std::string GetSeasonOfferWidgetTitle(const SeasonOfferContent& offer) const override {
        return "title " + offer.inAppId;
    }
    std::string GetSeasonOfferTagLabel(const SeasonOfferContent& offer) const override {
        return "tag " + offer.inAppId;
    }
    std::string GetSeasonOfferButtonTitle(const SeasonOfferContent& offer) const override {
        return "buy " + offer.inAppId;
    }
    // Full red for any offer, so that a card tinted by it is easy to tell from an untinted white
    // one.
    Platform::Engine::Color GetSeasonOfferLightColor(const SeasonOfferContent&) const override {
        return {1.0f, 0.0f, 0.0f, 1.0f};
    }

    // The store and the server both said yes: the latest card hears it, while it lives.
    bool Succeed() {
        // The exchange empties the member before the callback runs, so a second call to Succeed
        // cannot run the same callback again. Only a post-season purchase sets it; after a season
        // offer's purchase this step is normally skipped.
        if (onPurchased) std::exchange(onPurchased, {})();
        // The lock holds the card alive for the length of the call. If the card is already
        // destroyed the result is null, nobody is told, and the method returns false.
        auto heard = listener.lock();
        if (heard) heard->OnPurchaseSuccessful();
        return heard != nullptr;
    }

    // Both times are in seconds and are read afresh by the getters, so a test can change them
    // while a menu is open and see the new value after the next Play.
    std::int64_t seasonLeft = 0;
    std::int64_t postSeasonLeft = 0;
    int gemsLeft = 0;
    int skillSteps = 0;
    std::vector<std::string> bought;
    // Weak on purpose: a shared pointer here would keep a card alive after its menu is gone, and
    // Succeed would then still find someone to tell.
    std::weak_ptr<Season::ISeasonPremiumPurchaseEventsListener> listener;
    std::function<void()> onPurchased;
};

// The game's UI with the shipped season offer layouts in its menus container, bound by the game's UI installer
// and the season menus' one, over the fake facade.
class SeasonOfferMenusTest : public Testing::SeasonUIFixture {
protected:
    // Both prefixes end in a slash, so a child's path is made by appending its name directly.
    static inline const std::string Offers = "Canvas/UI/Menus/SeasonOfferMenu/content/";
    static inline const std::string PostSeason = "Canvas/UI/Menus/PostSeasonOfferMenu/content/";

    SeasonOfferMenusTest() {
        // `season` is a member and so is built before this body runs, which lets the lambda bind
        // it. The container gets this very instance, so fields set later by a test are what the
        // cards read.
        Compose(R"("Brovan/UI/Season/SeasonOfferMenu", "Brovan/UI/Season/PostSeasonOfferMenu")",
                "SeasonOfferMenus.json",
                [this](Platform::DI::DiContainer& c) { c.Bind<Season::ISeasonUIAdapter>().FromInstance(season); });
    }

    // The way the facade opens it: the three offers and a close callback that counts.
    void OpenOffers(bool withCallback = true) {
        std::function<void()> onClose;
        // Without a callback onClose stays an empty std::function, which the menu must accept and
        // must not call.
        if (withCallback) onClose = [this] { ++closed; };
        ui->SeasonOfferMenuController().ShowMenu(season.GetSeasonPremiumPassOfferContent(),
                                                 season.GetSeasonManagerOfferContent(),
                                                 season.GetSeasonPackOfferContent(), std::move(onClose));
        Play(1.0);
    }

    FakeSeasonUI season;
    int closed = 0;
};

using Strings = std::vector<std::string>;

TEST_F(SeasonOfferMenusTest, TheUISystemsPortsAreTheMenusControllers) {
    // The cast turns the resolved controller into its interface before the addresses are compared,
    // since a base part may lie at another address than the whole object. Equality shows that the
    // UI system and the container share one controller.
    EXPECT_EQ(&ui->SeasonOfferMenuController(),
              static_cast<ISeasonOfferMenuController*>(&container.Resolve<SeasonOfferMenuController>()));
    EXPECT_EQ(&ui->PostSeasonOfferMenuController(),
              static_cast<IPostSeasonOfferMenuController*>(&container.Resolve<PostSeasonOfferMenuController>()));
}

TEST_F(SeasonOfferMenusTest, TheOfferMenuShowsItsThreeCardsAndCountsTheSeasonDown) {
    // This is 183845 seconds, chosen so that all four units are non-zero: the 5 seconds are the
    // fourth unit and must drop out of the label.
    season.seasonLeft = 2 * 86400 + 3 * 3600 + 4 * 60 + 5;
    OpenOffers();
    EXPECT_EQ(Stack(), Strings{"SeasonOfferMenu"});
    for (const char* card : {"premiumPassWidget", "managerWidget", "packWidget"}) EXPECT_TRUE(Shown(Offers + card));
    EXPECT_EQ(Text(Offers + "premiumPassWidget/titleLabel"), "title season_pass");
    EXPECT_EQ(Text(Offers + "managerWidget/tagLabel"), "tag season_manager");
    EXPECT_EQ(Text(Offers + "packWidget/buyButton/buttonLabel"), "buy season_pack");
    // Only the pack card takes the offer's own colours.
    const auto colour = [this](const std::string& card) {
        return UITree::Find(world, Offers + card)->GetComponent<Platform::UI::Image>()->color;
    };
    EXPECT_EQ(colour("packWidget"), (Platform::Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(colour("managerWidget"), (Platform::Engine::Color32{255, 255, 255, 255}));
    // At most three units, from days down.
    EXPECT_EQ(Text(Offers + "timeLeftLabel"), "2d 3h 4m");
    season.seasonLeft = 65;
    Play(0.1);
    EXPECT_EQ(Text(Offers + "timeLeftLabel"), "1m 5s");
    season.seasonLeft = 0;
    Play(0.1);
    EXPECT_EQ(Text(Offers + "timeLeftLabel"), "0s");
}

TEST_F(SeasonOfferMenusTest, ACardBuysItsOwnOfferAndTheMenuClosesOnlyOnceThePurchaseSucceeded) {
    struct Case {
        const char* card;
        const char* product;
    };
    // The three passes share one UI, so each also shows that the menu can be opened again after a
    // sale closed it. The record and the counter are reset for each pass to keep the expected
    // values at one product and one close.
    for (const Case& c : {Case{"premiumPassWidget", "season_pass"}, Case{"managerWidget", "season_manager"},
                          Case{"packWidget", "season_pack"}}) {
        SCOPED_TRACE(c.card);
        season.bought.clear();
        closed = 0;
        OpenOffers();
        EXPECT_EQ(Tap(Offers + c.card + "/buyButton"), "tapped buyButton");
        EXPECT_EQ(season.bought, Strings{c.product});
        // Until the facade tells the success (for a pass, after its registration), the menu stays; a refused
        // registration never tells it.
        Play(1.0);
        EXPECT_EQ(Stack(), Strings{"SeasonOfferMenu"});
        EXPECT_EQ(closed, 0);
        // True means the card that asked was still alive to hear it; the close and the callback
        // checked below follow from that.
        EXPECT_TRUE(season.Succeed());
        Play(1.0);
        EXPECT_TRUE(Stack().empty());
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(SeasonOfferMenusTest, TheCloseButtonRunsTheOpenersCallbackOnceAndTheMainMenusOpeningHasNone) {
    OpenOffers();
    Tap(Offers + "closeButton");
    Play(1.0);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(closed, 1);
    // The main menu's button opens it without a callback: the earlier one is not run again.
    OpenOffers(false);
    Tap(Offers + "closeButton");
    Play(1.0);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(SeasonOfferMenusTest, APurchaseThatEndsAfterTheMenuIsGoneReachesNoCard) {
    OpenOffers();
    Tap(Offers + "packWidget/buyButton");
    // Disposing and then dropping the UI must release the card, so the weak listener expires and
    // Succeed returns false. The count staying at 0 shows that tearing the UI down is not treated
    // as the player closing the menu.
    ui->Dispose();
    ui = nullptr;
    EXPECT_FALSE(season.Succeed());
    EXPECT_EQ(closed, 0);
}

TEST_F(SeasonOfferMenusTest, ThePostSeasonMenuShowsItsCardAndClosesOnTheSale) {
    season.gemsLeft = 140;
    season.skillSteps = 2;
    // The zero minutes are left out rather than shown, so 10830 seconds reads "3h 30s".
    season.postSeasonLeft = 3 * 3600 + 30;
    ui->PostSeasonOfferMenuController().ShowMenu([this] { ++closed; });
    Play(1.0);
    EXPECT_EQ(Stack(), Strings{"PostSeasonOfferMenu"});
    const std::string card = PostSeason + "packWidget/";
    EXPECT_EQ(Text(card + "gemsLabel"), "140");
    EXPECT_EQ(Text(card + "timeLeftLabel"), "3h 30s");
    EXPECT_TRUE(Shown(card + "skillIcon1"));
    // Two skill steps fill icons 0 and 1; the slot with no sprite must be hidden, not left blank.
    EXPECT_FALSE(Shown(card + "skillIcon2"));
    EXPECT_EQ(UITree::Find(world, card + "skillIcon0")->GetComponent<Platform::UI::Image>()->sprite, "skill_step_0");
    // Past the post-season's end the count rests at 0.
    season.postSeasonLeft = -5;
    Play(0.1);
    EXPECT_EQ(Text(card + "timeLeftLabel"), "0s");

    EXPECT_EQ(Tap(card + "buyButton"), "tapped buyButton");
    EXPECT_EQ(season.bought, Strings{"post_season_pack"});
    Play(1.0);
    EXPECT_EQ(Stack(), Strings{"PostSeasonOfferMenu"});
    // The fake may signal this sale twice, by the callback given with the purchase and by the
    // listener. The count of exactly 1 below shows that the opener's callback still runs once.
    season.Succeed();
    Play(1.0);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(SeasonOfferMenusTest, AnOpeningWithoutCallbackDoesNotRunAnEarlierOpeningsOne) {
    // The start-up step opens it with a follow-up...
    ui->PostSeasonOfferMenuController().ShowMenu([this] { ++closed; });
    Play(1.0);
    Tap(PostSeason + "closeButton");
    Play(1.0);
    EXPECT_EQ(closed, 1);
    // ...and the main menu's button later without one: closing it repeats nothing.
    ui->PostSeasonOfferMenuController().ShowMenu({});
    Play(1.0);
    EXPECT_EQ(Stack(), Strings{"PostSeasonOfferMenu"});
    Tap(PostSeason + "closeButton");
    Play(1.0);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(SeasonOfferMenusTest, TheSeasonSeesAndHidesTheOfferMenusOnTheCanvas) {
    // Built from the same container as the UI, so it must see menus that were opened through the
    // UI's controllers and not by itself.
    SeasonMenus menus(container);
    EXPECT_FALSE(menus.IsSeasonOfferMenuVisible());
    OpenOffers();
    EXPECT_TRUE(menus.IsSeasonOfferMenuVisible());
    EXPECT_FALSE(menus.IsPostSeasonOfferMenuVisible());
    menus.HideSeasonOfferMenu();
    Play(1.0);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(menus.IsSeasonOfferMenuVisible());
    // Hiding from code runs the opener's callback just as the close button does.
    EXPECT_EQ(closed, 1);

    ui->PostSeasonOfferMenuController().ShowMenu({});
    Play(1.0);
    EXPECT_TRUE(menus.IsPostSeasonOfferMenuVisible());
    menus.HidePostSeasonOfferMenu();
    Play(1.0);
    EXPECT_TRUE(Stack().empty());
    // Hiding a menu that is not shown does nothing.
    menus.HidePostSeasonOfferMenu();
    Play(1.0);
    EXPECT_TRUE(Stack().empty());
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
