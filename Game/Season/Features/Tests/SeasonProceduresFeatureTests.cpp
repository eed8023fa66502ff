// The season's procedure rules over a seasons system and a firm with a meeting room: which types and clients are
// in play while the season is active and after it, which offices and lawyers serve them, the icon, the points a
// procedure earns and the cap before a trial, and the seasonal lawyers' chances.

#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/Season/Features/SeasonProceduresFeature.h"
#include "Game/Tutorial/DefaultBrovanTutorialsHelper.h"
#include "Game/Zones/MeetingRoom/Tests/MeetingRoomFirm.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Season/Runtime/Testing/SeasonRig.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeLawyer.h"
#include "Modules/Zones/Runtime/Testing/FakeOfficeRoom.h"
#include "Platform/Engine/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Season::Features {
namespace {

using Brovan::Zones::Testing::FakeOfficeRoom;
using Brovan::Zones::Testing::FakeZoneClient;
using Strings = std::vector<std::string>;

// Keeps the season id it is given in a plain field, so a test can see whether the feature marked
// this lawyer.
struct Lawyer : Brovan::Zones::IOfficeLawyer {
    explicit Lawyer(bool gacha = false, std::string seasonId = {}) : gacha(gacha), season(std::move(seasonId)) {}
    const std::string& Season() const override { return season; }
    void SetSeason(const std::string& seasonId) override { season = seasonId; }
    bool FromGacha() const override { return gacha; }
    bool gacha;
    std::string season;
};

// Only the seasonal lawyer lock follows the flag; every other lock reads as open.
struct Tutorials : Tutorial::DefaultBrovanTutorialsHelper {
    bool IsLockedByTutorial(Tutorial::eTutorialLock lock) const override {
        return forceSeasonal && lock == Tutorial::eTutorialLock::FORCE_SEASONAL_LAWYER;
    }
    bool forceSeasonal = false;
};

std::shared_ptr<Brovan::Season::SeasonStaticModel> Row() {
    auto row = std::make_shared<Brovan::Season::SeasonStaticModel>();
    row->id = "SEASON_00";
    row->features = {"PROCEDURES"};
    row->procedureType = "MURDER";
    row->procedureId = "MURDER_TRIAL";
    row->clientId = "CLIENT_MURDER";
    row->pointsPerProcedure = 5;
    // Chances of 1 and 0 take the luck out of the lawyer test: a spin's lawyer is expected to
    // serve the season each time, a draft's not at all.
    row->lawyerGachaChance = 1.0f;
    row->lawyerDraftChance = 0.0f;
    // The five lists are parallel: index 2 is the clue C2 at goal 30, amount 1, not premium. A new
    // step needs an entry in each of them.
    row->prizeTypes = {"clue", "gems", "clue", "clue"};
    row->prizeGoals = {10, 20, 30, 40};
    row->prizeIds = {"C1", "", "C2", "C3"};
    row->prizeAmounts = {1, 5, 1, 1};
    row->isPremiumPrize = {false, false, false, false};
    return row;
}

// The feature keeps references to the rig's system, the firm's zones, the tutorials and the random
// source. It is therefore declared last, so that they are built before it and destroyed after it.
class SeasonProceduresFeatureTest : public ::testing::Test {
protected:
    SeasonProceduresFeatureTest() {
        // Six clues, two of them for the first trial. The track in Row() has only three clue
        // steps, so the first trial's goal can be found and the last one's cannot.
        firm.cases.rows.AddCase("SPC_02_A", Brovan::Cases::Tests::ClueIds(6), 2);
        firm.Room().RefreshZoneLogic();
    }
    double Points() { return rig.Season().Model().seasonPoints; }
    Zones::MeetingRoomController& Room() {
        // The cast is to a reference, so a zone of another class throws std::bad_cast instead of
        // giving a null to check.
        return dynamic_cast<Zones::MeetingRoomController&>(*firm.t.zones.zones().Find("MEETING_ROOM_01"));
    }

    Zones::Testing::Firm firm;
    Brovan::Season::Testing::SeasonRig rig{Row()};
    Tutorials tutorials;
    // The fixed seed makes the sequence of draws the same in every run.
    Platform::Engine::Random random{7};
    // The null is the asset provider: the tests cover the icon's name, not the loading of its
    // sprite.
    SeasonProceduresFeature feature{{rig.system, firm.t.zones.zones(), tutorials, random, nullptr}};
};

TEST_F(SeasonProceduresFeatureTest, TheSeasonsTypeIsInPlayOnlyWhileTheSeasonIsActiveWithAnOpenCase) {
    FakeZoneClient seasonal("MURDER"), base("DIVORCE");
    FakeOfficeRoom office("OFFICE_A", "TRAFFIC");
    office.client = &seasonal;
    // Both come from the draft and differ only in season id, so a different answer for them can
    // come only from that id.
    Lawyer current(false, "SEASON_00"), older(false, "SEASON_OLD");
    const Strings baseTypes{"TRAFFIC", "DIVORCE", "HACKING"};

    struct State {
        const char* name;
        bool active;
    };
    // Runs the same questions in each state, with expectations that depend on the active flag
    // alone. The base types are expected in all three runs, so the active run has to come before a
    // case is assigned.
    auto check = [&](const State& state) {
        SCOPED_TRACE(state.name);
        EXPECT_EQ(feature.IsFeatureActive(), state.active);
        EXPECT_EQ(feature.SeasonProcedureType(), "MURDER") << "the row's, whatever the state";
        EXPECT_EQ(feature.GetSeasonClientId("MURDER"), state.active ? "CLIENT_MURDER" : "");
        EXPECT_EQ(feature.GetSeasonClientId("TRAFFIC"), "");
        EXPECT_EQ(feature.ShouldClientExitReception(seasonal), !state.active);
        EXPECT_FALSE(feature.ShouldClientExitReception(base));
        EXPECT_EQ(feature.HasClientFromSeason(office), state.active);
        EXPECT_EQ(feature.CheckProcedureTypeOverride("TRAFFIC", office), state.active ? "MURDER" : "TRAFFIC");
        EXPECT_EQ(feature.CheckProcedureIdOverride("TRAFFIC_FINE", office),
                  state.active ? "MURDER_TRIAL" : "TRAFFIC_FINE");
        EXPECT_EQ(feature.ShouldClientExitOffice(&current, seasonal), !state.active);
        EXPECT_TRUE(feature.ShouldClientExitOffice(&older, seasonal)) << "an older season's lawyer";
        EXPECT_TRUE(feature.ShouldClientExitOffice(nullptr, seasonal));
        EXPECT_FALSE(feature.ShouldClientExitOffice(nullptr, base));
        EXPECT_EQ(feature.ShouldLawyerShowIcon(current), state.active);
        EXPECT_FALSE(feature.ShouldLawyerShowIcon(older));
        EXPECT_EQ(feature.GetProcedureIconName().value_or("none"), state.active ? "icon_attribute_murder" : "none");
        EXPECT_EQ(feature.GetProcedureTypes(), baseTypes) << "no case in the meeting room yet";
    };
    check({"waiting", false});
    rig.Start();
    check({"active", true});

    ASSERT_TRUE(Room().AssignCaseFromId("SPC_01_A"));
    EXPECT_EQ(feature.GetProcedureTypes(), (Strings{"TRAFFIC", "DIVORCE", "HACKING", "MURDER"}));
    Room().AssignedCase()->Model().Completed = true;
    EXPECT_EQ(feature.GetProcedureTypes(), baseTypes) << "the case is won";
    // The case is reopened so that, in the post-season check, only the inactive feature can
    // explain why the type is missing.
    Room().AssignedCase()->Model().Completed = false;

    rig.EnterPostSeason();
    check({"post-season", false});
    EXPECT_EQ(feature.GetProcedureTypes(), baseTypes);

    // This edits the shared row in place, so it comes after all checks that need the feature. The
    // second rig is then started, to show that a running season alone is not enough.
    rig.row->features.clear();
    Brovan::Season::Testing::SeasonRig noFeature{rig.row};
    noFeature.Start();
    SeasonProceduresFeature without{{noFeature.system, firm.t.zones.zones(), tutorials, random, nullptr}};
    EXPECT_FALSE(without.IsFeatureActive()) << "a season without the feature";
    EXPECT_EQ(without.GetSeasonClientId("MURDER"), "");
}

TEST_F(SeasonProceduresFeatureTest, AProcedureOfTheTypeEarnsItsPointsTimesTheMultiplierUntilTheTrialsGoal) {
    feature.OnOfficeProcedureFinished("MURDER");
    rig.Start();
    feature.OnOfficeProcedureFinished("TRAFFIC");
    EXPECT_EQ(Points(), 0.0) << "before the start and of another type: nothing";
    rig.multiplier = 2.0f;
    // The row's 5 points doubled by the multiplier give 10.
    feature.OnOfficeProcedureFinished("MURDER");
    EXPECT_EQ(Points(), 10.0) << "no case: always";
    // Back to 1, so the 19 points added below count as 19 and bring the total from 10 to exactly
    // 29, one short of the goal.
    rig.multiplier = 1.0f;

    // Clue 10, gems 20, clue 30, clue 40; the first trial needs 2 clues, so 30 points.
    ASSERT_TRUE(Room().AssignCaseFromId("SPC_02_A"));
    rig.Season().AddSeasonPoints(19);
    ASSERT_EQ(Points(), 29.0);
    EXPECT_TRUE(feature.CanAddPointsToSeason());
    // 29 is below 30, so all 5 points are added and the total passes the goal. The next call
    // compares 34 with 30 and adds nothing.
    feature.OnOfficeProcedureFinished("MURDER");
    EXPECT_EQ(Points(), 34.0) << "the check comes before the points";
    feature.OnOfficeProcedureFinished("MURDER");
    EXPECT_EQ(Points(), 34.0) << "held until the trial";

    // The needed count rises from two to six, the search runs off the end of the track and returns
    // 0, and 34 is not below 0.
    Room().AssignedCase()->SetPhase(Brovan::Cases::eTRIAL_PHASE::LAST);
    feature.OnOfficeProcedureFinished("MURDER");
    EXPECT_EQ(Points(), 34.0) << "the last trial needs all six clues, a step the track has not: no points at all";
    Room().AssignedCase()->Model().Completed = true;
    feature.OnOfficeProcedureFinished("MURDER");
    // Completing the case skips the goal comparison altogether, so 34 becomes 39.
    EXPECT_EQ(Points(), 39.0) << "a won case holds nothing back";

    rig.EnterPostSeason();
    feature.OnOfficeProcedureFinished("MURDER");
    EXPECT_EQ(Points(), 39.0) << "none in the post-season";
}

TEST_F(SeasonProceduresFeatureTest, TheGoalOfTheStepThatCompletesThePhasesClues) {
    const auto prizes = rig.Season().Model().prizes;
    struct Case {
        std::size_t needed;
        double goal;
    };
    // Two clues give 30 rather than 20 because the gems step is passed over. Four are more than
    // the track's three, so the result is 0.
    for (const Case& c : {Case{1, 10}, Case{2, 30}, Case{3, 40}, Case{4, 0}})
        EXPECT_EQ(SeasonProceduresFeature::GetPointsForTrial(prizes, c.needed), c.goal) << c.needed;
}

TEST_F(SeasonProceduresFeatureTest, NewLawyersServeTheSeasonByTheirChanceOrTheTutorialsLock) {
    // A spin's lawyer has chance 1, so only the missing season can keep this one unmarked.
    Lawyer early(true);
    feature.CheckLawyerSeasonalProcedure(early);
    EXPECT_EQ(early.season, "") << "no season under way";
    rig.Start();
    // The row gives spins' lawyers chance 1 and the draft's 0.
    for (int i = 0; i < 20; ++i) {
        // New lawyers in each round, since a mark left by an earlier round would hide a failed
        // one.
        Lawyer spin(true), draft(false);
        feature.CheckLawyerSeasonalProcedure(spin);
        feature.CheckLawyerSeasonalProcedure(draft);
        EXPECT_EQ(spin.season, "SEASON_00");
        EXPECT_EQ(draft.season, "");
    }
    tutorials.forceSeasonal = true;
    // A draft's lawyer has chance 0, so the mark can come only from the lock.
    Lawyer forced(false);
    feature.CheckLawyerSeasonalProcedure(forced);
    EXPECT_EQ(forced.season, "SEASON_00") << "the tutorial's lock makes every new lawyer seasonal";
    rig.EnterPostSeason();
    // The lock is still set and the chance is 1, yet no mark is expected: the active check comes
    // before both.
    Lawyer late(true);
    feature.CheckLawyerSeasonalProcedure(late);
    EXPECT_EQ(late.season, "");
}

} // namespace
} // namespace Tamsel::Brovan::Game::Season::Features
