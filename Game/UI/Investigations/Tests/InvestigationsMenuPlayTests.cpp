// The investigations menu and an investigation's card played in the composed game (fixed frame time and seed,
// the local server): opened as the HUD's button opens it, tabs, squares and buttons tapped by name, what they show
// read off the canvas, and the research followed live.

#include "Game/Audio/DefaultSoundService.h"
#include "Game/Investigation/UIInvestigationAdapter.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Purchases/IPurchasesService.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/Testing/MenuTestFakes.h"
#include "Game/TimeToGems/ITimeToGemsService.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/Investigations/InvestigationFinishWaitPopupDataService.h"
#include "Game/UI/Popups/FinishWaitPopup.h"
#include "Game/UI/Popups/FinishWaitPopupController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IProgressTimeReducerSystem.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IUiProgressTimeReducerService.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/IInvestigationsMenuController.h"
#include "Game/UI/Investigations/InvestigationsMenu.h"
#include "Game/UI/Investigations/UpgradeInvestigationPopup.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationModel.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationStaticModel.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationStaticModelService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Brovan::Investigation::eInvestigationType;
using Game::Testing::PlayTest;
using Platform::UI::UITree;
using Strings = std::vector<std::string>;

constexpr const char* MENU = "Canvas/UI/Menus/InvestigationsMenu";
// Ends with a slash, so a tab's name is appended directly, while GROUPS below has none and its
// users add "/Group_..." themselves.
const std::string TABS = std::string(MENU) + "/content/tabs/bar/";
const std::string GROUPS = std::string(MENU) + "/content/groups/viewport/container";

// Keeps the name of each sound asked for, in order and with repeats, and does not call the base
// class. Tests count the entries to tell one playing from two.
struct RecordingSounds : Audio::DefaultSoundService {
    void PlaySound(const std::string& name) override { played.push_back(name); }
    Strings played;
};

using Testing::RecordingShop;
using Testing::WatchedVideos;

// Rows of the test's own: id, type and subtype.
struct Rows : Brovan::Investigation::IInvestigationStaticModelService {
    struct Row {
        std::string id;
        eInvestigationType type;
        std::string subtype;
        // Rows written with three values keep these 30 seconds; a fourth value replaces them, as
        // in {"R1", ..., "STATS", 600}.
        std::int32_t unlockTime = 30;
    };
    // Builds new models from rows on each call, so rows must be filled before the game asks for
    // them, that is, before Start. Cost, statistic and value are the same for each row, and no
    // parent is set, so a test can start any of these without finishing another first.
    std::vector<std::shared_ptr<const Brovan::Investigation::InvestigationStaticModel>> GetStaticModels()
        const override {
        std::vector<std::shared_ptr<const Brovan::Investigation::InvestigationStaticModel>> made;
        for (const Row& row : rows) {
            auto model = std::make_shared<Brovan::Investigation::InvestigationStaticModel>();
            model->id = row.id;
            model->type = row.type;
            model->subtype = row.subtype;
            model->unlockCost = 100;
            model->unlockTime = row.unlockTime;
            model->statisticId = "CUSTOMER_TIMEWAIT";
            model->statisticValue = 0.1f;
            made.push_back(model);
        }
        return made;
    }
    std::vector<Row> rows;
};

class InvestigationsMenuPlay : public ::testing::Test {
protected:
    // A new player's firm; with rows of the test's own when given.
    void Start(Rows* rows = nullptr) {
        // The fakes are bound as instances of the fixture's own members, which is why a test can
        // read sounds.played or shop.shown after the game has used them. The static model service
        // is replaced only when rows are given; otherwise the game keeps its own investigations,
        // such as STATS_1.
        play = std::make_unique<PlayTest>(PlayTest::Options{
            .seed = 3, .bind = [this, rows](Platform::DI::DiContainer& project) {
                project.Bind<Core::Audio::ISoundService>().FromInstance(sounds);
                project.Bind<IShopMenuController>().FromInstance(shop);
                project.Bind<Video::IVideoService>().FromInstance(videos);
                if (rows) project.Bind<Brovan::Investigation::IInvestigationStaticModelService>().FromInstance(*rows);
            }});
        // A failing ASSERT only returns from this helper, not from the test. Callers therefore
        // wrap Start in ASSERT_NO_FATAL_FAILURE, or they would go on with game still null.
        ASSERT_TRUE(play->Start()) << play->error();
        ASSERT_TRUE(play->RunUntilInGame());
        // Belongs to the current play, so it is fetched anew on each Start; a second Start in one
        // test replaces the play and with it this container.
        game = play->game();
        ASSERT_NE(game, nullptr);
    }
    // As the HUD's investigations button opens it.
    void Open(eInvestigationType type) {
        auto& menu = game->Resolve<IInvestigationsMenuController>();
        // The tab is chosen before the show, so the menu opens on it already switched. The half
        // second of frames afterwards lets the show animation run before anything is tapped.
        menu.SelectInstantly(type);
        menu.Show();
        play->Run(PlayTest::Frames(0.5));
        ASSERT_TRUE(UITree::IsShown(play->world(), MENU));
    }
    Platform::Engine::SceneObject& Object(const std::string& path) {
        Platform::Engine::SceneObject* found = UITree::Find(play->world(), path, true);
        // Throws where a null would have to be checked, so callers can chain straight on from the
        // result. GoogleTest reports the exception as a failure that names the path.
        if (!found) throw std::runtime_error("nothing at " + path);
        return *found;
    }
    // The groups shown, each as "name title: squares...".
    Strings Shown() {
        // Walks the container's children in order and skips inactive ones, so the result gives
        // both what is shown and in which order. A group with two squares becomes "Group_STATS
        // Statistics: Investigation_STATS_1 Investigation_STATS_4"; an empty tab gives an empty
        // list.
        Strings shown;
        for (const auto& group : Object(GROUPS).children()) {
            if (!group->activeSelf()) continue;
            std::string line =
                group->name() + " " + UITree::TextOf(play->world(), GROUPS + "/" + group->name() + "/title") + ":";
            // Squares are pooled, so inactive ones can remain among the children and must not be
            // listed.
            for (const auto& square : group->transform().Find("squares")->gameObject().children())
                if (square->activeSelf()) line += " " + square->name();
            shown.push_back(line);
        }
        return shown;
    }
    Brovan::Investigation::InvestigationController& Investigation(const std::string& id) {
        // The id has to exist in the running game's rows, because the found pointer is
        // dereferenced at once.
        return *game->Resolve<Brovan::Investigation::IInvestigationSystem>().Find(id);
    }
    Strings TriggersOf(const std::string& squarePath) {
        Strings triggers;
        // Keeps the recorded calls that begin with "SetTrigger", argument included, so an unlock
        // reads "SetTrigger Unlock". The record builds up until ClearRecordedCalls, so a test that
        // wants only later triggers clears it first.
        for (const std::string& call : Object(squarePath).GetComponent<Platform::Engine::Animator>()->recordedCalls())
            if (call.rfind("SetTrigger", 0) == 0) triggers.push_back(call);
        return triggers;
    }

    RecordingSounds sounds;
    RecordingShop shop;
    WatchedVideos videos;
    // Declared after the fakes, so it is destroyed before them: members go in reverse order, and
    // the game never outlives the instances bound into it.
    std::unique_ptr<PlayTest> play;
    Platform::DI::DiContainer* game = nullptr;
};

// Goes through the real HUD button, not the Open helper, to cover the whole round trip: HUD
// visible, menu over it, HUD back once the menu stack is empty.
TEST_F(InvestigationsMenuPlay, TheHudsButtonOpensItOnTheFirstTabAndItsCloseButtonBringsTheHudBack) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto& ui = game->Resolve<BrovanUISystem>();
    ASSERT_TRUE(play->RunUntil([&] { return ui.MainMenu() && ui.MainMenu()->IsVisible(); }, PlayTest::Frames(2)));
    // Leaves another tab selected beforehand. Finding BROVANFIRM selected after the tap then
    // proves that the button chooses the first tab itself and does not just reopen the last one.
    game->Resolve<IInvestigationsMenuController>().SelectInstantly(eInvestigationType::EMPLOYEE);
    ASSERT_EQ(UITree::Tap(play->world(), "Canvas/UI/MainMenu/investigationsButton"), UITree::TapResult::Tapped);
    play->Run(PlayTest::Frames(0.5));
    ASSERT_TRUE(UITree::IsShown(play->world(), MENU));
    EXPECT_FALSE(ui.MainMenu()->IsVisible()) << "the HUD hides behind the menu";
    auto* firm = Object(TABS + "Tab_BROVANFIRM").GetComponent<InvestigationTabButton>();
    ASSERT_NE(firm, nullptr);
    EXPECT_TRUE(firm->IsSelected());
    EXPECT_EQ(Shown(), (Strings{"Group_STATS Statistics: Investigation_STATS_1 Investigation_STATS_4"}));

    UITree::Tap(play->world(), std::string(MENU) + "/content/closeButton");
    // Closing takes some frames, so both conditions are polled for up to two seconds: no menu left
    // on the stack and the HUD visible again.
    ASSERT_TRUE(
        play->RunUntil([&] { return ui.IsMenuStackEmpty() && ui.MainMenu()->IsVisible(); }, PlayTest::Frames(2)));
}

TEST_F(InvestigationsMenuPlay, GroupsFollowEachSubtypesFirstInvestigationAndLeaveOutThoseWithout) {
    Rows rows;
    // The order matters. F1 opens the DELIVERY group and F3 the STATS group, then F4 comes last
    // yet joins F1, so the expected text has DELIVERY first with F1 and F4 together. M1's subtype
    // is in lower case to test the title lookup.
    rows.rows = {{"F1", eInvestigationType::BROVANFIRM, "DELIVERY"},
                 {"F2", eInvestigationType::BROVANFIRM, ""},
                 {"E1", eInvestigationType::ECONOMY, ""},
                 {"F3", eInvestigationType::BROVANFIRM, "STATS"},
                 {"F4", eInvestigationType::BROVANFIRM, "DELIVERY"},
                 {"E2", eInvestigationType::ECONOMY, ""},
                 {"M1", eInvestigationType::EMPLOYEE, "stats"}};
    ASSERT_NO_FATAL_FAILURE(Start(&rows));
    struct Case {
        eInvestigationType type;
        Strings groups;
    };
    const Case cases[] = {
        {eInvestigationType::BROVANFIRM,
         {"Group_DELIVERY Delivery: Investigation_F1 Investigation_F4", "Group_STATS Statistics: Investigation_F3"}},
        // Every investigation of the type lacks a subtype: the tab is empty.
        {eInvestigationType::ECONOMY, {}},
        // The title's key takes the subtype in upper case.
        {eInvestigationType::EMPLOYEE, {"Group_stats Statistics: Investigation_M1"}},
    };
    ASSERT_NO_FATAL_FAILURE(Open(eInvestigationType::BROVANFIRM));
    for (const Case& c : cases) {
        // Adds the type's number to a failure message, since the same expectation runs for each
        // case.
        SCOPED_TRACE(static_cast<int>(c.type));
        // No frames run between the switch and the reading below, so the groups must be rebuilt
        // inside this call. That is what sets it apart from a tapped tab, which fades.
        game->Resolve<IInvestigationsMenuController>().SelectInstantly(c.type);
        EXPECT_EQ(Shown(), c.groups);
    }
}

// Checks the labels and a square's card first, then taps two tabs in quick succession. The second
// tap lands while the first one's groups are still fading, and only the second tab's groups may
// remain at the end.
TEST_F(InvestigationsMenuPlay, TheTabsAreTheTypesAndASecondSwitchDuringTheFadeShowsOnlyItsOwnGroups) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open(eInvestigationType::BROVANFIRM));
    EXPECT_EQ(UITree::TextOf(play->world(), TABS + "Tab_BROVANFIRM/nameLabel"), "Firm");
    EXPECT_EQ(UITree::TextOf(play->world(), TABS + "Tab_ECONOMY/nameLabel"), "Economy");
    EXPECT_EQ(UITree::TextOf(play->world(), TABS + "Tab_EMPLOYEE/nameLabel"), "Staff");
    EXPECT_EQ(Shown(), (Strings{"Group_STATS Statistics: Investigation_STATS_1 Investigation_STATS_4"}));
    EXPECT_EQ(UITree::TextOf(play->world(), GROUPS + "/Group_STATS/squares/Investigation_STATS_1/nameLabel"),
              "Waiting room study");
    // A square's tap opens its investigation's card.
    ASSERT_EQ(UITree::Tap(play->world(), GROUPS + "/Group_STATS/squares/Investigation_STATS_4"),
              UITree::TapResult::Tapped);
    play->Run(PlayTest::Frames(0.5));
    auto& card = game->Resolve<UpgradeInvestigationPopup>();
    ASSERT_TRUE(card.IsVisible());
    ASSERT_NE(card.Investigation(), nullptr);
    EXPECT_EQ(card.Investigation()->Id(), "STATS_4");
    // The card lies over the menu, so it is closed before the tabs underneath are tapped.
    UITree::Tap(play->world(), "Canvas/UI/Menus/UpgradeInvestigationPopup/content/closeButton");
    play->Run(PlayTest::Frames(0.5));
    ASSERT_FALSE(card.IsVisible());

    ASSERT_EQ(UITree::Tap(play->world(), TABS + "Tab_ECONOMY"), UITree::TapResult::Tapped);
    // The tab's own switch (0.2 s) is over, the groups' fade (0.2 s out, 0.2 s in) is not.
    play->Run(PlayTest::Frames(0.25));
    ASSERT_EQ(UITree::Tap(play->world(), TABS + "Tab_EMPLOYEE"), UITree::TapResult::Tapped);
    // A tenth of a second is half of the 0.2 s fade-out begun by the second tap, so the alpha must
    // be below 1 here.
    play->Run(PlayTest::Frames(0.1));
    EXPECT_LT(Object(GROUPS).GetComponent<Platform::UI::CanvasGroup>()->alpha, 1.0f) << "fading out again";
    // Together with the 0.1 s above, 0.6 s have passed since the second tap, more than the 0.4 s a
    // full fade out and in needs. The groups must be final and fully opaque.
    play->Run(PlayTest::Frames(0.5));
    EXPECT_EQ(Shown(), (Strings{"Group_STATS Statistics: Investigation_STATS_3",
                                "Group_DELIVERY Delivery: Investigation_DELIVERY_CONTROL"}));
    EXPECT_FLOAT_EQ(Object(GROUPS).GetComponent<Platform::UI::CanvasGroup>()->alpha, 1.0f);
}

// Follows one menu through a start, a finish in the shown tab, a finish in another tab and a
// finish after closing. The sound count runs through the phases as 1, 2 and still 2, so their
// order cannot be changed without changing the numbers.
TEST_F(InvestigationsMenuPlay, ItFollowsTheResearchWhileItShows) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open(eInvestigationType::BROVANFIRM));
    const std::string square = GROUPS + "/Group_STATS/squares/Investigation_STATS_1";
    const std::string alert = TABS + "Tab_BROVANFIRM/alert";
    ASSERT_TRUE(UITree::IsShown(play->world(), alert)) << "STATS_1 can be researched";
    EXPECT_TRUE(UITree::IsShown(play->world(), square + "/available"));

    // A start: the square shows its research, and with the one investigator busy nothing can be started.
    game->Resolve<Investigation::UIInvestigationAdapter>().StartInvestigation(Investigation("STATS_1"));
    // Read without running a frame after the start: the started event itself has to refresh the
    // visible menu.
    EXPECT_TRUE(UITree::IsShown(play->world(), square + "/inProgress"));
    EXPECT_FALSE(UITree::IsShown(play->world(), square + "/available"));
    EXPECT_FALSE(UITree::IsShown(play->world(), alert));
    // STATS_1 takes 60 s, so 30 s of frames bring the bar to about 0.5; the tolerance of 0.05
    // allows for 3 s either way.
    play->Run(PlayTest::Frames(30));
    EXPECT_NEAR(*UITree::ValueOf(play->world(), square + "/inProgress/bar"), 0.5f, 0.05f) << "half of 60 s";

    // A finish in the shown tab: the sound, the square's unlock, the unlocked look.
    ASSERT_TRUE(play->RunUntil([&] { return Investigation("STATS_1").Model().IsUnlocked; }, PlayTest::Frames(31)));
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "ui_investigation_unlock"), 1);
    EXPECT_EQ(TriggersOf(square), (Strings{"SetTrigger Unlock"}));
    EXPECT_TRUE(UITree::IsShown(play->world(), square + "/unlocked"));

    // A finish in another tab: the sound alone.
    game->Resolve<IInvestigationsMenuController>().SelectInstantly(eInvestigationType::ECONOMY);
    // The pooled square may be the one that played before: only what it hears from now counts.
    Object(GROUPS + "/Group_STATS/squares/Investigation_STATS_2")
        .GetComponent<Platform::Engine::Animator>()
        ->ClearRecordedCalls();
    // STATS_4 belongs to the BROVANFIRM tab while ECONOMY is shown. The controller plays the sound
    // for any finish while the menu is visible, so the count rises to 2, but no square on show may
    // get the unlock trigger.
    Investigation("STATS_4").FinishInvestigation();
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "ui_investigation_unlock"), 2);
    EXPECT_TRUE(TriggersOf(GROUPS + "/Group_STATS/squares/Investigation_STATS_2").empty());

    // Closed, it hears nothing.
    UITree::Tap(play->world(), std::string(MENU) + "/content/closeButton");
    play->Run(PlayTest::Frames(0.5));
    ASSERT_FALSE(UITree::IsShown(play->world(), MENU));
    // The controller returns early from a finish when the menu is not visible, before it reaches
    // the sound, so the count stays at 2.
    Investigation("STATS_2").FinishInvestigation();
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "ui_investigation_unlock"), 2);
}

// An investigation's card, opened from its square, its buttons tapped by name.
class UpgradeInvestigationPopupPlay : public InvestigationsMenuPlay {
protected:
    static constexpr const char* CARD = "Canvas/UI/Menus/UpgradeInvestigationPopup";
    static constexpr const char* WAIT = "Canvas/UI/Menus/FinishWaitPopup";

    // The settings are bound through a static call and so outlast the fixture. Binding default
    // ones after each test keeps a variant chosen by Skip from reaching the next test.
    void TearDown() override { Session::TestABUtils::BindSettings(Session::TestABUtilsSettings{}); }
    static void Skip(const std::string& variant) {
        Session::TestABUtilsSettings settings;
        settings.skip = variant;
        Session::TestABUtils::BindSettings(settings);
    }
    // The square of that investigation in its group of the shown tab; then the card's show plays.
    void TapSquare(const std::string& group, const std::string& id) {
        // Compares the outcome as text, for example "tapped Investigation_R1", so that a failure
        // prints what the tap met instead of a bare enum value.
        ASSERT_EQ(UITree::Tap(play->world(), GROUPS + "/Group_" + group + "/squares/Investigation_" + id).ToString(),
                  "tapped Investigation_" + id);
        play->Run(PlayTest::Frames(0.5));
        ASSERT_TRUE(Card().IsVisible());
    }
    // A button of the card's, by name; then its effects play.
    std::string Tap(const std::string& path) {
        // Returns what the tap met, such as "tapped upgradeButton" or "not interactable
        // upgradeButton". Half a second of frames runs whatever the outcome, and running research
        // loses that time too, so expected times after a Tap must include it.
        const std::string outcome = UITree::Tap(play->world(), std::string(CARD) + "/content/" + path).ToString();
        play->Run(PlayTest::Frames(0.5));
        return outcome;
    }
    std::string Text(const std::string& path) {
        return UITree::TextOf(play->world(), std::string(CARD) + "/content/" + path);
    }
    // Hides the base fixture's Shown() without arguments: inside this class and its tests the name
    // takes a path within the card.
    bool Shown(const std::string& path) {
        return UITree::IsShown(play->world(), std::string(CARD) + "/content/" + path);
    }
    UpgradeInvestigationPopup& Card() { return game->Resolve<UpgradeInvestigationPopup>(); }
    // Asks the popup component for its own visibility. The object must exist in the scene even
    // while closed, since the result of Find is dereferenced.
    bool WaitShown() { return UITree::Find(play->world(), WAIT, true)->GetComponent<FinishWaitPopup>()->IsVisible(); }
    Tamsel::Currency::ICurrencyController& Money() {
        return *game->Resolve<Brovan::Currency::ICurrencyService>().MoneyController();
    }
    Tamsel::Currency::Primary::IPremiumCurrencyController& Gems() {
        return *game->Resolve<Brovan::Currency::ICurrencyService>().GemsController();
    }
    Platform::Reactive::Reactive<int>& Investigators() {
        // Returned by reference, so SetValue in a test changes the user's own count and not a
        // copy. It comes from the project container, unlike the currencies, which come from the
        // game's.
        return play->project().Resolve<Core::User::UserModel>().resources().at("investigators");
    }
    // The calls the local product analytics wrote, each {"call", "args"}.
    std::vector<nlohmann::json> ProductCalls() {
        // Reads the file from its start on each call, one JSON object per line, so the result
        // covers everything written since the file began. A file that cannot be opened gives an
        // empty list, and a malformed line throws from parse.
        std::vector<nlohmann::json> calls;
        std::ifstream in(play->folder() / "analytics" / "product.jsonl");
        for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line));
        return calls;
    }
};

// STATS_2 depends on STATS_1, which sits in another tab. The test first shows that the parent
// alone blocks the upgrade, then follows the solve button to the parent's card and starts the
// parent from there.
TEST_F(UpgradeInvestigationPopupPlay, ALockedParentHoldsTheUpgradeAndSolveOpensTheParentsCardOnItsTab) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Added so that the price of 800 is covered. Without it, a disabled upgrade button could just
    // as well mean too little money, and the check on the locked parent would prove nothing.
    Money().AddAmount(1000, "Test", "", "");
    ASSERT_NO_FATAL_FAILURE(Open(eInvestigationType::ECONOMY));
    ASSERT_NO_FATAL_FAILURE(TapSquare("STATS", "STATS_2"));
    EXPECT_EQ(Text("nameLabel"), "Research grants");
    EXPECT_EQ(Text("descriptionLabel"), "Investigations cost 10% less.");
    EXPECT_EQ(Text("lockedContent/timeLabel"), "5m");
    EXPECT_EQ(Text("lockedContent/upgradeButton/priceLabel"), "800");
    EXPECT_TRUE(Shown("lockedContent"));
    EXPECT_FALSE(Shown("inProgressContent"));
    EXPECT_FALSE(Shown("progressBarTab"));
    EXPECT_EQ(Text("alertMessageWidget/messageLabel"), "Needs Waiting room study");
    ASSERT_GE(Money().GetAmount(), 800.0);
    EXPECT_EQ(Tap("lockedContent/upgradeButton"), "not interactable upgradeButton") << "money enough, parent locked";
    EXPECT_FALSE(Investigation("STATS_2").Model().InProgress);

    // The solve button: the card goes, then the parent's opens on its own tab over the menu.
    ASSERT_EQ(
        UITree::Tap(play->world(), std::string(CARD) + "/content/alertMessageWidget/solveDependencyButton").ToString(),
        "tapped solveDependencyButton");
    // The solve button above was tapped through UITree directly because the Tap helper would run
    // half a second of frames first and could miss the moment when the card is hidden. The two
    // waits catch the hide and then the finished reopening, in that order.
    ASSERT_TRUE(play->RunUntil([&] { return !Card().IsVisible(); }, PlayTest::Frames(1)));
    ASSERT_TRUE(play->RunUntil([&] { return Card().IsVisible() && !Card().IsTransitioning(); }, PlayTest::Frames(2)));
    EXPECT_EQ(Card().Investigation()->Id(), "STATS_1");
    EXPECT_EQ(Text("nameLabel"), "Waiting room study");
    EXPECT_FALSE(Shown("alertMessageWidget"));
    EXPECT_EQ(Tap("lockedContent/upgradeButton"), "tapped upgradeButton") << "no parent";
    // The reopened card has to act on a tap, not just display the parent.
    EXPECT_TRUE(Investigation("STATS_1").Model().InProgress)
        << "the card the resolver reopened still hears its buttons";
    EXPECT_TRUE(Shown("inProgressContent"));
    // The menu was opened on ECONOMY, so this tab can only be selected if the solve step switched
    // it.
    EXPECT_TRUE(Object(TABS + "Tab_BROVANFIRM").GetComponent<InvestigationTabButton>()->IsSelected());
    EXPECT_EQ(game->Resolve<BrovanUISystem>().OpenMenus().size(), 2u) << "the card over the menu, nothing else";
}

// Takes one card through its whole life: paid start, running research, finish by gems, then the
// same button with no gems left. The later parts rely on STATS_1 being done, because it is the
// parent of STATS_2.
TEST_F(UpgradeInvestigationPopupPlay, TheUpgradePaysAndStartsTheResearchWhoseGemPriceFollowsTheFramesUntilGemsEndIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open(eInvestigationType::BROVANFIRM));
    ASSERT_NO_FATAL_FAILURE(TapSquare("STATS", "STATS_1"));
    EXPECT_FALSE(Shown("alertMessageWidget")) << "no parent";
    // Read before the tap, so the check below measures exactly the 300 that the upgrade costs.
    const double money = Money().GetAmount();
    EXPECT_EQ(Tap("lockedContent/upgradeButton"), "tapped upgradeButton");
    ASSERT_TRUE(Investigation("STATS_1").Model().InProgress);
    EXPECT_DOUBLE_EQ(Money().GetAmount(), money - 300);
    EXPECT_FALSE(Shown("lockedContent"));
    EXPECT_TRUE(Shown("inProgressContent"));
    EXPECT_TRUE(Shown("progressBarTab"));

    // The bar, its time left and the gem price follow the research.
    const auto& gems = game->Resolve<TimeToGems::ITimeToGemsService>();
    for (int step = 0; step < 3; ++step) {
        // The time left is read once per step and no frame runs until the step ends, so price,
        // label and bar are all compared for the same moment. With 45 s left of 60, the bar should
        // stand at 1 - 45/60 = 0.25.
        const float left = Investigation("STATS_1").Model().UnlockTimeLeft;
        EXPECT_EQ(Card().FinishInvestigationPrice(), gems.GetGemsCost(left));
        EXPECT_EQ(Text("inProgressContent/finishButton/priceLabel"), std::to_string(Card().FinishInvestigationPrice()));
        EXPECT_NEAR(*UITree::ValueOf(play->world(), std::string(CARD) + "/content/progressBarTab/progressBar"),
                    1.0f - left / 60.0f, 0.01f);
        play->Run(PlayTest::Frames(5));
    }
    // Half a second of frames ran after the tap.
    EXPECT_EQ(Text("progressBarTab/progressBar/timeLabel"), "44s");

    // Gems end it: spent on the server, told to the analytics, the card showing it done.
    play->server().TakeLog();
    const int before = Gems().GetPremiumAmount();
    // Taken directly before the tap with no frame in between, because the price falls with the
    // time left and the amount spent is compared with it later.
    const int price = Card().FinishInvestigationPrice();
    ASSERT_GT(before, price);
    EXPECT_EQ(Tap("inProgressContent/finishButton"), "tapped finishButton");
    std::vector<std::string> routes;
    // The finish depends on the server's answer, so the test waits for it. Each poll takes the
    // log's new requests and adds their routes to the list, since what has been taken is not
    // returned again; entries without a text route are skipped.
    ASSERT_TRUE(play->WaitUntil([&] {
        for (const auto& request : play->server().TakeLog())
            if (request.value("route", nlohmann::json()).is_string()) routes.push_back(request["route"]);
        return Investigation("STATS_1").Model().IsUnlocked;
    }));
    play->Run(PlayTest::Frames(0.5));
    // Exactly one request may spend gems: none would mean the finish was not paid for on the
    // server, two that it was paid for twice.
    EXPECT_EQ(std::count_if(routes.begin(), routes.end(),
                            [](const std::string& route) { return route.ends_with("User/UsePremium"); }),
              1);
    EXPECT_EQ(Gems().GetPremiumAmount(), before - price);
    EXPECT_TRUE(Shown("unlockedContent"));
    EXPECT_FALSE(Shown("inProgressContent"));
    EXPECT_TRUE(shop.shown.empty());
    Strings events;
    for (const auto& call : ProductCalls())
        if (call["call"] == "designEvent" || call["call"] == "progressionEvent" || call["call"] == "resourceEvent")
            events.push_back(call["args"].dump());
    // Looks for a fragment anywhere in the arguments of the collected events, so the checks do not
    // depend on event order or on the other arguments.
    const auto holds = [&events](const std::string& part) {
        return std::any_of(events.begin(), events.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(holds("SpendHC:SKIP_INVESTIGATION:STATS_1")) << ::testing::PrintToString(events);
    EXPECT_TRUE(holds("Progression:Investigation:STATS_1:ACCELERATE")) << ::testing::PrintToString(events);

    // With too few gems the button opens the shop on its gems.
    Money().AddAmount(1000, "Test", "", "");
    // Puts the next investigation into the card that is already open, without going back through
    // the menu. The 1000 added above covers its price.
    Card().SetData(Investigation("STATS_2"));
    EXPECT_EQ(Tap("lockedContent/upgradeButton"), "tapped upgradeButton") << "its parent done";
    ASSERT_TRUE(Investigation("STATS_2").Model().InProgress);
    bool spent = false;
    // Spends all remaining gems through the purchase service and waits for its callback. The flag
    // is captured by reference, so the wait has to complete before the test moves on.
    game->Resolve<Purchases::IPurchasesService>().SpendGems(Gems().GetPremiumAmount(), [&] { spent = true; });
    ASSERT_TRUE(play->WaitUntil([&] { return spent; }));
    play->Run(PlayTest::Frames(0.5));
    ASSERT_EQ(Gems().GetPremiumAmount(), 0);
    EXPECT_EQ(Tap("inProgressContent/finishButton"), "tapped finishButton");
    EXPECT_EQ(shop.shown, std::vector<eFocusTarget>{eFocusTarget::COINS});
    // Opening the shop must not finish or cancel the research.
    EXPECT_TRUE(Investigation("STATS_2").Model().InProgress);
}

// Runs the same steps under variant A, without the video button, and variant B, with it. Only B
// goes on to watch a video and check the shortened time, the cooldown and the count of ads left.
TEST_F(UpgradeInvestigationPopupPlay, TheSkipSwitchShowsTheVideoButtonThatShortensTheResearchAndStartsItsCooldown) {
    struct Case {
        const char* variant;
        bool video;
    };
    Rows rows;
    // Ten minutes of research, long enough that the video's cut leaves some of it; the assertion
    // on cut below guards this.
    rows.rows = {{"R1", eInvestigationType::BROVANFIRM, "STATS", 600}};
    for (const Case c : {Case{"A", false}, Case{"B", true}}) {
        SCOPED_TRACE(c.variant);
        // Each variant gets a game of its own, so R1 is not yet started when the second case opens
        // its card.
        ASSERT_NO_FATAL_FAILURE(Start(&rows));
        Skip(c.variant);
        ASSERT_NO_FATAL_FAILURE(Open(eInvestigationType::BROVANFIRM));
        ASSERT_NO_FATAL_FAILURE(TapSquare("STATS", "R1"));
        ASSERT_EQ(Tap("lockedContent/upgradeButton"), "tapped upgradeButton");
        EXPECT_EQ(Shown("inProgressContent/reduceTimeVideoButton"), c.video);
        EXPECT_EQ(Shown("inProgressContent/remainingAdsLabel"), c.video);
        if (!c.video) continue;
        EXPECT_EQ(Text("inProgressContent/remainingAdsLabel"), "Ads 3/3");
        // The cut is worked out from whole seconds: after the tap's half second, about 599.5 s are
        // left and 599 is passed on.
        const auto left = static_cast<std::int32_t>(Investigation("R1").Model().UnlockTimeLeft);
        const std::int32_t cut =
            game->Resolve<ProgressTimeReducer::IProgressTimeReducerSystem>().GetReductionTime(left);
        ASSERT_GT(cut, 0);
        ASSERT_LT(cut, left) << "the fixture's cut must leave some research";
        const float before = Investigation("R1").Model().UnlockTimeLeft;
        Tap("inProgressContent/reduceTimeVideoButton");
        // The fake outlives both starts, so a single entry also shows that variant A played no
        // video.
        EXPECT_EQ(videos.contexts, Strings{"TIME_RESEARCH"});
        // Half a second of frames ran after the tap.
        EXPECT_NEAR(Investigation("R1").Model().UnlockTimeLeft, before - cut - 0.5f, 0.05f);
        const auto& waits = game->Resolve<ProgressTimeReducer::IUiProgressTimeReducerService>();
        // The cooldown is kept under the investigation's id, and the button's state and the ad
        // count, down from 3/3 to 2/3, must agree with it.
        EXPECT_GT(waits.GetRemainingCooldown("R1"), 0);
        EXPECT_EQ(Card().reduceTimeVideoButton->State(), ReduceTimeVideoButton::eState::COOLDOWN);
        EXPECT_EQ(Text("inProgressContent/remainingAdsLabel"), "Ads 2/3");
    }
}

// One investigator serves two investigations here. The test covers the offer while he is busy, the
// offer closing by itself, a request with nothing to finish, and finally a firm with no
// investigator at all.
TEST_F(UpgradeInvestigationPopupPlay,
       WithEveryInvestigatorBusyTheUpgradeOffersToFinishTheFirstResearchAndNoneOwnedSaysSo) {
    Rows rows;
    // R1 is short so that it can end by itself within the test; R2 is the one that has to wait and
    // is never started.
    rows.rows = {{"R1", eInvestigationType::BROVANFIRM, "STATS", 20},
                 {"R2", eInvestigationType::BROVANFIRM, "STATS", 60}};
    ASSERT_NO_FATAL_FAILURE(Start(&rows));
    Money().AddAmount(1000, "Test", "", "");
    ASSERT_NO_FATAL_FAILURE(Open(eInvestigationType::BROVANFIRM));
    ASSERT_NO_FATAL_FAILURE(TapSquare("STATS", "R1"));
    ASSERT_EQ(Tap("lockedContent/upgradeButton"), "tapped upgradeButton");
    ASSERT_TRUE(Investigation("R1").Model().InProgress);
    UITree::Tap(play->world(), std::string(CARD) + "/content/closeButton");
    play->Run(PlayTest::Frames(0.5));

    // The one investigator is busy: the second upgrade offers to finish the first.
    ASSERT_NO_FATAL_FAILURE(TapSquare("STATS", "R2"));
    // The button accepts the tap although no investigator is free; the refusal shows only in R2
    // not starting and in the wait popup opening.
    EXPECT_EQ(Tap("lockedContent/upgradeButton"), "tapped upgradeButton");
    EXPECT_FALSE(Investigation("R2").Model().InProgress);
    ASSERT_TRUE(WaitShown());
    const std::string wait = std::string(WAIT) + "/content/";
    EXPECT_EQ(UITree::TextOf(play->world(), wait + "titleLabel"), "Investigators busy");
    EXPECT_EQ(UITree::TextOf(play->world(), wait + "elementNameLabel"), "IN_R1_NAME")
        << "the fixture's row has no text";
    EXPECT_FALSE(UITree::IsShown(play->world(), wait + "purchaseBuildersButton"));
    const auto& gems = game->Resolve<TimeToGems::ITimeToGemsService>();
    EXPECT_EQ(UITree::TextOf(play->world(), wait + "finishButton/priceLabel"),
              std::to_string(gems.GetGemsCost(Investigation("R1").Model().UnlockTimeLeft)));
    // It hides once that research ends by itself; the card waits under it.
    ASSERT_TRUE(play->RunUntil([&] { return Investigation("R1").Model().IsUnlocked; }, PlayTest::Frames(20)));
    play->Run(PlayTest::Frames(0.5));
    EXPECT_FALSE(WaitShown());
    EXPECT_TRUE(Card().IsVisible());
    EXPECT_EQ(Card().Investigation()->Id(), "R2");

    // Asked with nothing in progress, the finish-wait popup stays closed: there is nothing to finish.
    game->Resolve<FinishWaitPopupController>().Show(game->Resolve<InvestigationFinishWaitPopupDataService>());
    play->Run(PlayTest::Frames(0.5));
    EXPECT_FALSE(WaitShown());

    // No investigator at all: the upgrade says so and offers nothing to finish; the card hears the count.
    Investigators().SetValue(0);
    EXPECT_EQ(Tap("lockedContent/upgradeButton"), "tapped upgradeButton");
    EXPECT_FALSE(Investigation("R2").Model().InProgress);
    // With a count of zero the generic popup takes the place of the wait popup, so both are
    // checked: one closed here, the other open below.
    EXPECT_FALSE(WaitShown());
    const std::string generic = "Canvas/UI/Menus/GenericPopup/content/";
    ASSERT_TRUE(UITree::IsShown(play->world(), "Canvas/UI/Menus/GenericPopup"));
    EXPECT_EQ(UITree::TextOf(play->world(), generic + "titleLabel"), "No investigators");
}

// Changes only the investigator count and leaves the research alone, so the alert can react to
// nothing else.
TEST_F(InvestigationsMenuPlay, AChangeOfInvestigatorsRefreshesTheTabsAlerts) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open(eInvestigationType::BROVANFIRM));
    const std::string alert = TABS + "Tab_BROVANFIRM/alert";
    ASSERT_TRUE(UITree::IsShown(play->world(), alert));
    auto& investigators = play->project().Resolve<Core::User::UserModel>().resources().at("investigators");
    // No frame runs between each change and its check, so the alert has to be updated within
    // SetValue, by way of the controller's refresh while visible. Going from 0 to 2 then proves
    // that it comes back as well as goes.
    investigators.SetValue(0);
    EXPECT_FALSE(UITree::IsShown(play->world(), alert)) << "none free: nothing can be started";
    investigators.SetValue(2);
    EXPECT_TRUE(UITree::IsShown(play->world(), alert));
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
