// The build menu played on the demo firm as the runner composes it (fixed frame time and seed): a room tapped
// through the city's camera, the menu's buttons tapped by name, what it shows read off the canvas.

#include "Game/Camera/DefaultBrovanCameraService.h"
#include "Game/Purchases/IPurchasesService.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/Testing/MenuTestFakes.h"
#include "Game/TimeToGems/ITimeToGemsService.h"
#include "Game/UI/Build/BrovanZoneMenus.h"
#include "Game/UI/Build/BuildMenu.h"
#include "Game/UI/Build/BuildMenuController.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/Popups/FinishWaitPopup.h"
#include "Game/Zones/IBrovanZoneBuildService.h"
#include "Game/Zones/IZoneMenus.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IUiProgressTimeReducerService.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Runtime/Secondary/ZoneZoomPoint.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Game::Testing::PlayTest;
using Platform::UI::UITree;
using eState = ReduceTimeVideoButton::eState;

constexpr const char* BOOTH = "RECEPTION_BOOTH_02";
constexpr const char* DIVORCE = "DIVORCE_OFFICE_01";
constexpr const char* ARCHIVE = "ARCHIVE_STORAGE_01";
constexpr const char* PARALEGAL = "PARALEGAL_STORAGE_01";
// Paths into the canvas tree; the helpers below append "/content/" and a child's path to the
// menu's.
constexpr const char* MENU = "Canvas/UI/Menus/BuildMenu";
constexpr const char* POPUP = "Canvas/UI/Menus/FinishWaitPopup";

using Testing::RecordingShop;
using Testing::WatchedVideos;

// Plays each test on a whole game in which the shop and the video service are replaced by objects
// of the fixture, so a test can read what was asked of them. The helpers go through the canvas and
// the city's camera as a player would, and reach into the game's container for the state behind
// it.
class BuildMenuPlay : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(NewGame()); }
    // A new player's firm, in a game of its own.
    void NewGame() {
        // This pointer leads into the running game, so it is cleared before that game goes.
        game = nullptr;
        shop.shown.clear();
        videos.contexts.clear();
        // The old game is destroyed before the new one is built; the assignment alone would
        // construct the second while the first still lived.
        playing.reset();
        playing =
            std::make_unique<PlayTest>(PlayTest::Options{.seed = 3, .bind = [this](Platform::DI::DiContainer& project) {
                                                             project.Bind<IShopMenuController>().FromInstance(shop);
                                                             project.Bind<Video::IVideoService>().FromInstance(videos);
                                                         }});
        ASSERT_TRUE(Play().Start()) << Play().error();
        ASSERT_TRUE(Play().RunUntilInGame());
        game = Play().game();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(Platform::Engine::Camera::main(), nullptr) << "the city's camera";
    }
    // The switches are static and outlive a test's game, so the defaults are put back for the next
    // test.
    void TearDown() override { Session::TestABUtils::BindSettings(Session::TestABUtilsSettings{}); }

    // Binds a fresh settings object, so a switch set earlier in the test falls back to its
    // default.
    static void Skip(const std::string& variant) {
        Session::TestABUtilsSettings settings;
        settings.skip = variant;
        Session::TestABUtils::BindSettings(settings);
    }

    Brovan::Zones::BrovanZoneController& Zone(const std::string& id) {
        auto* zone =
            dynamic_cast<Brovan::Zones::BrovanZoneController*>(game->Resolve<Tamsel::Zones::IZonesSystem>().Find(id));
        // The cast gives null for an unknown id and for a zone of another type; throwing ends the
        // test here, where an ASSERT could not be used because the function returns a reference.
        if (!zone) throw std::runtime_error("no zone " + id);
        return *zone;
    }
    // Build() is asked after HasBuild(), so a room without a build counts as not building.
    bool Building(const std::string& id) { return Zone(id).HasBuild() && Zone(id).Build().IsBuilding(); }
    // The lookup has to succeed for a hidden menu too, because MenuShown goes through it after a
    // close.
    BuildMenu& Menu() { return *UITree::Find(Play().world(), MENU, true)->GetComponent<BuildMenu>(); }
    bool MenuShown() { return Menu().IsVisible(); }
    bool PopupShown() {
        return UITree::Find(Play().world(), POPUP, true)->GetComponent<FinishWaitPopup>()->IsVisible();
    }
    // A cast to a reference throws when another type is bound, so the test ends here with an
    // exception and not later on a null pointer.
    Brovan::Currency::BrovanCurrencyController& Money() {
        return dynamic_cast<Brovan::Currency::BrovanCurrencyController&>(
            *game->Resolve<Brovan::Currency::ICurrencyService>().MoneyController());
    }
    Tamsel::Currency::Primary::IPremiumCurrencyController& Gems() {
        return *game->Resolve<Brovan::Currency::ICurrencyService>().GemsController();
    }
    // The concrete camera service is needed for centredOn and zoomedTo, through which the tests
    // see the last moves asked of it.
    Camera::DefaultBrovanCameraService& Camera() {
        return dynamic_cast<Camera::DefaultBrovanCameraService&>(game->Resolve<Camera::IBrovanCameraService>());
    }
    Zones::DefaultZoneMenus& ZoneMenus() {
        return dynamic_cast<Zones::DefaultZoneMenus&>(game->Resolve<Zones::IZoneMenus>());
    }

    // A finger on the room's box, through the city's camera; then the menu's show plays.
    void TapRoom(const std::string& id) {
        // Aims one unit above the room's position and projects that point to the screen, so the
        // room has to lie in the camera's view at this moment.
        const Platform::Engine::Transform& room = Zone(id).View()->transform();
        const glm::vec3 screen =
            Platform::Engine::Camera::main()->WorldToScreenPoint(room.position() + glm::vec3(0.0f, 1.0f, 0.0f));
        UITree::TapAt(Play().world(), {screen.x, screen.y});
        Play().Run(30);
    }
    // A button of the build menu's, by name; then its effects Play().
    std::string Tap(const std::string& path) {
        // The outcome is taken at the tap, before the 30 frames run, so it tells how the button
        // stood then and not after its effects. It names the last part of the path:
        // "alertMessageWidget/solveDependencyButton" gives "tapped solveDependencyButton".
        const std::string outcome = UITree::Tap(Play().world(), std::string(MENU) + "/content/" + path).ToString();
        Play().Run(30);
        return outcome;
    }
    std::string Text(const std::string& path) {
        return UITree::TextOf(Play().world(), std::string(MENU) + "/content/" + path);
    }
    bool Shown(const std::string& path) {
        return UITree::IsShown(Play().world(), std::string(MENU) + "/content/" + path);
    }
    // The limit is in seconds of game time, turned into frames. The tests use this for what the
    // game's own clock brings about, and WaitUntil for gems spent, which the server has to answer.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        return Play().RunUntil(condition, PlayTest::Frames(seconds));
    }

    PlayTest& Play() { return *playing; }

    // The menu's close button; then its hide plays.
    void Close() {
        UITree::Tap(Play().world(), std::string(MENU) + "/content/closeButton");
        Play().Run(60);
    }

    // These two are declared before the game, and so destroyed after it: the game's container is
    // bound to them and must not outlive them.
    RecordingShop shop;
    WatchedVideos videos;
    std::unique_ptr<PlayTest> playing;
    Platform::DI::DiContainer* game = nullptr;
};

TEST_F(BuildMenuPlay, AnUnmetDependencyShowsItsNeedAndTheBuildButtonWaitsUntilItsBuildEnds) {
    // More than the 600 asked, so a lack of money can't be what bars the build button below.
    Money().AddAmount(5000, "Test", "", "");
    TapRoom(DIVORCE);
    ASSERT_TRUE(MenuShown()) << "a tap on a room not built opens its build menu";
    EXPECT_EQ(Menu().Zone(), &Zone(DIVORCE));
    EXPECT_EQ(Text("titleLabel"), "Divorce office");
    EXPECT_EQ(UITree::SpriteOf(Play().world(), std::string(MENU) + "/content/icon"), "build_divorce_office_1");
    EXPECT_EQ(Text("buildButton/priceLabel"), "600");
    EXPECT_TRUE(Shown("alertMessageWidget"));
    EXPECT_EQ(Text("alertMessageWidget/messageLabel"), "Needs Traffic office level 2");
    EXPECT_EQ(Text("zoneBuildProgressBar/captionLabel"), "Build time");
    EXPECT_EQ(Text("zoneBuildProgressBar/timeLabel"), "30s");

    // The balance before the refused tap, to show that the tap costs nothing.
    const double money = Money().GetAmount();
    EXPECT_EQ(Tap("buildButton"), "not interactable buildButton");
    EXPECT_FALSE(Building(DIVORCE));
    EXPECT_EQ(Money().GetAmount(), money);

    // The solve button takes the player to the office that must grow first, and opens its menu.
    EXPECT_EQ(Tap("alertMessageWidget/solveDependencyButton"), "tapped solveDependencyButton");
    constexpr const char* OFFICE_MENU = "Canvas/UI/Menus/OfficeRoomMenu";
    // Up to 2 s, as the camera or the menus may take some frames before the office's menu is on
    // the canvas.
    ASSERT_TRUE(RunUntil([&] { return UITree::IsShown(Play().world(), OFFICE_MENU); }, 2));
    UITree::Tap(Play().world(), std::string(OFFICE_MENU) + "/content/closeButton");
    Play().Run(60);

    // The office's level 2 builds meanwhile (its improvements taken as done): once its build ends the open menu
    // refreshes.
    Zone("TRAFFIC_OFFICE_01").Build().LevelUp();
    // Level 2 is under way but not reached, which sets up the check that a running build does not
    // yet meet the need.
    ASSERT_TRUE(Building("TRAFFIC_OFFICE_01"));
    Play().Run(60);
    // The divorce office was not tapped again, so its menu has stayed open under the office's.
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(Tap("buildButton"), "not interactable buildButton") << "while the office builds";
    ASSERT_TRUE(RunUntil([&] { return !Building("TRAFFIC_OFFICE_01"); }, 40));
    // No tap falls between the end of the build and the checks below, so the menu must have
    // refreshed by itself.
    Play().Run(2);
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(Shown("alertMessageWidget"));
    EXPECT_EQ(Tap("buildButton"), "tapped buildButton");
    EXPECT_TRUE(Building(DIVORCE));
}

TEST_F(BuildMenuPlay, ABuildTappedIsPaidGivenATeamAndPricedInGemsByItsTimeLeft) {
    auto& builders = game->Resolve<Brovan::Builders::IBuildersService>();
    // Counted before the build, so the check below holds whatever number of teams is already at
    // work.
    const std::size_t busy = builders.BusyBuilders().size();
    TapRoom(BOOTH);
    ASSERT_TRUE(MenuShown());
    EXPECT_EQ(Text("titleLabel"), "Reception booth");
    EXPECT_EQ(Text("descriptionLabel"), "A receptionist sends each client on to an office.");
    EXPECT_FALSE(Shown("alertMessageWidget"));
    EXPECT_FALSE(Shown("accelerateBuildButton"));

    EXPECT_EQ(Tap("buildButton"), "tapped buildButton");
    ASSERT_TRUE(Building(BOOTH));
    // Spending is kept under a pair of kind and room, and at() throws if nothing was paid under
    // it. The extra parentheses keep the comma inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Money().Spent().at({"Build", BOOTH})), 150.0) << "paid as a build";
    EXPECT_EQ(builders.BusyBuilders().size(), busy + 1);
    // The two buttons trade places once the build runs: the money price goes and the gems price
    // comes.
    EXPECT_FALSE(Shown("buildButton"));
    EXPECT_TRUE(Shown("accelerateBuildButton"));
    EXPECT_EQ(Text("zoneBuildProgressBar/captionLabel"), "Time left");

    // The bar runs and the gems price follows the time left.
    const auto& gems = game->Resolve<TimeToGems::ITimeToGemsService>();
    std::vector<int> prices;
    // Three steps of 6 s come to 18 s of the booth's 20 s build. A fourth step, or steps of 7 s,
    // would outlast the build, and the menu hides when its room is finished.
    for (int second = 0; second < 3; ++second) {
        const int price = Menu().AccelerateBuildPrice();
        // No frame runs between reading the menu's price and asking the service, so both speak of
        // the same time left and must agree exactly.
        EXPECT_EQ(price, gems.GetGemsCost(Zone(BOOTH).Build().RemainingTime()));
        EXPECT_EQ(Text("accelerateBuildButton/priceLabel"), std::to_string(price));
        prices.push_back(price);
        Play().Run(PlayTest::Frames(6));
    }
    EXPECT_GT(prices.front(), 0);
    // Equal prices pass, since the gems asked need not change with each step; what is ruled out is
    // a price that rises as the time runs down.
    EXPECT_GE(prices.front(), prices.back());
    const std::optional<float> progress =
        UITree::ValueOf(Play().world(), std::string(MENU) + "/content/zoneBuildProgressBar");
    ASSERT_TRUE(progress);
    EXPECT_NEAR(*progress, Zone(BOOTH).Build().Progress(), 1e-3);
    // After at least 18 of 20 s the bar should stand near 0.9, so half is a loose bound that still
    // tells a running bar from one stuck at its start.
    EXPECT_GT(*progress, 0.5f);
}

TEST_F(BuildMenuPlay, TheGemsButtonFinishesTheBuildOrOpensTheShopOnGems) {
    struct Case {
        const char* what;
        bool gemsShort;
    };
    // The order matters. The first case leaves the booth building, the second leaves it built; the
    // short case ends with a new game, so the second finds the booth unbuilt and the gems back.
    for (const Case c : {Case{"gems short: the shop on its gems, nothing finished", true},
                         Case{"gems enough: the build ends and its menu goes", false}}) {
        SCOPED_TRACE(c.what);
        if (c.gemsShort) {
            // The server takes the player's gems first.
            bool spent = false;
            // Spends the whole balance and waits for the callback, because the amount drops after
            // the server's answer and not at the call.
            game->Resolve<Purchases::IPurchasesService>().SpendGems(Gems().GetPremiumAmount(), [&] { spent = true; });
            ASSERT_TRUE(Play().WaitUntil([&] { return spent; }));
            Play().Run(30);
            ASSERT_EQ(Gems().GetPremiumAmount(), 0);
        }
        const int gems = Gems().GetPremiumAmount();
        TapRoom(BOOTH);
        ASSERT_EQ(Tap("buildButton"), "tapped buildButton");
        ASSERT_TRUE(Building(BOOTH));
        // Read with no frame between it and the tap, so the balance checked below can be worked
        // out from it.
        const int price = Menu().AccelerateBuildPrice();
        EXPECT_EQ(Tap("accelerateBuildButton"), "tapped accelerateBuildButton");
        if (c.gemsShort) {
            // The whole list is compared, so a shop opened twice, or on another target, fails as
            // well.
            EXPECT_EQ(shop.shown, std::vector<eFocusTarget>{eFocusTarget::COINS});
            EXPECT_TRUE(Building(BOOTH));
            EXPECT_TRUE(MenuShown());
        } else {
            ASSERT_TRUE(Play().WaitUntil([&] { return !Building(BOOTH); }));
            Play().Run(60);
            EXPECT_EQ(Zone(BOOTH).Model().level, 1);
            EXPECT_FALSE(MenuShown()) << "the finished build hides the menu showing its room";
            // This tells a build ended by gems from one that merely ran out its 20 s, which would
            // leave the balance as it was.
            EXPECT_EQ(Gems().GetPremiumAmount(), gems - price);
            EXPECT_TRUE(shop.shown.empty());
        }
        if (c.gemsShort) {
            // An ASSERT inside NewGame returns from NewGame alone; the wrapper stops this test
            // too, before it goes on with a half-started game.
            ASSERT_NO_FATAL_FAILURE(NewGame());
        }
    }
}

TEST_F(BuildMenuPlay, TheSkipSwitchShowsTheVideoButtonThatShortensTheBuildAndCountsTheAd) {
    struct Case {
        const char* variant;
        bool video;
    };
    for (const Case c : {Case{"A", false}, Case{"B", true}}) {
        SCOPED_TRACE(c.variant);
        Skip(c.variant);
        // Both cases share one game, and case A leaves its room building, so case B needs a room
        // of its own that is still unbuilt. The firm's two teams are enough for both.
        const std::string zone = c.video ? BOOTH : ARCHIVE;
        Money().AddAmount(1000, "Test", "", "");
        TapRoom(zone);
        ASSERT_TRUE(MenuShown());
        ASSERT_EQ(Tap("buildButton"), "tapped buildButton");
        ASSERT_TRUE(Building(zone));
        EXPECT_EQ(Shown("reduceTimeVideoButton"), c.video);
        EXPECT_EQ(Shown("remainingAdsLabel"), c.video);
        if (c.video) {
            ReduceTimeVideoButton& button = *Menu().reduceTimeVideoButton;
            EXPECT_EQ(button.State(), eState::AVAILABLE);
            // The count reads as videos left of those allowed: 3/3 before the first, 2/3 after it.
            EXPECT_EQ(Text("remainingAdsLabel"), "Ads 3/3");
            EXPECT_EQ(Text("reduceTimeVideoButton/reductionLabel"), "-1m");
            // A video takes a minute off: the booth's 20 s build ends, and the menu showing it goes.
            // (Once the video is watched the button waits out its cooldown, so the tap reads as not interactable.)
            Tap("reduceTimeVideoButton");
            // One entry means one video, asked for under the build menu's own context.
            EXPECT_EQ(videos.contexts, std::vector<std::string>{"TIME_BUILDING"});
            EXPECT_FALSE(Building(zone));
            EXPECT_EQ(Zone(zone).Model().level, 1);
            EXPECT_FALSE(MenuShown());
            // The cooldown and the count are the shortened wait's.
            const auto& waits = game->Resolve<ProgressTimeReducer::IUiProgressTimeReducerService>();
            // The wait's id ends in the level the build started from. The room is at level 1 by
            // now, yet its wait is still "RECEPTION_BOOTH_02_0"; an id made from the new level
            // would name another wait.
            EXPECT_GT(waits.GetRemainingCooldown(std::string(BOOTH) + "_0"), 0);
            // The menu is hidden here, but its button and label still exist and can be read, and
            // they must show the wait that was shortened.
            EXPECT_EQ(button.State(), eState::COOLDOWN);
            EXPECT_EQ(Text("remainingAdsLabel"), "Ads 2/3");
            // The finished build has already hidden the menu, so there is nothing left to close.
            continue;
        }
        Close();
        EXPECT_FALSE(MenuShown());
    }
}

TEST_F(BuildMenuPlay, TheCameraFramesTheRoomAndGetsItsZoomBackWhenTheMenuHides) {
    // A zoom unlike both the menu's 0.85 and the 1.0 its stored zoom starts with, so getting 1.3
    // back proves that it was read from the camera. The zero duration puts it in place before the
    // tap.
    Camera().ZoomTo(1.3f, 0.0f);
    TapRoom(BOOTH);
    ASSERT_TRUE(MenuShown());
    ASSERT_TRUE(Camera().centredOn);
    const glm::vec3 room = Zone(BOOTH).View()->transform().position();
    EXPECT_EQ(Camera().centredOn->point, room) << "no zoom point: the room's own place";
    EXPECT_FLOAT_EQ(Camera().centredOn->zoomFactor, 0.85f);
    EXPECT_FLOAT_EQ(Camera().centredOn->verticalOffset, 0.45f);
    EXPECT_FLOAT_EQ(Camera().centredOn->duration, 0.2f);

    // The player moves the camera meanwhile; the zoom found at the show comes back as the menu hides.
    Camera().CenterOnPoint({1, 2, 3}, 0.6f, 0.5f);
    // The camera stands at 0.6 now, so a menu that read the zoom at the hide and not at the show
    // would give back the wrong one.
    Close();
    EXPECT_FALSE(MenuShown());
    ASSERT_TRUE(Camera().zoomedTo);
    EXPECT_FLOAT_EQ(Camera().zoomedTo->zoomFactor, 1.3f);
    // The test itself asked for 1.3 at the start, but with no duration; the half second is what
    // marks this call as the menu's.
    EXPECT_FLOAT_EQ(Camera().zoomedTo->duration, 0.5f);
    EXPECT_EQ(UITree::SpriteOf(Play().world(), std::string(MENU) + "/content/icon"), "") << "cleared after the hide";

    // A room with a zoom point is framed at the point, with its zoom.
    Brovan::Zones::BrovanZoneView& view = *Zone(DIVORCE).View();
    // Gives the room a zoom point as its data would; the lines below need the object this creates.
    view.OnHasZoomPointChanged(true);
    ASSERT_TRUE(view.zoomPoint);
    // Both values differ from what the menu falls back on: 0.6 against 0.85, and a place two units
    // from the room's own, so the checks can't pass by the fallback.
    view.zoomPoint->_zoom = 0.6f;
    view.zoomPoint->transform().SetPosition(view.transform().position() + glm::vec3(0, 0, -2));
    TapRoom(DIVORCE);
    ASSERT_TRUE(MenuShown());
    EXPECT_EQ(Camera().centredOn->point, view.zoomPoint->position());
    EXPECT_FLOAT_EQ(Camera().centredOn->zoomFactor, 0.6f);
}

TEST_F(BuildMenuPlay, WithBothTeamsBuildingAThirdBuildOffersToFinishTheFirstToEnd) {
    auto& builds = game->Resolve<Zones::IBrovanZoneBuildService>();
    auto& builders = game->Resolve<Brovan::Builders::IBuildersService>();
    const auto levelUp = [&](const std::string& id) {
        // Paid for beforehand, so that money is not what refuses a build in this test about teams.
        Money().AddAmount(1000, "Test", "", "");
        return builds.LevelUpZone(Zone(id));
    };
    const std::string popup = POPUP;
    const auto popupText = [&](const std::string& path) {
        return UITree::TextOf(Play().world(), popup + "/content/" + path);
    };
    // Both teams at work: the archive ends first (30 s), the paralegal storage's level 2 later (40 s).
    ASSERT_TRUE(levelUp(PARALEGAL));
    // Started second but ends first, 30 s against 40 s, so the popup has to choose by the time
    // left and not by the order of starting.
    ASSERT_TRUE(levelUp(ARCHIVE));
    ASSERT_FALSE(builders.ThereIsAnyIdle());

    Money().AddAmount(1000, "Test", "", "");
    TapRoom(BOOTH);
    // Busy builders don't disable the button: the tap goes through, and the popup answers it in
    // place of a build.
    ASSERT_EQ(Tap("buildButton"), "tapped buildButton");
    EXPECT_FALSE(Building(BOOTH));
    ASSERT_TRUE(PopupShown()) << "the builders are busy";
    EXPECT_EQ(popupText("titleLabel"), "Builders busy");
    EXPECT_EQ(popupText("elementNameLabel"), "Archive") << "the build that ends first";
    const auto& gems = game->Resolve<TimeToGems::ITimeToGemsService>();
    // The popup's price is compared with the archive's time left in the same frame, so it must
    // match to the gem.
    EXPECT_EQ(popupText("finishButton/priceLabel"),
              std::to_string(gems.GetGemsCost(Zone(ARCHIVE).Build().RemainingTime())));
    const std::optional<float> progress = UITree::ValueOf(Play().world(), popup + "/content/progressBarSlider");
    ASSERT_TRUE(progress);
    EXPECT_NEAR(*progress, Zone(ARCHIVE).Build().Progress(), 1e-3);

    // It hides itself when that build ends.
    ASSERT_TRUE(RunUntil([&] { return !Building(ARCHIVE); }, 35));
    Play().Run(30);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(MenuShown()) << "the build menu waits under it";

    // The freed team goes to the archive's cubicle: the storage's build ends first now, and is finished with gems.
    ASSERT_TRUE(levelUp("ARCHIVE_CUBICLE_01"));
    ASSERT_EQ(Tap("buildButton"), "tapped buildButton");
    // About 10 s of the storage's 40 s are left by now, so few frames may run before the gems tap,
    // or the build would end by itself.
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(popupText("elementNameLabel"), "Paralegal room");
    ASSERT_EQ(UITree::Tap(Play().world(), popup + "/content/finishButton").ToString(), "tapped finishButton");
    ASSERT_TRUE(Play().WaitUntil([&] { return !Building(PARALEGAL); }));
    Play().Run(30);
    EXPECT_EQ(Zone(PARALEGAL).Model().level, 2);
    EXPECT_FALSE(PopupShown());

    // Busy again: the builders' shop opens once the popup has hidden.
    ASSERT_TRUE(levelUp("RECEPTION_BOOTH_01"));
    ASSERT_EQ(Tap("buildButton"), "tapped buildButton");
    ASSERT_TRUE(PopupShown());
    // Tapped through the tree directly: the fixture's Tap looks under the build menu, and would
    // run 30 frames before the shop could be checked.
    ASSERT_EQ(UITree::Tap(Play().world(), popup + "/content/purchaseBuildersButton").ToString(),
              "tapped purchaseBuildersButton");
    EXPECT_TRUE(shop.shown.empty()) << "not before the popup has hidden";
    Play().Run(60);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(shop.shown, std::vector<eFocusTarget>{eFocusTarget::BUILDERS});

    // With the builders' shop switch on and room for another team, the shop opens in place of the popup.
    ASSERT_FALSE(builders.ThereIsAnyIdle());
    // The shop replaces the popup while another team can still be bought, so the test first makes
    // sure that this is so.
    ASSERT_FALSE(builders.HasMaxBuilders());
    Session::TestABUtilsSettings sendToShop;
    sendToShop.builderux = "B";
    Session::TestABUtils::BindSettings(sendToShop);
    // Drops the entry left by the popup's button, so the one found below comes from this tap.
    shop.shown.clear();
    ASSERT_EQ(Tap("buildButton"), "tapped buildButton");
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Building(BOOTH));
    EXPECT_EQ(shop.shown, std::vector<eFocusTarget>{eFocusTarget::BUILDERS});

    // With nothing building there is nothing to finish: no popup over nothing.
    ZoneMenus().ShowFinishWaitPopup(nullptr);
    // Gives a popup that was wrongly opened the frames to appear before it is looked for.
    Play().Run(30);
    EXPECT_FALSE(PopupShown());
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
