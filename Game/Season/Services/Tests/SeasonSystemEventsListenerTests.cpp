// The game's reactions to the seasons, each a line of one trace in the order they come: the splash preference,
// the main menu and the header, the end dialog, the season menus closed, the skills and the hub, the prizes
// shown, the save and the analytics.

#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/Season/DefaultSeasonUIAdapter.h"
#include "Game/Season/ISeasonEndDialogService.h"
#include "Game/Season/ISeasonMenus.h"
#include "Game/Season/Services/BrovanSeasonAnalyticsService.h"
#include "Game/Season/Services/BrovanSeasonSystemEventsListener.h"
#include "Game/UI/DefaultBrovanHeader.h"
#include "Game/UI/DefaultBrovanUISystem.h"
#include "Game/UI/IMainMenuController.h"
#include "Modules/Events/Runtime/Testing/QuietGameplayEvents.h"
#include "Modules/Season/Runtime/Primary/SeasonPrizeController.h"
#include "Modules/Season/Runtime/Testing/SeasonRig.h"
#include "Modules/Skills/Runtime/Testing/QuietSkillsSystem.h"
#include "Modules/SplashAnimation/Runtime/SplashScreenUtils.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Season {
namespace {

using Strings = std::vector<std::string>;

// Only Refresh is replaced here. Show and the visible state stay with the base class, so a test
// can show the header and then see whether the listener refreshes it.
struct TracedHeader : UI::DefaultBrovanHeader {
    explicit TracedHeader(Strings& trace) : trace(trace) {}
    void Refresh() override { trace.push_back("header refreshed"); }
    // This refers to the trace kept in Game, so lines from the header, the main menu and the other
    // collaborators land in one list in the order they happened.
    Strings& trace;
};

struct Ui : UI::DefaultBrovanUISystem {
    explicit Ui(Strings& trace) : header(trace) {}
    TracedHeader& Header() override { return header; }
    TracedHeader header;
};

struct MainMenu : UI::IMainMenuController {
    explicit MainMenu(Strings& trace) : trace(trace) {}
    bool IsVisible() const override { return visible; }
    void Refresh() override { trace.push_back("main menu refreshed"); }
    void RefreshQuestButton() override {}
    void RefreshNoAdsButton() override {}
    Strings& trace;
    // A claimed prize refreshes the main menu only while this is true. The start and the end of a
    // season refresh it either way, which the first test shows by leaving it false.
    bool visible = false;
};

// The season's collaborators that only hear it.
struct Game : ISeasonEndDialogService,
              DefaultSeasonUIAdapter,
              Brovan::Skills::Testing::QuietSkillsSystem,
              Brovan::Events::Testing::QuietGameplayEvents,
              IGameSaver,
              Analytics::IAnalyticsProvider {
    void AddEndDialogToCache(const Brovan::Season::SeasonModel& season) override {
        trace.push_back("end dialog of " + season.Id());
    }
    void TryShowEndDialog() override {}
    void EnableEndDialogDisplay() override {}
    void TryShowPendingPrizes() override { trace.push_back("pending prizes shown"); }
    void Initialize() override {}
    void RefreshAllSkills() override { trace.push_back("every skill refreshed"); }
    void OnSkillPrizeReceived() override { trace.push_back("hub hears a skill prize"); }
    // The flag shows in the trace, so the "save" expected after a claim also proves that the save
    // was not forced.
    void SaveGame(bool forced) override { trace.push_back(forced ? "forced save" : "save"); }
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const Analytics::IEvent& event) override {
        // An event of another class is traced as "analytics ?", which makes the comparison of
        // traces fail with a readable line instead of reading a name that is not there.
        const auto* design = dynamic_cast<const Analytics::DesignEvent*>(&event);
        trace.push_back("analytics " + (design ? design->Name : std::string("?")));
        return true;
    }
    Strings trace;
};

// The three steps of a claim are empty, so the listener gets a controller with a real prize model
// while nothing is given and no claim is recorded by it.
struct Prize : Brovan::Season::SeasonPrizeController {
    using SeasonPrizeController::SeasonPrizeController;
    void RegisterStateBeforeClaim() override {}
    void ProcessClaim(const Brovan::Season::SeasonPrizeModel&) override {}
    void SetAsClaimed() override {}
};

// A skill step, then a gems step.
std::shared_ptr<Brovan::Season::SeasonStaticModel> Row() {
    // The lists run in parallel: index 1 in each of them together describes the gems step, with
    // goal 20, no id, amount 5 and not premium.
    auto row = std::make_shared<Brovan::Season::SeasonStaticModel>();
    row->id = "SEASON_00";
    row->prizeTypes = {"skill", "gems"};
    row->prizeGoals = {10, 20};
    row->prizeIds = {"SK_A", ""};
    row->prizeAmounts = {1, 5};
    row->isPremiumPrize = {false, false};
    return row;
}

class SeasonSystemEventsListenerTest : public ::testing::Test {
protected:
    SeasonSystemEventsListenerTest() {
        // The listener member is built before this body runs, when the container is still empty.
        // It must therefore look its collaborators up when an event comes, not in its constructor.
        container.Bind<ISeasonEndDialogService>().FromInstance(game);
        container.Bind<ISeasonUIAdapter>().FromInstance(game);
        container.Bind<Brovan::Skills::ISkillsSystem>().FromInstance(game);
        container.Bind<Brovan::Events::IGameplayEventsListener>().FromInstance(game);
        container.Bind<IGameSaver>().FromInstance(game);
        container.Bind<ISeasonMenus>().FromInstance(menus);
        container.Bind<UI::IBrovanUISystem>().FromInstance(ui);
        container.Bind<UI::IMainMenuController>().FromInstance(mainMenu);
        container.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
        container.Bind<BrovanSeasonAnalyticsService>().FromInstance(analytics);
    }

    std::string Splash() const { return SplashScreen::SplashScreenUtils::ActiveSplashID(preferences); }
    // The menus' own lines in the trace, where they come.
    Strings Trace() {
        // The menus record into a list of their own, so their lines are put after the game's
        // whatever the real interleaving was. Expectations can check the order within either list,
        // but not between the two. Both lists are emptied, so the next call returns just what
        // happened since this one.
        Strings all = game.trace;
        for (const std::string& call : menus.calls) all.push_back("menus: " + call);
        game.trace.clear();
        menus.calls.clear();
        return all;
    }

    // The order of these members matters. The folder must exist before the preferences that live
    // in it, game before the ui and the main menu that refer to its trace, the rig before the
    // analytics, and the container before the listener.
    Platform::Testing::TemporaryFolder folder;
    Platform::Engine::Preferences preferences{folder.path() / "prefs.json"};
    Game game;
    RecordingSeasonMenus menus;
    Ui ui{game.trace};
    MainMenu mainMenu{game.trace};
    std::unique_ptr<Brovan::Season::Testing::SeasonRig> rig =
        std::make_unique<Brovan::Season::Testing::SeasonRig>(Row());
    BrovanSeasonAnalyticsService analytics{{&game, *rig, nullptr}};
    Platform::DI::DiContainer container;
    BrovanSeasonSystemEventsListener listener{container};
};

TEST_F(SeasonSystemEventsListenerTest, TheSeasonsStartAndEndSetTheSplashRefreshTheMenusAndCloseTheSeasonMenus) {
    rig->Start();
    listener.OnSeasonStarted(rig->Season());
    EXPECT_EQ(Splash(), "SEASON_00");
    EXPECT_EQ(Trace(), (Strings{"analytics START", "main menu refreshed", "header refreshed"}));

    listener.OnSeasonFinished(rig->Season().Model());
    EXPECT_EQ(Trace(),
              (Strings{"end dialog of SEASON_00", "main menu refreshed", "header refreshed", "analytics COMPLETE"}))
        << "no season menu open";
    // With both flags set, a second finish repeats the same four lines and then hides both menus,
    // so the hiding depends on what is open and not on the season.
    menus.specialCaseVisible = menus.seasonOfferVisible = true;
    listener.OnSeasonFinished(rig->Season().Model());
    EXPECT_EQ(Trace(),
              (Strings{"end dialog of SEASON_00", "main menu refreshed", "header refreshed", "analytics COMPLETE",
                       "menus: special case menu hidden", "menus: season offer menu hidden"}));
    EXPECT_EQ(Splash(), "SEASON_00") << "the post-season keeps the season's splash";

    // The end of the post-season refreshes just the main menu, with no header refresh and no
    // analytics line, and it is the point where the splash preference is cleared.
    listener.OnPostSeasonFinished();
    EXPECT_EQ(Trace(), (Strings{"main menu refreshed"}));
    menus.postSeasonOfferVisible = true;
    listener.OnPostSeasonFinished();
    EXPECT_EQ(Trace(), (Strings{"main menu refreshed", "menus: post-season offer menu hidden"}));
    EXPECT_EQ(Splash(), "");
}

TEST_F(SeasonSystemEventsListenerTest, AClaimedPrizeIsShownAndSavedASkillRefreshingTheSkillsFirstAndGemsReportedTwice) {
    rig->Start();
    Prize skill(rig->Season().Model().prizes[0]);
    // The skills are refreshed before the pending prizes are shown, and the save comes before the
    // analytics.
    listener.OnPrizeClaimed(rig->Season(), skill);
    EXPECT_EQ(Trace(), (Strings{"every skill refreshed", "hub hears a skill prize", "pending prizes shown", "save",
                                "analytics 00"}))
        << "the main menu is not visible";
    mainMenu.visible = true;
    Prize gems(rig->Season().Model().prizes[1]);
    // The gems step has index 1 and sends two events, one naming it 01 and one naming it
    // SEASON_00_1. The skill lines are absent because this prize is not a skill.
    listener.OnPrizeClaimed(rig->Season(), gems);
    EXPECT_EQ(Trace(), (Strings{"pending prizes shown", "main menu refreshed", "save", "analytics 01",
                                "analytics SEASON_00_1"}));
}

TEST_F(SeasonSystemEventsListenerTest, PointsRefreshTheHeaderAndTheSpecialCaseMenuOnlyWhileTheyAreVisible) {
    listener.OnPointsAdded(rig->Season());
    EXPECT_TRUE(Trace().empty());
    // The base header keeps this as its visible state. Without it the second call would trace the
    // special-case menu alone.
    ui.Header().Show(true, true, true, true, true, true);
    menus.specialCaseVisible = true;
    listener.OnPointsAdded(rig->Season());
    EXPECT_EQ(Trace(), (Strings{"header refreshed", "menus: special case menu refreshed"}));
}

TEST_F(SeasonSystemEventsListenerTest, WithoutTheUiAndTheRestBoundTheSeasonsHappeningsAreSkipped) {
    // Nothing is bound here, so each lookup the listener makes finds nothing. The test fails if
    // one of the five calls throws, or if a line reaches the fixture's trace.
    Platform::DI::DiContainer empty;
    BrovanSeasonSystemEventsListener alone{empty};
    rig->Start();
    Prize skill(rig->Season().Model().prizes[0]);
    alone.OnSeasonStarted(rig->Season());
    alone.OnSeasonFinished(rig->Season().Model());
    alone.OnPostSeasonFinished();
    alone.OnPrizeClaimed(rig->Season(), skill);
    alone.OnPointsAdded(rig->Season());
    EXPECT_TRUE(Trace().empty());
}

} // namespace
} // namespace Tamsel::Brovan::Game::Season
