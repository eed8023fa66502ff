// The seasons system over the game's season services, in a firm with a reception and a meeting room, on a set
// server clock: when a season may start, its case in the meeting room, its end by time and by milestone with the
// reset and the end dialog, the records of a run read by the next, and the end dialogs' queue.

#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/Server/CallFactory.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/DialogFromFile/DialogFromFileSystem.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Season/Services/BrovanSeasonCaseService.h"
#include "Game/Season/Services/BrovanSeasonEndDialogService.h"
#include "Game/Season/Services/BrovanSeasonStartConditionsService.h"
#include "Game/Season/Services/BrovanSeasonStaticModelProvider.h"
#include "Game/Season/Services/SeasonGameInstaller.h"
#include "Game/Tutorial/DefaultBrovanTutorialsHelper.h"
#include "Game/UI/DefaultBrovanMenuStack.h"
#include "Game/UI/Dialog/IDialogService.h"
#include "Game/Zones/MeetingRoom/Tests/MeetingRoomFirm.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Managers/Runtime/Testing/FakeManagers.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Primary/SeasonModuleInstaller.h"
#include "Modules/Season/Runtime/Primary/SeasonsSystem.h"
#include "Modules/Season/Runtime/Secondary/ISeasonEndConditionsService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPointsMultiplierService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonStaticModelProvider.h"
#include "Modules/Season/Runtime/Secondary/ISeasonTimeProvider.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Season {
namespace {

using Brovan::Season::SeasonController;
using Brovan::Season::SeasonsSystem;
using Strings = std::vector<std::string>;

constexpr std::int32_t DAY = 86400;
// A Tuesday, mid-day.
constexpr std::int32_t S = 1'700'000'000;

// Two seasons after a row for the server's tests; each needs the reception at level 1 and three days played,
// the second two whole days after the first. Track: clue 10, premium gems 20, clue 30.
constexpr const char* DATA = R"({"gameData": {
  "seasons": {
    "SEASON_TEST": {"id": "SEASON_TEST", "serverTestSeason": true},
    "SEASON_00": {"id": "SEASON_00", "postSeasonDurationInDays": 3, "requiredZone": "RECEPTION_01",
      "requiredZoneLevel": 1, "requiredDaysSinceLastSeason": 0, "caseId": "SPC_01_A",
      "prizeTypes": ["clue", "gems", "clue"], "prizeGoals": [10, 20, 30], "prizeIds": ["C0", "", "C1"],
      "prizeAmounts": [1, 5, 1], "isPremiumPrize": [false, true, false], "features": ["PROCEDURES"],
      "winDialog": "Seasons/SEASON_00_win", "loseDialog": "Seasons/SEASON_00_lose"},
    "SEASON_01": {"id": "SEASON_01", "postSeasonDurationInDays": 3, "requiredZone": "RECEPTION_01",
      "requiredZoneLevel": 1, "requiredDaysSinceLastSeason": 2, "caseId": "SPC_01_A",
      "prizeTypes": ["clue"], "prizeGoals": [10], "prizeIds": ["C0"], "prizeAmounts": [1],
      "isPremiumPrize": [false], "winDialog": "Seasons/SEASON_01_win", "loseDialog": "../../Secrets"}
  },
  "managers": {
    "UNCLE": {"id": "UNCLE", "type": "SeasonPoints", "value": 1.5, "isSeasonal": true},
    "RAVEN": {"id": "RAVEN", "type": "Profits", "value": 0.5, "isSeasonal": false}
  }
}})";

// Time stands still until a test moves it, so the edges of a season can be checked to the second.
struct Clock : Brovan::Season::ISeasonTimeProvider {
    std::int32_t GetCurrentTimestamp() const override { return now; }
    std::int32_t now = S;
};

// Only the days played can be changed, and they begin at three, just enough for a season to start.
struct Session : Brovan::Session::ISessionService {
    void AddActiveSessionToCount() override {}
    int GetSessionCount() const override { return 1; }
    int GetDaysSinceFirstSession() const override { return days; }
    float GetHoursSinceFirstSession() const override { return 0.0f; }
    int days = 3;
};

struct Tutorials : Tutorial::DefaultBrovanTutorialsHelper {
    bool IsAnyTutorialRunning() const override { return running; }
    bool running = false;
};

// Another conversation on screen, or none.
struct Conversations : UI::Dialog::IDialogService {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    // No conversation is ever loaded or played through this service; tests use only its visibility
    // flag, which holds back an end dialog.
    std::shared_ptr<Platform::Fsm::Machine> LoadDialog(const std::string&) override { return nullptr; }
    void StartDialog(std::shared_ptr<Platform::Fsm::Machine>, UI::Dialog::IDialogListener*) override {}
    void FinishCurrentDialog() override {}
    void ShowLine(const std::string&, const std::string&) override {}
    void StepReached() override {}
    bool IsVisible() const override { return visible; }
    bool visible = false;
};

// Has no behaviour of its own: a test opens and closes it on the stack just to have a menu in the
// way.
struct Menu : UI::IBrovanMenu {};

class SeasonServicesTest : public ::testing::Test {
protected:
    // Builds the state each test begins from: the rows loaded, both managers hired, the services
    // bound and the first season waiting. The season is not started here, so tests can still
    // change its conditions.
    SeasonServicesTest() {
        Brovan::Session::TestABUtilsSettings ab;
        ab.season = "7,7,3,3";
        ab.post = "B";
        // These settings are static and so shared by the whole test program. A test may bind
        // others later, and the destructor puts the defaults back.
        Brovan::Session::TestABUtils::BindSettings(ab);
        data.SetAndSave("seasons.json", services.signer.Md5(DATA), DATA);
        // One manager is seasonal and the other is not, so a reset can be seen to fire the first
        // and keep the second. Only the first one's type concerns season points.
        managers.Hire("UNCLE", "SeasonPoints", 1.5f);
        managers.Hire("RAVEN", "Profits", 0.5f);
        Platform::DI::DiContainer& c = Container();
        // The fixture's own objects are bound, not copies, so a change a test makes to the clock,
        // the session or the profile reaches the services at once.
        c.Bind<BrovanGameStaticModel>().FromInstance(data);
        c.Bind<Brovan::Season::ISeasonTimeProvider>().FromInstance(clock);
        c.Bind<Brovan::Session::ISessionService>().FromInstance(session);
        c.Bind<Tamsel::Managers::IManagerService>().FromInstance(managers);
        c.Bind<Brovan::Managers::IManagerMultipliersService>().FromInstance(managers);
        c.Bind<Tutorial::IBrovanTutorialsHelper>().FromInstance(tutorials);
        c.Bind<UI::IBrovanMenuStack>().FromInstance(menus);
        c.Bind<UI::Dialog::IDialogService>().FromInstance(conversations);
        c.Bind<User::BrovanUserModel>().FromInstance(profile);
        c.Bind<DialogFromFile::DialogFromFileSystem>().AsSingle();
        c.Bind<Core::CallFactory>().AsSingle();
        Brovan::Season::SeasonModuleInstaller().InstallBindings(c);
        // Installed after the module's own bindings; the last test keeps the same order when it
        // binds its provider.
        SeasonGameInstaller().InstallBindings(c);
        firm.Room().RefreshZoneLogic();
        // Null means that there is no saved game, so the system picks its season from the rows. It
        // comes last because it needs the bindings above.
        Seasons().LoadPersistentData(nullptr);
    }
    ~SeasonServicesTest() override { Brovan::Session::TestABUtils::BindSettings({}); }

    Platform::DI::DiContainer& Container() { return firm.t.zones.container; }
    SeasonsSystem& Seasons() { return Container().Resolve<SeasonsSystem>(); }
    // Needs a current season, since the pointer is followed unchecked. Ask again after a tick
    // rather than keep the reference: once a season finishes, the current one is the next row's.
    SeasonController& Season() { return *Seasons().CurrentSeason(); }
    BrovanSeasonEndDialogService& EndDialogs() { return Container().Resolve<BrovanSeasonEndDialogService>(); }
    DialogFromFile::DialogFromFileSystem& Dialogs() {
        return Container().Resolve<DialogFromFile::DialogFromFileSystem>();
    }
    Zones::MeetingRoomController& Room() {
        // The room is looked up on each call. It must not be used once a test has removed the
        // meeting room, as the result of the search is followed directly.
        return dynamic_cast<Zones::MeetingRoomController&>(*firm.t.zones.zones().Find("MEETING_ROOM_01"));
    }
    void TickAt(std::int64_t now) {
        // The clock is moved before the tick so that the system sees the new time. The tick's own
        // length stays at one second however far the clock jumps; the dates alone decide when a
        // season ends.
        clock.now = static_cast<std::int32_t>(now);
        Seasons().Tick(1.0f);
    }
    std::string State() {
        // Asked first, because the lines below follow the current season's pointer. A season that
        // is neither active nor in its post-season counts as waiting.
        if (!Seasons().HasSeason()) return "none";
        if (Seasons().IsSeasonActive()) return "active " + Season().Id();
        if (Seasons().IsPostSeasonActive()) return "post " + Season().Id();
        return "waiting " + Season().Id();
    }
    bool Held(const std::string& manager) { return managers.HasManager(manager); }

    Zones::Testing::Firm firm;
    // Has to come before the static model and the profile, which are both built from it.
    Core::Game::Base::Model::Testing::ModelTestServices services;
    BrovanGameStaticModel data{services.Services()};
    Clock clock;
    Session session;
    Managers::Testing::FakeManagers managers;
    Tutorials tutorials;
    UI::DefaultBrovanMenuStack menus;
    Conversations conversations;
    User::BrovanUserModel profile{services.json.json};
};

TEST_F(SeasonServicesTest, AWaitingSeasonStartsOnlyWhenItsDaysItsRoomAndItsGapAllowAndOnceInItsSecond) {
    EXPECT_EQ(State(), "waiting SEASON_00") << "the server's test row is skipped";
    auto& conditions = Container().Resolve<BrovanSeasonStartConditionsService>();
    // One condition is broken at a time and then restored, so each refusal has a single cause.
    session.days = 2;
    EXPECT_FALSE(Season().TryStartSeason(false)) << "two days played of three";
    session.days = 3;
    firm.reception->Model().level = 0;
    EXPECT_FALSE(Season().TryStartSeason(false)) << "the reception below its level";
    firm.reception->Model().level = 1;
    EXPECT_TRUE(conditions.HasPassedDaysSinceLastSeason(Season())) << "no season completed in this run";
    EXPECT_EQ(Room().AssignedCase(), nullptr);

    ASSERT_TRUE(Season().TryStartSeason(false));
    EXPECT_EQ(Season().Model().startTimestamp, S);
    EXPECT_EQ(Season().Model().seasonPoints, 0.0);
    ASSERT_NE(Room().AssignedCase(), nullptr);
    EXPECT_EQ(Room().AssignedCase()->Model().Id(), "SPC_01_A");
    // The clock has not moved, so the season does not count as active yet; the refusal has to come
    // from its start time. Without it, a second case and client would be made.
    EXPECT_FALSE(Season().TryStartSeason(false)) << "a second try in the same second starts nothing";
    EXPECT_EQ(firm.clients.made, 1) << "one case, one special client";
    EXPECT_EQ(State(), "waiting SEASON_00") << "not started during its own second";
    // Active only once the time is past the start: at S it still waits, at S + 1 it runs.
    TickAt(S + 1);
    EXPECT_EQ(State(), "active SEASON_00");
    EXPECT_FALSE(Season().TryStartSeason(false));

    // The next season waits two whole server days after the first one's end.
    TickAt(S + 7 * DAY + 1);
    // The post-season began at S + 7 days + 1 and lasts three days, up to S + 10 days + 1. It
    // finishes only after that second, hence the 2.
    TickAt(S + 10 * DAY + 2);
    ASSERT_EQ(State(), "waiting SEASON_01");
    // Whole days by integer division. S lies 80000 seconds into day 19675, so this end falls in
    // day 19685 and the next season may start when day 19687 begins. That is 92799 seconds later,
    // well short of 48 hours.
    const std::int64_t endDay = (S + 10 * DAY + 1) / DAY;
    clock.now = static_cast<std::int32_t>((endDay + 2) * DAY - 1);
    EXPECT_FALSE(Season().TryStartSeason(false)) << "a second before the second day begins";
    clock.now = static_cast<std::int32_t>((endDay + 2) * DAY);
    EXPECT_TRUE(Season().TryStartSeason(false)) << "whole days, counted from midnight";

    Platform::Engine::LogCapture log;
    firm.t.zones.zones().Remove("RECEPTION_01");
    // The firm's own pointer is cleared along with the zone, so nothing goes on using the removed
    // room.
    firm.reception = nullptr;
    Seasons().FinishCurrentSeason();
    // Begins again without a save, which gives a season that has not started. Both rows ask for
    // the removed reception, so the refusal does not depend on which one waits.
    Seasons().LoadPersistentData(nullptr);
    EXPECT_FALSE(Season().TryStartSeason(false)) << "a room the firm does not have";
    EXPECT_TRUE(log.Contains("asks for the room RECEPTION_01", Platform::Engine::LogType::Error));
}

TEST_F(SeasonServicesTest, ByTimeThePostSeasonResetsTheSeasonQueuesItsDialogAndThenTheNextRowWaits) {
    Menu menu;
    ASSERT_TRUE(Season().TryStartSeason(false));
    TickAt(S + 1);
    EndDialogs().EnableEndDialogDisplay();
    // The open menu holds the dialog back, so that the queue can be seen with its entry before
    // anything is launched.
    menus.Open(menu);
    // The last second of the run: seven days after the start it is still active, and one second
    // later it is over.
    TickAt(S + 7 * DAY);
    EXPECT_EQ(State(), "active SEASON_00");
    TickAt(S + 7 * DAY + 1);
    EXPECT_EQ(State(), "post SEASON_00");
    EXPECT_EQ(Room().AssignedCase(), nullptr) << "the case is cancelled";
    EXPECT_FALSE(Held("UNCLE")) << "the seasonal manager is fired";
    EXPECT_TRUE(Held("RAVEN"));
    EXPECT_EQ(EndDialogs().QueuedDialogs(), 1u) << "waiting for the last menu to close";
    EXPECT_TRUE(Dialogs().launched.empty());

    menus.Close(menu);
    EndDialogs().TryShowEndDialog();
    EXPECT_EQ(Dialogs().launched, Strings{"Brovan/Dialogs/Seasons/SEASON_00_lose"}) << "the case was not won";
    // Lets the dialog run to its end, so that nothing is still playing when the season finishes.
    firm.people.world.Run(10);
    EXPECT_FALSE(EndDialogs().IsPlaying());

    // Counted from the second the post-season was entered, S + 7 days + 1, not from the planned
    // end of the run.
    const std::int64_t end = S + 7 * DAY + 1 + 3 * DAY;
    TickAt(end);
    EXPECT_EQ(State(), "post SEASON_00");
    TickAt(end + 1);
    // One tick both finishes the old season and puts the next row in its place, so there is no
    // moment without a season.
    EXPECT_EQ(State(), "waiting SEASON_01") << "finished a second after its end";
    EXPECT_EQ(Seasons().CompletedSeasons(), 1);
    EXPECT_EQ(Dialogs().launched.size(), 1u) << "one end dialog";
}

TEST_F(SeasonServicesTest, WithThePostSeasonSwitchedOffTheSeasonFinishesASecondAfterItsTime) {
    Brovan::Session::TestABUtilsSettings control;
    control.post = "a";
    // Bound after the fixture has set everything up, so the switch has to be read while the season
    // runs, not when the services are made.
    Brovan::Session::TestABUtils::BindSettings(control);
    ASSERT_TRUE(Season().TryStartSeason(false));
    TickAt(S + 7 * DAY + 1);
    EXPECT_EQ(State(), "post SEASON_00");
    EXPECT_EQ(Room().AssignedCase(), nullptr) << "reset all the same";
    // The post-season is still entered, and the reset is done there, but it lasts a single second
    // instead of three days.
    TickAt(S + 7 * DAY + 2);
    EXPECT_EQ(State(), "waiting SEASON_01");
}

TEST_F(SeasonServicesTest, MilestonesEndTheSeasonOnceItsPrizesAreClaimedItsCaseIsWonAndItsPassBought) {
    ASSERT_TRUE(Season().TryStartSeason(false));
    TickAt(S + 100);
    EndDialogs().EnableEndDialogDisplay();
    // The case is won directly, without playing it, so only the unclaimed prizes can hold the
    // season back.
    Room().AssignedCase()->Model().Completed = true;
    Season().OnSeasonMilestoneAchieved();
    EXPECT_EQ(State(), "active SEASON_00") << "the prizes are not claimed";

    // Both free steps claimed, no pass: every owned prize is claimed.
    profile.currentSeasonId = "SEASON_00";
    // The track has two free steps, clue 10 and clue 30; the gems at 20 belong to the pass. An
    // index of 2 therefore means that both free ones are claimed.
    profile.seasonFreePrizeIndex = 2;
    // Brings the season's goals up to date with the profile; the claims set above count from here
    // on.
    Season().SetGoalData();
    ASSERT_TRUE(Season().HasAllPrizes());
    Menu menu;
    // Keeps the dialog queued until the reset has taken the case out of the room. If the outcome
    // were read only when the dialog is launched, the won case would be gone and the lose dialog
    // would play.
    menus.Open(menu);
    Season().OnSeasonMilestoneAchieved();
    EXPECT_EQ(State(), "post SEASON_00");
    EXPECT_EQ(Room().AssignedCase(), nullptr);
    EXPECT_TRUE(Dialogs().launched.empty()) << "a menu is open";
    menus.Close(menu);
    EndDialogs().TryShowEndDialog();
    EXPECT_EQ(Dialogs().launched, Strings{"Brovan/Dialogs/Seasons/SEASON_00_win"})
        << "the outcome read before the reset";

    Season().OnSeasonMilestoneAchieved();
    EXPECT_EQ(State(), "post SEASON_00") << "the pass is not bought";
    profile.seasonPremiumPassPurchased = true;
    // The gems are the only premium step, so an index of 1 completes the premium side as well.
    profile.seasonPremiumPrizeIndex = 1;
    Season().SetGoalData();
    Season().OnSeasonMilestoneAchieved();
    // The clock has stood at S + 100 since the start of the run, so it is the milestone that
    // finishes the post-season, not its three days.
    EXPECT_EQ(State(), "waiting SEASON_01");
}

TEST_F(SeasonServicesTest, ARunAfterALoadInThePostSeasonRepeatsNeitherTheResetNorTheDialog) {
    ASSERT_TRUE(Season().TryStartSeason(false));
    EndDialogs().EnableEndDialogDisplay();
    TickAt(S + 7 * DAY + 1);
    ASSERT_EQ(State(), "post SEASON_00");
    firm.people.world.Run(10);
    ASSERT_EQ(Dialogs().launched.size(), 1u);
    // Hired again as a marker: a second reset would fire this manager once more, which the check
    // below would show.
    managers.HireManager("UNCLE");
    const auto saved = Seasons().GeneratePersistentData();

    // A second system over the same container: the managers and dialogs are shared with the first,
    // and only the season's state comes from the save.
    SeasonsSystem next(Container());
    next.LoadPersistentData(&saved);
    EXPECT_TRUE(next.IsSeasonActive()) << "not in the post-season until it is entered again";
    clock.now = S + 8 * DAY;
    next.Tick(1.0f);
    EXPECT_TRUE(next.IsPostSeasonActive());
    // The post-season gets a new start time when it is entered again, S + 8 days in place of the
    // earlier S + 7 days + 1.
    EXPECT_EQ(next.CurrentSeason()->Model().postSeasonStartTimestamp, S + 8 * DAY);
    EXPECT_TRUE(Held("UNCLE")) << "no second reset";
    EXPECT_EQ(EndDialogs().QueuedDialogs(), 0u);
    EXPECT_EQ(Dialogs().launched.size(), 1u) << "no second dialog";
    // The end recorded by the first run is kept, so entering the post-season again does not move
    // the date from which the next season's gap is counted.
    EXPECT_EQ(next.GeneratePersistentData().lastSeasonEndTimestamp, S + 7 * DAY + 1);
}

TEST_F(SeasonServicesTest, WithoutAMeetingRoomTheSeasonStartsWithoutItsCaseAndEndsWithTheLoseDialog) {
    firm.t.zones.zones().Remove("MEETING_ROOM_01");
    // Captures from before the start, since the error is logged while the season is starting.
    Platform::Engine::LogCapture log;
    EXPECT_TRUE(Season().TryStartSeason(false));
    EXPECT_TRUE(
        log.Contains("#MeetingRoomShortcuts failed to assign SPC_01_A to no room", Platform::Engine::LogType::Error));
    EXPECT_EQ(firm.clients.made, 0) << "no client without its room";
    auto& cases = Container().Resolve<BrovanSeasonCaseService>();
    // With no room to look in, the service answers no to both questions instead of failing.
    EXPECT_FALSE(cases.IsCaseActive());
    EXPECT_FALSE(cases.IsClueInvestigated("C0")) << "no room";
    EndDialogs().EnableEndDialogDisplay();
    TickAt(S + 7 * DAY + 1);
    // Winning takes a completed case, and here there never was one.
    EXPECT_EQ(Dialogs().launched, Strings{"Brovan/Dialogs/Seasons/SEASON_00_lose"});
}

TEST_F(SeasonServicesTest, TheSeasonsCaseHasItsCluesInvestigatedOnce) {
    ASSERT_TRUE(Season().TryStartSeason(false));
    auto& cases = Container().Resolve<BrovanSeasonCaseService>();
    ASSERT_TRUE(cases.IsCaseActive());
    // The id is copied, because investigating the clue takes its element out of this list. Asking
    // the case for one also spares the test from knowing their order.
    const std::string first = Room().AssignedCase()->Model().UnInvestigatedElements().front()->Id();
    EXPECT_FALSE(cases.IsClueInvestigated(first));
    const std::size_t before = Room().AssignedCase()->Model().GetCasesInvestigated();
    cases.InvestigateClue(first);
    EXPECT_TRUE(cases.IsClueInvestigated(first));
    EXPECT_EQ(Room().AssignedCase()->Model().GetCasesInvestigated(), before + 1);
    // A repeat has to change nothing: the count stays at one more than before, not two.
    cases.InvestigateClue(first);
    EXPECT_EQ(Room().AssignedCase()->Model().GetCasesInvestigated(), before + 1) << "already investigated";
    EXPECT_FALSE(cases.IsActiveCaseCompleted());
}

TEST_F(SeasonServicesTest, EndDialogsPlayInOrderOnceNothingElseIsOnScreenAndAPathOutOfTheirFolderIsSkipped) {
    const Brovan::Season::SeasonModel first(data.GetSeason("SEASON_00"),
                                            Container().Resolve<Brovan::Season::ISeasonEndConditionsService>());
    // A copy of the row, so that its id and dialog can be changed without touching the loaded
    // data.
    auto second = std::make_shared<Brovan::Season::SeasonStaticModel>(*data.GetSeason("SEASON_00"));
    second->id = "SEASON_X";
    second->loseDialog = "Seasons/SEASON_01_lose";
    const Brovan::Season::SeasonModel later(second, Container().Resolve<Brovan::Season::ISeasonEndConditionsService>());

    // The entry is queued even though showing is not allowed yet; it waits for the enabling call.
    EndDialogs().AddEndDialogToCache(first);
    EXPECT_TRUE(Dialogs().launched.empty()) << "not before the game scene allows it";
    // Set before the display is enabled, so that enabling it cannot launch the dialog already
    // waiting.
    tutorials.running = true;
    EndDialogs().EnableEndDialogDisplay();
    EndDialogs().AddEndDialogToCache(later);
    EXPECT_TRUE(Dialogs().launched.empty()) << "a tutorial runs";
    tutorials.running = false;
    conversations.visible = true;
    EndDialogs().TryShowEndDialog();
    EXPECT_TRUE(Dialogs().launched.empty()) << "another conversation is on screen";
    conversations.visible = false;
    EndDialogs().TryShowEndDialog();
    // The second call comes while the first dialog is still playing, so it must leave the other
    // one in the queue.
    EndDialogs().TryShowEndDialog();
    EXPECT_EQ(Dialogs().launched, Strings{"Brovan/Dialogs/Seasons/SEASON_00_lose"}) << "one at a time";
    firm.people.world.Run(10);
    // Nobody asked for the second dialog again: the end of the first one starts it.
    EXPECT_EQ(Dialogs().launched,
              (Strings{"Brovan/Dialogs/Seasons/SEASON_00_lose", "Brovan/Dialogs/Seasons/SEASON_01_lose"}));

    Platform::Engine::LogCapture log;
    const Brovan::Season::SeasonModel outside(data.GetSeason("SEASON_01"),
                                              Container().Resolve<Brovan::Season::ISeasonEndConditionsService>());
    // Lets the second dialog finish first. With nothing playing and nothing in the way, only the
    // path can be the reason that no third one is launched.
    firm.people.world.Run(10);
    EndDialogs().AddEndDialogToCache(outside);
    EXPECT_TRUE(log.Contains("'../../Secrets'", Platform::Engine::LogType::Error));
    EXPECT_EQ(EndDialogs().QueuedDialogs(), 0u);
    EXPECT_EQ(Dialogs().launched.size(), 2u);
}

TEST_F(SeasonServicesTest, PointsCountTimesTheSeasonalManagersMultiplierNeverLessThanOnce) {
    const auto& multiplier = Container().Resolve<Brovan::Season::ISeasonPointsMultiplierService>();
    EXPECT_FLOAT_EQ(multiplier.GetPointsMultiplier(), 1.5f) << "the seasonal manager's";
    ASSERT_TRUE(Season().TryStartSeason(false));
    // 10 points at 1.5 are stored as 15. The other manager's 0.5 is for profits and does not
    // count.
    Season().AddSeasonPoints(10);
    EXPECT_DOUBLE_EQ(Season().Model().seasonPoints, 15.0);
    // Fired before the weaker one is hired, so that 0.5 is the only value for season points and
    // the lower limit of 1 has to hold it up.
    managers.FireManager("UNCLE");
    EXPECT_FLOAT_EQ(multiplier.GetPointsMultiplier(), 1.0f) << "no manager";
    managers.Hire("SMALL", "SeasonPoints", 0.5f);
    EXPECT_FLOAT_EQ(multiplier.GetPointsMultiplier(), 1.0f) << "never below 1";
}

TEST_F(SeasonServicesTest, OnlyTheServersTestRowsMeanNoSeason) {
    Core::Game::Base::Model::Testing::ModelTestServices other;
    BrovanGameStaticModel onlyTests{other.Services()};
    const char* rows = R"({"gameData": {"seasons": {"SEASON_TEST": {"id": "SEASON_TEST", "serverTestSeason": true}}}})";
    ASSERT_TRUE(onlyTests.SetAndSave("tests.json", other.signer.Md5(rows), rows));
    // A container of its own, with just the rows and the season module in it; the fixture's
    // container already holds a waiting season.
    Platform::DI::DiContainer c;
    c.Bind<BrovanGameStaticModel>().FromInstance(onlyTests);
    Brovan::Season::SeasonModuleInstaller().InstallBindings(c);
    c.Bind<Brovan::Season::ISeasonStaticModelProvider>().To<BrovanSeasonStaticModelProvider>().AsSingle();
    auto& system = c.Resolve<SeasonsSystem>();
    system.LoadPersistentData(nullptr);
    EXPECT_FALSE(system.HasSeason());
    // A tick without a season has to pass quietly, and the state saved after it has no current
    // season.
    system.Tick(1.0f);
    EXPECT_FALSE(system.GeneratePersistentData().currentSeason.has_value());
}

} // namespace
} // namespace Tamsel::Brovan::Game::Season
