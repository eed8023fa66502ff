// The seasons one after another on a set server clock: waiting, started, active, in the post-season by time or by
// milestone, finished and handed over to the next row; the record in every state; the track's next goal; points; the
// claims one step at a time in track order, with the pass bought late and after the season is gone.

#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Primary/SeasonPrizeController.h"
#include "Modules/Season/Runtime/Primary/SeasonStaticModel.h"
#include "Modules/Season/Runtime/Primary/SeasonsSystem.h"
#include "Modules/Season/Runtime/Secondary/ISeasonCaseService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonControllerFactory.h"
#include "Modules/Season/Runtime/Secondary/ISeasonEndConditionsService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPointsMultiplierService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPremiumPurchaseService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPrizeClaimService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPrizeControllerFactory.h"
#include "Modules/Season/Runtime/Secondary/ISeasonResetService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonStartConditionsService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonStaticModelProvider.h"
#include "Modules/Season/Runtime/Secondary/ISeasonSystemEventsListener.h"
#include "Modules/Season/Runtime/Secondary/ISeasonTimeProvider.h"
#include "Modules/Season/Runtime/Testing/DoNothingSeasonPorts.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Season {
namespace {

using Strings = std::vector<std::string>;

// The base moment of the tests. Sums such as S + 12 * DAY = 1'701'036'800 still fit the clock's 32
// bits.
constexpr std::int32_t S = 1'700'000'000;
constexpr std::int32_t DAY = 86400;

// Stands still until a test sets it, so several calls in a row share one second and the edges of a
// season can be hit exactly.
struct Clock : ISeasonTimeProvider {
    std::int32_t GetCurrentTimestamp() const override { return now; }
    std::int32_t now = S;
};

// Starts whenever allowed and not stamped already.
struct StartConditions : ISeasonStartConditionsService {
    // A season with a stamp is refused even while allowed is true, so an unforced start cannot
    // pass these conditions twice.
    bool CanStartSeason(const SeasonController& season) const override {
        return allowed && !season.HasStartTimestamp();
    }
    bool allowed = true;
};

// Two durations and two switches. The switches ignore the season's real prizes and case, so a test
// decides when a milestone counts.
struct EndConditions : ISeasonEndConditionsService {
    bool AreEndConditionsMet(const SeasonController&) const override { return end; }
    bool AreStartPostSeasonConditionsMet(const SeasonController&) const override { return startPost; }
    std::int32_t GetSeasonDuration(const std::string&) const override { return days; }
    std::int32_t GetPostSeasonDuration(const SeasonStaticModel&) const override { return postDays; }
    std::int32_t days = 7, postDays = 3;
    bool startPost = false, end = false;
};

struct Multiplier : ISeasonPointsMultiplierService {
    float GetPointsMultiplier() const override { return value; }
    float value = 1.0f;
};

// What the game hears, the resets and the cases made, in order.
struct Trace : ISeasonSystemEventsListener, ISeasonResetService, ISeasonCaseService {
    // One object plays three roles and writes to one list, so the order between reports, resets
    // and cases can be compared as well.
    void OnSeasonStarted(SeasonController& season) override { lines.push_back("started " + season.Id()); }
    void OnSeasonFinished(const SeasonModel& season) override { lines.push_back("completed " + season.Id()); }
    void OnPostSeasonFinished() override { lines.push_back("over"); }
    // Left out of the trace; the claim tests read their order from ClaimRig's own list instead.
    void OnPrizeClaimed(SeasonController&, SeasonPrizeController&) override {}
    void OnPointsAdded(SeasonController& season) override { lines.push_back("points " + season.Id()); }
    void ResetSeasonData() override { lines.push_back("reset"); }
    void CreateCase(const std::string& caseId) override { lines.push_back("case " + caseId); }
    Strings lines;
};

// The table as the test fills it. A lookup by id finds nothing, so what these tests pass on rests
// on the list and its order.
struct Rows : ISeasonStaticModelProvider {
    std::vector<std::shared_ptr<const SeasonStaticModel>> GetAllStaticModels() const override { return rows; }
    std::shared_ptr<const SeasonStaticModel> Find(const std::string&) const override { return nullptr; }
    std::vector<std::shared_ptr<const SeasonStaticModel>> rows;
};

// A row with a track of three steps whose lists run in parallel by index: step 1 is "energy",
// amount 1, goal 20, premium. It is returned non-const so that a test can still cut its lists
// before making a model.
std::shared_ptr<SeasonStaticModel> Row(const std::string& id) {
    auto row = std::make_shared<SeasonStaticModel>();
    row->id = id;
    row->caseId = "CASE_" + id;
    row->features = {"PROCEDURES"};
    // Free 0, premium 1, free 2.
    row->prizeTypes = {"gems", "energy", "money"};
    row->prizeGoals = {10, 20, 30};
    row->prizeIds = {"", "", ""};
    row->prizeAmounts = {5, 1, 100};
    row->isPremiumPrize = {false, true, false};
    return row;
}

// The fixture is also the factory, so a season the system makes is wired to the fixture's own
// clock, switches, trace and profile, and a test steers it through them.
class SeasonsSystemTest : public ::testing::Test, public ISeasonControllerFactory {
protected:
    SeasonsSystemTest() {
        // The rows go in before the system is made, since the system has its current season
        // straight after the load, without a tick.
        rows.rows = {Row("SEASON_A"), Row("SEASON_B")};
        MakeSystem();
    }

    std::unique_ptr<SeasonController> Create(std::shared_ptr<const SeasonStaticModel> row) override {
        // The ports are given by position. Prize claims, prize controllers and the pass purchase
        // are the do-nothing ones, so tests on this fixture send no claim.
        return SeasonController::Create(
            std::move(row), {clock, start, ends, trace, none.prizeClaim, none.prizeControllers, none.premiumPurchase,
                             multiplier, &profile});
    }

    // A new system, as a new run makes it, that loads the record.
    void MakeSystem(const SeasonsSystemPersistentModel* record = nullptr) {
        // The trace is passed twice, as the reset service and as the events listener. Replacing
        // the pointer destroys the former system and its seasons.
        system = std::make_unique<SeasonsSystem>(SeasonsSystem::Collaborators{*this, rows, trace, trace, clock});
        system->LoadPersistentData(record);
    }
    void Reload() {
        // The record is copied out before its system is destroyed, and the pointer given to the
        // load is valid only until this method returns. Clock, switches, trace and profile belong
        // to the fixture and carry over.
        const SeasonsSystemPersistentModel saved = system->GeneratePersistentData();
        MakeSystem(&saved);
    }
    // Ticks once at that time.
    void TickAt(std::int64_t now) {
        // The jump may span days: a single tick follows it, and its 1.0f has no relation to the
        // clock, which is what the seasons measure time by.
        clock.now = static_cast<std::int32_t>(now);
        system->Tick(1.0f);
    }
    // Needs a current season. Ask again after a hand-over instead of keeping the reference,
    // because the next row's season has then taken its place.
    SeasonController& Season() { return *system->CurrentSeason(); }
    std::string State() {
        // Checked first, as the other answers dereference the current season. "waiting" is what
        // remains when a season is neither active nor in its post-season, which includes the
        // second of its start.
        if (!system->HasSeason()) return "none";
        if (system->IsSeasonActive()) return "active " + Season().Id();
        if (system->IsPostSeasonActive()) return "post " + Season().Id();
        return "waiting " + Season().Id();
    }

    Clock clock;
    StartConditions start;
    EndConditions ends;
    Multiplier multiplier;
    Trace trace;
    Rows rows;
    Testing::DoNothingSeasonPorts none;
    // Must stand before the profile, whose initializer uses it.
    Json::Testing::JsonTestSystem json;
    User::BrovanUserModel profile{json.json};
    // Declared last so that it is destroyed first, while the services its seasons refer to are
    // still alive.
    std::unique_ptr<SeasonsSystem> system;
};

TEST_F(SeasonsSystemTest, ASeasonStartsEntersItsPostSeasonByTimeAndHandsOverToTheNextRow) {
    EXPECT_EQ(State(), "waiting SEASON_A");
    start.allowed = false;
    // A refused start leaves no trace on the model: the stamp stays 0, so the season can be
    // started later.
    EXPECT_FALSE(Season().TryStartSeason(false));
    EXPECT_EQ(Season().Model().startTimestamp, 0);
    start.allowed = true;
    // A waiting season takes points and reports them, but they do not survive the start below.
    Season().AddSeasonPoints(4);
    ASSERT_TRUE(Season().TryStartSeason(false));
    EXPECT_EQ(Season().Model().seasonPoints, 0.0) << "the start resets the points";
    // The case is created before the start is reported, so a listener hears of the season when its
    // case has already been asked for.
    EXPECT_EQ(trace.lines, (Strings{"points SEASON_A", "case CASE_SEASON_A", "started SEASON_A"}));
    EXPECT_TRUE(Season().HasStartTimestamp());
    EXPECT_FALSE(Season().HasStarted()) << "not during the second of its start";
    EXPECT_EQ(State(), "waiting SEASON_A");
    EXPECT_FALSE(system->IsFeatureActive("PROCEDURES"));

    trace.lines.clear();
    TickAt(S + 1);
    EXPECT_EQ(State(), "active SEASON_A");
    EXPECT_TRUE(system->IsFeatureActive("PROCEDURES"));
    EXPECT_FALSE(system->IsFeatureActive("OTHER"));
    // The last second of the week, 1'700'604'800, still belongs to the season; the post-season
    // needs a clock beyond it.
    TickAt(S + 7 * DAY);
    EXPECT_EQ(State(), "active SEASON_A") << "the post-season begins once the season's time is past";
    TickAt(S + 7 * DAY + 1);
    EXPECT_EQ(State(), "post SEASON_A");
    EXPECT_FALSE(system->IsFeatureActive("PROCEDURES"));
    EXPECT_EQ(Season().Model().postSeasonStartTimestamp, S + 7 * DAY + 1);
    // The post-season counts from its own entry, not from the planned end: 1'700'604'801 + 3 *
    // 86400 = 1'700'864'001.
    EXPECT_EQ(Season().Model().EndTimestamp(), 1'700'864'001);
    EXPECT_EQ(trace.lines, (Strings{"completed SEASON_A", "reset"}));
    // The completed season is already available on entering the post-season, while it is still the
    // current one.
    ASSERT_NE(system->LastCompletedSeason(), nullptr);
    EXPECT_EQ(system->LastCompletedSeason()->Id(), "SEASON_A");

    // The end works like the week's: its own second is still post-season and the one after it
    // hands over.
    TickAt(1'700'864'001);
    EXPECT_EQ(State(), "post SEASON_A");
    TickAt(1'700'864'002);
    EXPECT_EQ(State(), "waiting SEASON_B") << "finished a second after its end";
    EXPECT_EQ(system->CompletedSeasons(), 1);
    EXPECT_EQ(trace.lines, (Strings{"completed SEASON_A", "reset", "over"}));
    EXPECT_EQ(system->LastCompletedSeason()->Id(), "SEASON_A");
    TickAt(1'700'900'000);
    EXPECT_EQ(State(), "waiting SEASON_B");
}

TEST_F(SeasonsSystemTest, WithoutAPostSeasonTheSeasonStillPassesThroughItAndFinishesASecondLater) {
    // With 0 days the end equals the entry, S + 7 * DAY + 1. The clock must be past the end, so
    // the entering tick cannot finish the season as well, and the reset still happens.
    ends.postDays = 0;
    ASSERT_TRUE(Season().TryStartSeason(false));
    TickAt(S + 7 * DAY + 1);
    EXPECT_EQ(State(), "post SEASON_A");
    EXPECT_EQ(trace.lines.back(), "reset");
    TickAt(S + 7 * DAY + 2);
    EXPECT_EQ(State(), "waiting SEASON_B");
}

TEST_F(SeasonsSystemTest, MilestonesEnterThePostSeasonAndFinishTheSeasonBeforeTheirTime) {
    ASSERT_TRUE(Season().TryStartSeason(false));
    TickAt(S + 10);
    // A milestone alone changes nothing; the end conditions are asked and both switches are still
    // off.
    Season().OnSeasonMilestoneAchieved();
    EXPECT_EQ(State(), "active SEASON_A");
    ends.startPost = true;
    Season().OnSeasonMilestoneAchieved();
    EXPECT_EQ(State(), "post SEASON_A");
    Season().OnSeasonMilestoneAchieved();
    // The clock stands at S + 10 through all these calls; the single "completed" and "reset" in
    // the trace below show the one entry too.
    EXPECT_EQ(Season().Model().postSeasonStartTimestamp, S + 10) << "entered once";
    ends.end = true;
    Season().OnSeasonMilestoneAchieved();
    EXPECT_EQ(State(), "waiting SEASON_B");
    EXPECT_EQ(trace.lines, (Strings{"case CASE_SEASON_A", "started SEASON_A", "completed SEASON_A", "reset", "over"}));
    // SEASON_B never started and is finished all the same. With no row left there is no current
    // season, so Season() must not be called from here on.
    system->FinishCurrentSeason();
    EXPECT_EQ(State(), "none") << "after the last row";
    TickAt(S + 20);
    EXPECT_FALSE(system->IsSeasonActive());
}

TEST_F(SeasonsSystemTest, EachStateIsSavedAndARunAfterALoadRepeatsNeitherTheResetNorTheReport) {
    Reload();
    EXPECT_EQ(State(), "waiting SEASON_A");
    ASSERT_TRUE(Season().TryStartSeason(false));
    TickAt(S + 100);
    Season().AddSeasonPoints(12.5);
    Reload();
    EXPECT_EQ(State(), "active SEASON_A");
    EXPECT_EQ(Season().Model().seasonPoints, 12.5);
    EXPECT_EQ(Season().Model().startTimestamp, S);

    // Enters the post-season and reports it; the trace is then emptied so that anything repeated
    // after the load would show.
    TickAt(S + 7 * DAY + 1);
    trace.lines.clear();
    Reload();
    EXPECT_EQ(system->LastCompletedSeason(), nullptr) << "kept in memory only";
    EXPECT_EQ(State(), "active SEASON_A") << "until the next tick or milestone";
    TickAt(S + 8 * DAY);
    EXPECT_EQ(State(), "post SEASON_A");
    // The new stamp also moves the end, to S + 8 * DAY + 3 * DAY = S + 11 * DAY, which is why the
    // next tick is set at day 12.
    EXPECT_EQ(Season().Model().postSeasonStartTimestamp, S + 8 * DAY) << "re-entered with a new start";
    EXPECT_TRUE(trace.lines.empty()) << "no second report, no second reset";

    TickAt(S + 12 * DAY);
    ASSERT_EQ(State(), "waiting SEASON_B");
    Reload();
    EXPECT_EQ(State(), "waiting SEASON_B");
    EXPECT_EQ(system->CompletedSeasons(), 1);
    // The record keeps the time of the first entry, although the season entered its post-season
    // again at S + 8 * DAY.
    EXPECT_EQ(system->GeneratePersistentData().lastSeasonEndTimestamp, S + 7 * DAY + 1) << "the first entry's";
    system->FinishCurrentSeason();
    Reload();
    EXPECT_EQ(State(), "none");
    EXPECT_FALSE(system->GeneratePersistentData().currentSeason.has_value());
    // A record without a current season still tells the load how far the table was played: it goes
    // on with SEASON_C and not with SEASON_A again.
    rows.rows.push_back(Row("SEASON_C"));
    Reload();
    EXPECT_EQ(State(), "waiting SEASON_C") << "a row added later is the next season";
}

TEST_F(SeasonsSystemTest, WithoutRowsThereIsNoSeasonAndOnlyTheCountsAreSaved) {
    rows.rows.clear();
    // A second system is needed, as the one from the constructor was made while there were two
    // rows.
    MakeSystem();
    TickAt(S + 1);
    EXPECT_FALSE(system->HasSeason());
    EXPECT_FALSE(system->IsFeatureActive("PROCEDURES"));
    const SeasonsSystemPersistentModel saved = system->GeneratePersistentData();
    EXPECT_FALSE(saved.currentSeason.has_value());
    EXPECT_EQ(saved.completedSeasons, 0);
}

TEST_F(SeasonsSystemTest, PointsAreMultipliedReportedAndTheNextGoalFollowsTheProfile) {
    multiplier.value = 2.5f;
    // 4 * 2.5 = 10. The factor is exact in binary, so the sum can be compared for equality.
    Season().AddSeasonPoints(4);
    EXPECT_EQ(Season().Model().seasonPoints, 10.0);

    // lastFree and lastPremium are positions in the whole track, not counts per kind, and -1 means
    // none claimed. nextIndex is the first step still open to the player; 3, one past the last
    // step, goes with hasAll. For example, free 2 with a pass bought late goes back to premium
    // step 1.
    struct Case {
        std::string profileSeason;
        int lastFree, lastPremium;
        bool pass;
        int nextIndex;
        bool hasAll;
    };
    // Free 0, premium 1, free 2.
    for (const Case& c : {Case{"SEASON_A", -1, -1, false, 0, false}, Case{"SEASON_A", 0, -1, false, 2, false},
                          Case{"SEASON_A", 0, -1, true, 1, false}, Case{"SEASON_A", 0, 1, true, 2, false},
                          Case{"SEASON_A", 2, -1, false, 3, true}, Case{"SEASON_A", 2, 1, true, 3, true},
                          Case{"SEASON_A", 2, -1, true, 1, false}, Case{"SEASON_OLD", 2, 1, true, 0, false}}) {
        profile.currentSeasonId = c.profileSeason;
        profile.seasonFreePrizeIndex = c.lastFree;
        profile.seasonPremiumPrizeIndex = c.lastPremium;
        profile.seasonPremiumPassPurchased = c.pass;
        // The goal is stored in the model, so it has to be computed again after the profile is
        // changed by hand.
        Season().SetGoalData();
        SCOPED_TRACE(c.profileSeason + " " + std::to_string(c.lastFree) + " " + std::to_string(c.lastPremium));
        EXPECT_EQ(Season().Model().nextGoalIndex, c.nextIndex);
        EXPECT_EQ(Season().HasAllPrizes(), c.hasAll);
        // With everything claimed the index is 3 and prizes[3] does not exist.
        if (!c.hasAll) {
            EXPECT_EQ(Season().Model().nextGoal, Season().Model().prizes[c.nextIndex].goal);
        }
    }
    // The profile still holds the last case's indexes 2 and 1 and its pass, so the answers below
    // come from the season id alone.
    profile.currentSeasonId = "SEASON_OLD";
    EXPECT_EQ(Season().LastFreePrizeClaimed(), -1) << "another season's data counts nothing";
    EXPECT_FALSE(Season().PremiumPassPurchased());
    profile.currentSeasonId = "SEASON_A";
    profile.seasonFreePrizeIndex = 0;
    profile.seasonPremiumPrizeIndex = 1;
    profile.seasonPremiumPassPurchased = false;
    // A step counts as claimed up to its own kind's index: free step 0 is covered by 0, free step
    // 2 is not.
    EXPECT_TRUE(Season().IsPrizeAlreadyClaimed(Season().Model().prizes[0]));
    EXPECT_FALSE(Season().IsPrizeAlreadyClaimed(Season().Model().prizes[1])) << "a premium step needs the pass";
    EXPECT_FALSE(Season().IsPrizeAlreadyClaimed(Season().Model().prizes[2]));
    EXPECT_EQ(Season().Model().MaxPrizeGoal(), 30.0);
}

TEST_F(SeasonsSystemTest, ATrackWhoseListsAreShorterThanItsGoalsGetsEmptyStepsAndALogLine) {
    // The goals alone set the number of steps. A missing type becomes empty, a missing premium
    // flag becomes false, and a step keeps its place in the list as its index.
    auto row = Row("SHORT");
    row->prizeTypes = {"gems"};
    row->isPremiumPrize.clear();
    // Opened before the model is built, since the error is logged during construction.
    Platform::Engine::LogCapture log;
    const SeasonModel model(row, ends);
    ASSERT_EQ(model.prizes.size(), 3u);
    EXPECT_EQ(model.prizes[0].type, "gems");
    EXPECT_EQ(model.prizes[2].type, "");
    EXPECT_FALSE(model.prizes[1].isPremium);
    EXPECT_EQ(model.prizes[2].listIndex, 2);
    EXPECT_TRUE(log.Contains("shorter than its goals", Platform::Engine::LogType::Error));
}

// Claims against a server the test answers: each claim waits for its reply, which moves the profile's index.
struct ClaimRig : ISeasonPrizeClaimService, ISeasonPrizeControllerFactory, ISeasonPremiumPurchaseService {
    // A prize that grants nothing and only notes being marked as claimed. It refers to the rig's
    // list, so it must not outlive the rig.
    struct Prize : SeasonPrizeController {
        Prize(SeasonPrizeModel m, Strings& trace) : SeasonPrizeController(std::move(m)), trace(trace) {}
        void RegisterStateBeforeClaim() override {}
        void ProcessClaim(const SeasonPrizeModel&) override {}
        void SetAsClaimed() override { trace.push_back("set " + std::to_string(model.listIndex)); }
        Strings& trace;
    };
    // A claim on its way to the server. Its share of the prize keeps the prize alive when the
    // season that sent it is destroyed first.
    struct Pending {
        std::shared_ptr<SeasonPrizeController> prize;
        std::function<void(SeasonPrizeController&)> ok;
        std::function<void()> failed;
    };

    bool CanClaimPrizes() const override { return allowed; }
    void TryClaimPrize(std::shared_ptr<SeasonPrizeController> prize, std::function<void(SeasonPrizeController&)> ok,
                       std::function<void()> failed) override {
        // Read before the next line moves the pointer away.
        trace.push_back("claim " + std::to_string(prize->model.listIndex));
        pending.push_back({std::move(prize), std::move(ok), std::move(failed)});
    }
    std::unique_ptr<SeasonPrizeController> Create(const SeasonPrizeModel& prize) override {
        return std::make_unique<Prize>(prize, trace);
    }
    // Kept, not run: the test calls it when the server is to hold the pass.
    void RegisterPremiumPassPurchase(std::function<void()> onSuccess) override { registration = std::move(onSuccess); }

    // The server answers the oldest claim: the step is covered on its track, or refused.
    void Answer(bool ok) {
        // Needs a waiting claim. It is moved out and erased before any callback runs, because a
        // reply may send the next claim and so grow this list.
        Pending claim = std::move(pending.front());
        pending.erase(pending.begin());
        if (!ok) return claim.failed();
        (claim.prize->model.isPremium ? profile->seasonPremiumPrizeIndex : profile->seasonFreePrizeIndex) =
            claim.prize->model.listIndex;
        // Called after the profile's index has moved, since the season works out its next goal
        // from the profile.
        claim.ok(*claim.prize);
    }
    // Also answers claims that a reply sends: without the pass, the reply to step 0 queues step 2
    // and the loop takes that too.
    void AnswerAll() {
        while (!pending.empty()) Answer(true);
    }

    User::BrovanUserModel* profile = nullptr;
    bool allowed = true;
    Strings trace;
    std::vector<Pending> pending;
    std::function<void()> registration;
};

// Tests one season directly, without the system, with the rig as its claim, prize and purchase
// ports.
class SeasonClaimsTest : public SeasonsSystemTest {
protected:
    SeasonClaimsTest() {
        claims.profile = &profile;
        // The season reads its claims and pass from the profile, which counts only under the
        // season's own id; it is therefore filled in first.
        profile.currentSeasonId = "SEASON_A";
        profile.seasonFreePrizeIndex = -1;
        profile.seasonPremiumPrizeIndex = -1;
        season = SeasonController::Create(Row("SEASON_A"),
                                          {clock, start, ends, trace, claims, claims, claims, multiplier, &profile});
        // Forced, so the start conditions do not matter; the clock then moves on a second, as a
        // season has not started during the second of its stamp.
        season->TryStartSeason(true);
        clock.now = S + 1;
    }

    // Declared before the season so that it outlives it and the prizes the season holds.
    ClaimRig claims;
    std::unique_ptr<SeasonController> season;
};

TEST_F(SeasonClaimsTest, StepsAreClaimedInTrackOrderEachAfterTheLastReply) {
    // Free 0, premium 1, free 2; all goals reached at once.
    season->AddSeasonPoints(30);
    EXPECT_EQ(claims.trace, (Strings{"claim 0"})) << "one claim at a time";
    claims.AnswerAll();
    EXPECT_EQ(claims.trace, (Strings{"claim 0", "claim 2"})) << "without the pass the premium step is skipped";
    EXPECT_TRUE(season->HasAllPrizes());

    // The pass bought later: registered first, then the premium step catches up.
    profile.seasonPremiumPassPurchased = true;
    bool done = false;
    season->OnPremiumPassPurchased([&] { done = true; });
    EXPECT_EQ(claims.trace.size(), 2u) << "nothing before the server holds the pass";
    claims.registration();
    EXPECT_TRUE(done);
    claims.AnswerAll();
    EXPECT_EQ(claims.trace, (Strings{"claim 0", "claim 2", "claim 1"}));
    EXPECT_TRUE(season->HasAllPrizes());

    claims.trace.clear();
    // Marks the steps the profile covers, in track order, and sends no new claim.
    season->RecheckClaimedPrizes();
    EXPECT_EQ(claims.trace, (Strings{"set 0", "set 1", "set 2"}));
}

TEST_F(SeasonClaimsTest, WithThePassTheTracksInterleaveAndARefusedClaimIsRetriedAtTheNextCheck) {
    profile.seasonPremiumPassPurchased = true;
    // The pass was set after the season was made, so the goal is computed again before points come
    // in.
    season->SetGoalData();
    season->AddSeasonPoints(30);
    claims.Answer(false);
    EXPECT_EQ(season->Model().nextGoalIndex, 0);
    EXPECT_TRUE(claims.pending.empty()) << "a refusal only recomputes the goal";
    // The points are still there, so a check without new ones sends step 0 again, and the replies
    // lead on to 1 and 2.
    season->CheckPrizeClaim();
    claims.AnswerAll();
    EXPECT_EQ(claims.trace, (Strings{"claim 0", "claim 0", "claim 1", "claim 2"}));
}

TEST_F(SeasonClaimsTest, NothingIsClaimedWhileNotAllowedBeforeTheGoalOrOnceTheSeasonHasFinished) {
    claims.allowed = false;
    // 15 points pass the goal of 10, yet nothing is sent while claims are barred; the later check
    // finds the step still due.
    season->AddSeasonPoints(15);
    EXPECT_TRUE(claims.trace.empty()) << "a tutorial or another menu on top";
    claims.allowed = true;
    season->CheckPrizeClaim();
    claims.AnswerAll();
    EXPECT_EQ(claims.trace, (Strings{"claim 0"})) << "the next goal is not reached";

    ends.end = true;
    season->OnSeasonMilestoneAchieved();
    // The extra 100 points would be enough for the goal of 30, but a finished season sends no
    // claim.
    season->AddSeasonPoints(100);
    EXPECT_EQ(claims.trace.size(), 1u);
}

TEST_F(SeasonClaimsTest, ThePostSeasonOfferClaimsBothTracksAndAReplyAfterTheSeasonIsGoneIsDropped) {
    profile.seasonPremiumPassPurchased = true;
    // The callback may be null. The offer lifts the points from 0 to 31, one above the highest
    // goal of 30, so that no step stays out of reach.
    season->OnGetAllMissingPrizesPurchased(nullptr);
    EXPECT_EQ(season->Model().seasonPoints, 31.0);
    claims.registration();
    claims.AnswerAll();
    EXPECT_EQ(claims.trace, (Strings{"claim 0", "claim 1", "claim 2"}));

    profile.seasonFreePrizeIndex = profile.seasonPremiumPrizeIndex = -1;
    season->SetGoalData();
    season->CheckPrizeClaim();
    // Destroyed while its claim of step 0 is waiting. The reply still arrives, with its prize kept
    // by the rig, and must not reach the season: a live one would have sent a fifth claim.
    season.reset();
    claims.AnswerAll();
    EXPECT_EQ(claims.trace.size(), 4u);
}

} // namespace
} // namespace Tamsel::Brovan::Season
