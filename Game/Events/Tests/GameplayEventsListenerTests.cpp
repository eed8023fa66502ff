// The hub over recording collaborators that write into one trace, the level counters in a store held in memory.
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Analytics/ZoneBuildEvent.h"
#include "Game/Events/GameplayEventsListener.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/Season/ISeasonEndDialogService.h"
#include "Game/Season/IBrovanSeasonPrizeClaimService.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Game/UI/IBrovanMenuStack.h"
#include "Modules/Events/Runtime/Primary/IGameplaySecondaryListener.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Testing/DoNothingSeasonsSystem.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"
#include "packages/tutorial/Runtime/Primary/ITutorialsService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Tamsel::Brovan::Events::IGameplaySecondaryListener;
using Tamsel::Brovan::Game::Events::GameplayEventsListener;
using Tutorial::eBrovanTutorial;
using Strings = std::vector<std::string>;

// A zone that records its two view updates instead of performing them. It derives from
// BrovanZoneController so that the cast in OnZoneImprovementUpgraded finds it.
struct Room : Tamsel::Brovan::Zones::BrovanZoneController {
    // The static Model builds the argument, as no member function of the object may be used before
    // its base is constructed.
    Room(const std::string& id, int level, Strings& trace) : BrovanZoneController(Model(id, level)), trace(trace) {}
    // Hides the inherited Model(), which is why the using declaration below brings that one back.
    static std::unique_ptr<Tamsel::Zones::ZoneModel> Model(const std::string& id, int level) {
        auto model = std::make_unique<Tamsel::Zones::ZoneModel>(id, nullptr);
        model->level = level;
        return model;
    }
    void CheckUpgradableZoneView() override { trace.push_back(Model().id + " marker"); }
    void RefreshAfterImprovementUpgrade() override { trace.push_back(Model().id + " refresh"); }
    using BrovanZoneController::Model;
    // The trace shared with the collaborators, so a room's lines fall into their true place among
    // the others.
    Strings& trace;
};

// Every collaborator of the hub, each call a line of the trace.
struct Game : Tamsel::Tutorial::ITutorialsService,
              Tutorial::IBrovanTutorialsHelper,
              UI::IBrovanMenuStack,
              Tamsel::Zones::IZonesSystem,
              Tamsel::Brovan::Session::ISessionService,
              Tamsel::Brovan::Prestige::IPrestigeService,
              Season::IBrovanSeasonPrizeClaimService,
              Season::ISeasonUIAdapter,
              Season::ISeasonEndDialogService,
              Tamsel::Brovan::Season::Testing::DoNothingSeasonsSystem,
              IGameSaver {
    // Appends to the single trace, which lets a test check the order of calls across different
    // collaborators and not just that they happened.
    void Line(const std::string& line) { trace.push_back(line); }
    // Tutorials.
    void Initialize() override {}
    void Dispose() override {}
    void OnGameplayEventTriggered(const std::string& id) override { Line("tutorial hears " + id); }
    // Set by the test and never changed by the hooks: even a hook that answers true leaves this
    // flag as it was.
    bool IsAnyTutorialRunning() const override { return tutorialRunning; }
    // Nothing in these tests depends on this or on the other members that return fixed values or
    // do nothing; they are here to satisfy the interfaces.
    bool IsLockedByTutorial(Tutorial::eTutorialLock) const override { return false; }
    void Enable() override {}
    void Disable() override {}
    void TryStartAnyTutorial() override {}
    bool TryStartTutorialAfterMenuOpens(const std::string& menu) override { return Try("after menu opens " + menu); }
    bool TryStartTutorialAfterMenuCloses() override { return Try("after menu closes"); }
    bool TryStartBuildRelatedTutorial(const Tamsel::Zones::ZoneController& zone) override {
        return Try("build " + zone.Model().id);
    }
    bool TryStartTutorialAfterTrialEnds() override { return Try("after trial"); }
    bool TryStartProcedureStartTutorial() override { return Try("procedure start"); }
    bool TryStartProcedureFinishTutorial() override { return Try("procedure finish"); }
    bool TryStartCurrencyRelatedTutorials() override { return Try("currency"); }
    // Written as the enumerator's number, so the expected traces read "try tutorial 6" and the
    // like.
    bool TryStartTutorial(eBrovanTutorial tutorial) override {
        return Try("tutorial " + std::to_string(static_cast<int>(tutorial)));
    }
    // Shared by all the hooks. It records the attempt before answering, so a refused try shows in
    // the trace as well, and every hook gives the same answer within a test case.
    bool Try(const std::string& hook) {
        Line("try " + hook);
        return tutorialStarts;
    }
    // Menus.
    bool IsMenuStackEmpty() const override { return stackEmpty; }
    void NotifyTopMenuImproveLevelUp() override { Line("top menu improve"); }
    std::vector<UI::IBrovanMenu*> OpenMenus() const override { return {}; }
    // Zones.
    void Tick(float) override {}
    Tamsel::Zones::ZoneController* Create(const std::string&, const std::string&) override { return nullptr; }
    void Remove(const std::string&) override {}
    // Goes through FindFirst and the filter overload below, so lookup by id and by filter share
    // one search.
    Tamsel::Zones::ZoneController* Find(const std::string& id) const override {
        return FindFirst([&](const Tamsel::Zones::ZoneController& zone) { return zone.Model().id == id; });
    }
    // The first match in the order the rooms were added, or null when none fits, which is the case
    // of an unknown room id.
    Tamsel::Zones::ZoneController* FindFirst(const Filter& filter) const override {
        const auto found = Find(filter);
        return found.empty() ? nullptr : found.front();
    }
    // Returns plain pointers; the rooms stay owned by the list they come from.
    std::vector<Tamsel::Zones::ZoneController*> Find(const Filter& filter) const override {
        std::vector<Tamsel::Zones::ZoneController*> found;
        for (const auto& room : rooms)
            if (filter(*room)) found.push_back(room.get());
        return found;
    }
    // Session.
    void AddActiveSessionToCount() override {}
    int GetSessionCount() const override { return 1; }
    int GetDaysSinceFirstSession() const override { return 0; }
    // A fixed value that must turn up unchanged as the Value of a build event.
    float GetHoursSinceFirstSession() const override { return 2.5f; }
    // Prestige.
    std::int32_t CurrentPrestige() const override { return 0; }
    void RefreshPrestige() override { Line("prestige refresh"); }
    void AddStar() override {}
    std::string BonusName() const override { return "GLOBAL_PRESTIGE"; }
    // Season.
    void SetClaimPrizesLocked(bool) override {}
    bool ClaimPrizesLocked() const override { return false; }
    void EnablePrizeClaim() override {}
    // Returns a reference, so the queue has to be a member and not a local.
    std::deque<std::shared_ptr<Tamsel::Brovan::Season::SeasonPrizeController>>& PendingPrizesCache() override {
        return pending;
    }
    std::deque<std::shared_ptr<Tamsel::Brovan::Season::SeasonPrizeController>> pending;
    void CheckPrizeClaim() override { Line("season claim check"); }
    int GetCurrentSeasonPoints() const override { return 0; }
    std::string GetSeasonProcedureTypeIcon() const override { return {}; }
    bool ShouldPremiumOfferBeVisible() const override { return false; }
    bool ShouldManagerOfferBeVisible() const override { return false; }
    bool ShouldPackOfferBeVisible() const override { return false; }
    bool ShouldPostSeasonOfferBeVisible() const override { return false; }
    Season::SeasonOfferContent GetSeasonPremiumPassOfferContent() const override { return {}; }
    Season::SeasonOfferContent GetSeasonManagerOfferContent() const override { return {}; }
    Season::SeasonOfferContent GetSeasonPackOfferContent() const override { return {}; }
    void TryShowPendingPrizes() override { Line("season pending prizes"); }
    void AddEndDialogToCache(const Tamsel::Brovan::Season::SeasonModel&) override {}
    void EnableEndDialogDisplay() override {}
    void TryShowEndDialog() override { Line("season end dialog"); }
    // HasSeason and IsSeasonActive follow the same flag, so here a season is either active or
    // absent.
    bool HasSeason() const override { return seasonActive; }
    bool IsSeasonActive() const override { return seasonActive; }
    bool IsPostSeasonActive() const override { return false; }
    Tamsel::Brovan::Season::SeasonController* CurrentSeason() const override { return nullptr; }
    // The game root.
    void SaveGame(bool force) override { Line(force ? "forced save" : "save"); }

    bool tutorialRunning = false;
    // What each TryStart hook answers.
    bool tutorialStarts = false;
    bool stackEmpty = true;
    bool seasonActive = false;
    // Held by pointer, so a room keeps its address when another is added to the list.
    std::vector<std::unique_ptr<Room>> rooms;
    Strings trace;
};

// A secondary listener that records what it hears and can then run an action, so a test can change
// the registrations in the middle of a delivery.
struct Waiting : IGameplaySecondaryListener {
    Waiting(std::string name, Strings& trace) : name(std::move(name)), trace(trace) {}
    void OnGameplayEvent(const std::string& id) override {
        trace.push_back(name + " hears " + id);
        // An empty function tests false, so listeners without an action just record. The line is
        // written first, so it stands before anything the action adds.
        if (onEvent) onEvent();
    }
    std::string name;
    Strings& trace;
    std::function<void()> onEvent;
};

// Sets up the hub with one Game standing in for nearly every collaborator, and a room OFFICE_A at
// level 3, the level the build tests count from.
class GameplayEventsListenerTest : public ::testing::Test {
protected:
    GameplayEventsListenerTest() { game.rooms.push_back(std::make_unique<Room>("OFFICE_A", 3, game.trace)); }
    Room& Office() { return *game.rooms.front(); }
    // The build events recorded since the last Clear, other kinds left out.
    std::vector<const Tamsel::Analytics::ZoneBuildEvent*> Builds() const {
        return analytics.EventsOf<Tamsel::Analytics::ZoneBuildEvent>();
    }

    // Members are built in the order they are declared and destroyed in reverse, so what the hub
    // refers to has to stand above it.
    Game game;
    Tamsel::Statistics::HeldStatisticsRecord store;
    // One store serves as both arguments, so the counters live in memory alone.
    Tamsel::Statistics::StatisticsSystem statistics{store, store};
    Statistics::BrovanStatisticsService counters{statistics};
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    // Filled by position in the order of Collaborators: the fourth is the statistics service, the
    // sixth the analytics pointer, and the same game converts to the interface each other field
    // asks for.
    GameplayEventsListener hub{
        {game, game, game, counters, game, &analytics, game, game, game, game, game, game, game}};
};

TEST_F(GameplayEventsListenerTest, EachReportSendsItsEventIdToTheRunningTutorialAndTheWaitingListeners) {
    Waiting waiting("dialog", game.trace);
    hub.AddSecondaryListener(waiting);
    // Needed for the tutorial to hear anything, and for the two reports that send their id only
    // during a tutorial: a finished build and an upgraded improvement.
    game.tutorialRunning = true;
    // The id stands without the "hears" prefix, as both receivers must get the same text.
    struct Case {
        std::function<void()> report;
        const char* id;
    };
    // Menu names come out in upper case. The clicked element's "CLUE_1" appears nowhere in its id.
    const Case cases[] = {
        {[&] { hub.OnMenuOpen("ShopMenu"); }, "UI/OPEN/SHOPMENU"},
        {[&] { hub.OnMenuClosed("officeRoomMenu"); }, "UI/CLOSE/OFFICEROOMMENU"},
        {[&] { hub.OnSubMenuSelected(2); }, "UI/SUBMENU_SELECTED/2"},
        {[&] { hub.OnZoneBuildStarted(Office()); }, "ZONE_BUILD_START/OFFICE_A"},
        {[&] { hub.OnZoneBuildFinished(Office()); }, "ZONE_BUILT/OFFICE_A"},
        {[&] { hub.OnEmployeeHired("PARALEGAL"); }, "EMPLOYEE/HIRED/PARALEGAL"},
        {[&] { hub.OnLawyerHired(); }, "LAWYER/HIRED"},
        {[&] { hub.OnCaseTaken(); }, "CASE/TAKEN"},
        {[&] { hub.OnCaseInvestigationStarted(); }, "CASE/INVESTIGATION_START"},
        {[&] { hub.OnZoneImprovementUpgraded("OFFICE_A"); }, "OFFICE_ROOM/IMPROVEMENT_UPGRADED"},
        {[&] { hub.OnCaseElementButtonClick("CLUE_1"); }, "CASE_ELEMENT_CLICKED"},
        {[&] { hub.OnUseCaseElementInTrial(); }, "USE_CASE_ELEMENT"},
        {[&] { hub.OnTrialProgressChange(); }, "TRIAL_PROGRESS_CHANGE"},
        {[&] { hub.OnSkillActivated(); }, "SKILL_ACTIVATED"},
        {[&] { hub.OnOfficeProcedureStarted("TRAFFIC"); }, "PROCEDURE/STARTED/TRAFFIC"},
        {[&] { hub.OnOfficeProcedureFinished("TRAFFIC"); }, "PROCEDURE/FINISHED/TRAFFIC"},
    };
    for (const Case& c : cases) {
        game.trace.clear();
        c.report();
        // Some reports also write other lines, such as "season claim check" or "prestige refresh",
        // so only the lines of receivers are kept.
        Strings heard;
        for (const std::string& line : game.trace)
            if (line.find(" hears ") != std::string::npos) heard.push_back(line);
        // Exactly one delivery to each, the tutorial before the dialog.
        EXPECT_EQ(heard, (Strings{std::string("tutorial hears ") + c.id, std::string("dialog hears ") + c.id})) << c.id;
    }
}

TEST_F(GameplayEventsListenerTest, ReportsThatOnlyStartTutorialsSendNothing) {
    Waiting waiting("dialog", game.trace);
    hub.AddSecondaryListener(waiting);
    // These four calls must leave no line at all, so the expected trace below starts with the
    // currency hook.
    hub.OnPrestigeLevelUp(3);
    hub.OnInvestigationFinished();
    hub.OnCaseCompleted();
    hub.TryAssignSpecialCase(3);
    hub.OnCurrencyUpdated();
    hub.OnSpecialCaseCreated();
    // No season is active yet, so this call adds nothing; the same call after the flag is set
    // gives "try tutorial 7".
    hub.OnSkillPrizeReceived();
    game.seasonActive = true;
    hub.OnSkillPrizeReceived();
    hub.OnTrialEnded();
    // 6 and 9 are the two special case tutorials, both tried although the first was refused. The
    // trial saves before it tries its own tutorial.
    EXPECT_EQ(game.trace, (Strings{"try currency", "try tutorial 6", "try tutorial 9", "try tutorial 7", "save",
                                   "try after trial"}));

    game.trace.clear();
    // The second half repeats reports with a tutorial running. The special case and the skill
    // prize then leave no trace, the trial only saves, and the procedure and the menu send their
    // ids without a try.
    game.tutorialRunning = true;
    hub.OnSpecialCaseCreated();
    hub.OnSkillPrizeReceived();
    hub.OnTrialEnded();
    hub.OnOfficeProcedureStarted("TRAFFIC");
    hub.OnMenuOpen("OfficeRoomMenu");
    hub.OnCurrencyUpdated();
    EXPECT_EQ(game.trace,
              (Strings{"save", "tutorial hears PROCEDURE/STARTED/TRAFFIC", "dialog hears PROCEDURE/STARTED/TRAFFIC",
                       "tutorial hears UI/OPEN/OFFICEROOMMENU", "dialog hears UI/OPEN/OFFICEROOMMENU", "try currency"}))
        << "no other tutorial starts while one runs; the currency hook checks for itself";
}

TEST_F(GameplayEventsListenerTest, ABuildCountsTheLevelAndSendsItsAnalyticsInOrOutsideATutorial) {
    struct Case {
        bool tutorialRunning;
        Strings trace;
    };
    // The same build gives a try outside a tutorial and an id inside one, while the counter and
    // the analytics checked below must not differ.
    const Case cases[] = {
        {false, {"try build OFFICE_A"}},
        {true, {"tutorial hears ZONE_BUILT/OFFICE_A"}},
    };
    for (const Case& c : cases) {
        game.tutorialRunning = c.tutorialRunning;
        game.trace.clear();
        analytics.Clear();
        // Put back to 0 so that the second case cannot pass on the count left by the first.
        statistics.SetInt("OFFICE_A", 0);
        hub.OnZoneBuildFinished(Office());
        EXPECT_EQ(game.trace, c.trace) << c.tutorialRunning;
        // The counter is kept under the zone's id and takes the model's level, 3, not a count of
        // builds.
        EXPECT_EQ(statistics.GetInt("OFFICE_A"), 3) << "the level counter";
        ASSERT_EQ(Builds().size(), 1u);
        EXPECT_EQ(Builds()[0]->State, Tamsel::Analytics::eZoneBuildState::COMPLETE);
        EXPECT_EQ(Builds()[0]->Name, "COMPLETE");
        // The room is at level 3 and the finish sends 3 - 1 = 2, written with two digits as "02".
        EXPECT_EQ(Builds()[0]->Categories, (Strings{"Progression", "UpgradeTier", "OFFICE_A_02"}))
            << "the level before";
        EXPECT_EQ(Builds()[0]->Value, 2.5f);
    }

    // A start sends the level as it stands, so the same room now gives "OFFICE_A_03".
    analytics.Clear();
    game.tutorialRunning = false;
    hub.OnZoneBuildStarted(Office());
    ASSERT_EQ(Builds().size(), 1u);
    EXPECT_EQ(Builds()[0]->Name, "START");
    EXPECT_EQ(Builds()[0]->Categories.back(), "OFFICE_A_03");
    // Two digits are the least, not the most: 123 is written out in full.
    EXPECT_EQ(Tamsel::Analytics::ZoneBuildEvent("LOBBY", 123, Tamsel::Analytics::eZoneBuildState::ACCELERATE, 0)
                  .Categories.back(),
              "LOBBY_123");
}

TEST_F(GameplayEventsListenerTest, AClosedMenuShowsPendingPrizesOnlyWhenNothingElseIsUpAndAlwaysChecksTheSeason) {
    // The three flags are the conditions OnMenuClosed reads, in the order it reads them.
    struct Case {
        bool tutorialRunning, stackEmpty, tutorialStarts;
        Strings trace;
    };
    // In turn: nothing stands in the way, so the prizes show; a tutorial starts and holds them
    // back; another menu is open, so not even the try is made; a running tutorial hears the id and
    // blocks both. The last two season checks appear in each case.
    const Case cases[] = {
        {false,
         true,
         false,
         {"try after menu closes", "season pending prizes", "season claim check", "season end dialog"}},
        {false, true, true, {"try after menu closes", "season claim check", "season end dialog"}},
        {false, false, false, {"season claim check", "season end dialog"}},
        {true, true, false, {"tutorial hears UI/CLOSE/SHOPMENU", "season claim check", "season end dialog"}},
    };
    for (const Case& c : cases) {
        game.tutorialRunning = c.tutorialRunning;
        game.stackEmpty = c.stackEmpty;
        game.tutorialStarts = c.tutorialStarts;
        game.trace.clear();
        hub.OnMenuClosed("ShopMenu");
        EXPECT_EQ(game.trace, c.trace) << c.tutorialRunning << c.stackEmpty << c.tutorialStarts;
    }
    game.tutorialRunning = false;
    game.trace.clear();
    // With no tutorial and no secondary listener the id reaches nobody, so the try is the only
    // line, with the menu name in its original case.
    hub.OnMenuOpen("ShopMenu");
    EXPECT_EQ(game.trace, (Strings{"try after menu opens ShopMenu"}));
}

TEST_F(GameplayEventsListenerTest, AnImprovementLevelRefreshesThePrestigeTheRoomAndTheTopMenu) {
    // A second room shows that the lookup goes by id, since OFFICE_A must not appear in the trace.
    game.rooms.push_back(std::make_unique<Room>("OFFICE_B", 1, game.trace));
    hub.OnZoneImprovementUpgraded("OFFICE_B");
    // An unknown id leaves out just the two room lines; prestige and the top menu are still
    // refreshed.
    hub.OnZoneImprovementUpgraded("NO_SUCH_ROOM");
    // No id is in the trace because no tutorial is running.
    EXPECT_EQ(game.trace, (Strings{"prestige refresh", "OFFICE_B marker", "OFFICE_B refresh", "top menu improve",
                                   "prestige refresh", "top menu improve"}));
}

TEST_F(GameplayEventsListenerTest, WaitingListenersHearEachEventOnceAndChangesDuringDeliveryCountFromTheNext) {
    Waiting first("first", game.trace), second("second", game.trace), late("late", game.trace);
    hub.RemoveSecondaryListener(first); // before any registration: nothing to remove
    hub.AddSecondaryListener(first);
    // The repeated registration must not give a second "first hears" line.
    hub.AddSecondaryListener(first);
    hub.AddSecondaryListener(second);
    // Runs while the first event is being delivered: the listener takes itself out and brings in
    // another.
    first.onEvent = [&] {
        hub.RemoveSecondaryListener(first);
        hub.AddSecondaryListener(late);
    };
    hub.OnLawyerHired();
    hub.OnSkillActivated();
    // The first event goes to the list as it stood when delivery began, so "second" still hears it
    // and "late" does not. The next event finds "second" followed by "late", as new listeners go
    // to the end.
    EXPECT_EQ(game.trace, (Strings{"first hears LAWYER/HIRED", "second hears LAWYER/HIRED",
                                   "second hears SKILL_ACTIVATED", "late hears SKILL_ACTIVATED"}));
}

} // namespace
