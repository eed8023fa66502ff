// What an office's procedure takes, pays and still misses, and how the bonuses lower its documents: for an
// ordinary client and for a seasonal one, with skills and chances.
#include "Game/Bonuses/Tests/BonusesTestWorld.h"
#include "Game/Procedures/ProcedureFeatureService.h"
#include "Game/Procedures/ProcedureGeneratorBonusService.h"
#include "Modules/Procedures/Runtime/Primary/ProcedureModel.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonProceduresFeature.h"
#include "Modules/Skills/Runtime/Testing/FakeSkillService.h"
#include "Modules/Zones/Runtime/Testing/FakeOfficeRoom.h"
#include "Platform/Engine/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using Tamsel::Brovan::Game::Procedures::ProcedureFeatureService;
using Tamsel::Brovan::Game::Procedures::ProcedureGeneratorBonusService;
using Tamsel::Brovan::Procedures::ProcedureModel;
using Tamsel::Brovan::Procedures::ProcedureStaticModel;
using Tamsel::Brovan::Skills::eSkillType;
using Tamsel::Brovan::Zones::Testing::FakeOfficeRoom;
using Tamsel::Brovan::Zones::Testing::FakeZoneClient;
using Documents = std::map<std::string, std::int32_t>;

// Both services under test share the bonuses of the inherited test world and the same fakes, so
// one bonus, skill or season change reaches both.
class ProcedureFeatureServiceTest : public ::testing::Test,
                                    protected Tamsel::Brovan::Game::Bonuses::Testing::BonusesTestWorld {
protected:
    ProcedureFeatureServiceTest() {
        // The season has a type but is not switched on here; a test sets its active flag when it
        // wants one. The row's 30 seconds and 500 differ from the office level's 10 and 100, so a
        // result shows which source was used.
        season.seasonType = "ELECTION";
        seasonRow->id = "ELECTION_FRAUD";
        seasonRow->duration = 30.0f;
        seasonRow->reward = 500.0f;
    }

    // The office serves a client of that type with a procedure of these documents.
    void Serve(const std::string& clientType, Documents requisites = {}) {
        client.type = clientType;
        office.client = &client;
        // Every procedure gets the seasonal row, even an ordinary client's, so the ordinary tests
        // also prove that the row is ignored. Assigning frees the previous model, so the office
        // must be given the new pointer straight after.
        procedure = std::make_unique<ProcedureModel>(seasonRow, std::move(requisites));
        office.procedure = procedure.get();
    }
    // Binds the bonus to this fixture's office.
    void Local(const std::string& id, float value) { BonusesTestWorld::Local(id, value, office.model.id); }

    Tamsel::Brovan::Season::Testing::FakeSeasonProceduresFeature season;
    Tamsel::Brovan::Skills::Testing::FakeSkillService skills;
    Platform::Engine::Random random{3};
    // The services keep references, so the fakes and the random source are declared above them.
    // The bonus service comes from the base class and is built earlier still.
    ProcedureFeatureService feature{{service, skills, season, random}};
    ProcedureGeneratorBonusService generatorBonuses{{service, skills, season, random}};
    FakeOfficeRoom office;
    FakeZoneClient client{"TRAFFIC"};
    std::shared_ptr<ProcedureStaticModel> seasonRow = std::make_shared<ProcedureStaticModel>();
    std::unique_ptr<ProcedureModel> procedure;
};

TEST_F(ProcedureFeatureServiceTest, SpeedBonusesShortenTheLevelsDurationToATenthAtMost) {
    Serve("TRAFFIC");
    // The instant chance is asked for, but with no skill and no chance bonus the full 10 seconds
    // remain.
    EXPECT_FLOAT_EQ(feature.GetProcedureDuration(office, true), 10.0f);
    Local("JOB_SPEED_TRAFFIC", 0.5f);
    Local("PROCEDURE_JOB_SPEED", 0.5f);
    // The two bonuses add up to 1, which would leave no time at all; the multiplier stops at 0.1,
    // so 10 seconds become 1.
    EXPECT_FLOAT_EQ(feature.GetProcedureDuration(office, false), 1.0f);
    Global("WORK_SPEED_LAWYER_TRAFFIC", 0.5f);
    // A further bonus changes nothing once the limit is reached.
    EXPECT_FLOAT_EQ(feature.GetProcedureDuration(office, false), 1.0f);
    office.model.level = 2;
    // Level 2 has a base of 8 seconds, and the same limit of 0.1 gives 0.8.
    EXPECT_FLOAT_EQ(feature.GetProcedureDuration(office, false), 0.8f);
}

TEST_F(ProcedureFeatureServiceTest, TheRewardAddsTheProfitBonusesAndTheAbsoluteAndTheSkillMultipliesIt) {
    Serve("TRAFFIC");
    Local("PROFIT_TRAFFIC", 0.25f);
    Local("LAWYER_INCOME", 0.25f);
    Local("PROFIT_TRAFFIC_ABSOLUTE", 7.0f);
    // The two profit bonuses are summed, not compounded: 1 + 0.25 + 0.25 = 1.5, so 100 becomes
    // 150, plus 7 is 157.
    EXPECT_FLOAT_EQ(feature.GetProcedureReward(office), 100.0f * 1.5f + 7.0f);
    auto& skill = skills.Add(eSkillType::PROCEDURE_REWARD_MULTIPLIER, 2.0f, "TRAFFIC");
    // The skill doubles the whole 157, the absolute 7 included.
    EXPECT_FLOAT_EQ(feature.GetProcedureReward(office), 314.0f);
    // Looking up the reward must not use the skill.
    EXPECT_EQ(skill.uses, 0);
}

TEST_F(ProcedureFeatureServiceTest, ASeasonalClientsProcedureUsesItsRowAndLeavesTheLawyerAndImprovementBonusesOut) {
    Local("LAWYER_WORK_SPEED", 0.5f);
    Local("LAWYER_INCOME", 1.0f);
    Local("LESS_PARALEGAL", 1.0f);
    Serve("ELECTION");
    EXPECT_EQ(feature.GetProcedureType(office), "TRAFFIC"); // no season yet: the office's own
    // The client has the season's type, but the season is off, so the office's 10 seconds are
    // halved by the lawyer's bonus.
    EXPECT_FLOAT_EQ(feature.GetProcedureDuration(office, false), 5.0f);
    EXPECT_EQ(generatorBonuses.GetLessDocumentAmount("PARALEGAL", office.model.id, "ELECTION"), 1);

    season.active = true;
    EXPECT_EQ(feature.GetProcedureType(office), "ELECTION");
    // The same lawyer bonuses are still set, yet the row's 30 seconds and 500 come through
    // unchanged.
    EXPECT_FLOAT_EQ(feature.GetProcedureDuration(office, false), 30.0f);
    EXPECT_FLOAT_EQ(feature.GetProcedureReward(office), 500.0f);
    EXPECT_EQ(generatorBonuses.GetLessDocumentAmount("PARALEGAL", office.model.id, "ELECTION"), 0);
    // An ordinary type keeps the improvement's reduction even while the season is on.
    EXPECT_EQ(generatorBonuses.GetLessDocumentAmount("PARALEGAL", office.model.id, "TRAFFIC"), 1);
}

TEST_F(ProcedureFeatureServiceTest, LessDocumentBonusesCountWholeDocumentsEach) {
    Local("PROCEDURE_LESS_PARALEGAL", 2.7f);
    Global("LESS_PARALEGAL_TRAFFIC", 1.5f);
    // Each bonus is cut to whole documents before adding: 2.7 gives 2 and 1.5 gives 1, so 3, where
    // cutting the sum of 4.2 would give 4. The lower-case id shows that case does not matter.
    EXPECT_EQ(generatorBonuses.GetLessDocumentAmount("paralegal", office.model.id, "TRAFFIC"), 3);
    // The global bonus names TRAFFIC, so for DIVORCE only the 2 from the local one remain.
    EXPECT_EQ(generatorBonuses.GetLessDocumentAmount("PARALEGAL", office.model.id, "DIVORCE"), 2);
}

TEST_F(ProcedureFeatureServiceTest, AnInstantSkillIsUsedOnlyWhenTheInstantChanceIsAsked) {
    Serve("TRAFFIC");
    auto& skill = skills.Add(eSkillType::IMMEDIATE_PROCEDURE, 1.0f, "TRAFFIC");
    EXPECT_FLOAT_EQ(feature.GetProcedureDuration(office, false), 10.0f);
    EXPECT_EQ(skill.uses, 0);
    EXPECT_FLOAT_EQ(feature.GetProcedureDuration(office, true), 0.0f);
    EXPECT_FLOAT_EQ(feature.GetProcedureDuration(office, true), 0.0f);
    // Two requests with the instant chance count as two uses; the one without it counted none.
    EXPECT_EQ(skill.uses, 2);
    skill.active = false;
    // With the skill off, the chance decides. A draw stays below 1, so a chance of 1 passes
    // whatever the seed.
    Local("INSTANT_TRAFFIC", 1.0f);
    EXPECT_FLOAT_EQ(feature.GetProcedureDuration(office, true), 0.0f);
}

TEST_F(ProcedureFeatureServiceTest, NoDocumentsByTheSkillOrASureChance) {
    // Neither a skill nor a chance is set, so the answer is no without a draw.
    EXPECT_FALSE(generatorBonuses.CheckNoRequisitesProcedure(office.model.id, "TRAFFIC"));
    auto& skill = skills.Add(eSkillType::PROCEDURES_WITHOUT_REQUISITES, 1.0f, "DIVORCE");
    EXPECT_TRUE(generatorBonuses.CheckNoRequisitesProcedure(office.model.id, "DIVORCE"));
    EXPECT_EQ(skill.uses, 1);
    // The active skill covers DIVORCE only and does nothing for another type.
    EXPECT_FALSE(generatorBonuses.CheckNoRequisitesProcedure(office.model.id, "TRAFFIC"));
    Local("NO_DOCUMENTS", 1.0f);
    EXPECT_TRUE(generatorBonuses.CheckNoRequisitesProcedure(office.model.id, "TRAFFIC"));
}

TEST_F(ProcedureFeatureServiceTest, MissingDocumentsAreTheRequisitesLessWhatTheStorageHolds) {
    EXPECT_TRUE(feature.GetNeededDocuments(office).empty()); // no procedure
    Serve("TRAFFIC", {{"PARALEGAL", 3}, {"ARCHIVE", 1}, {"DETECTIVE", 2}});
    office.stored = {{"PARALEGAL", 1}, {"ARCHIVE", 0}, {"DETECTIVE", 5}};
    // PARALEGAL lacks 3 - 1 = 2 and ARCHIVE 1 - 0 = 1. DETECTIVE has 5 for 2, and the surplus
    // leaves no entry rather than a negative one.
    EXPECT_EQ(feature.GetNeededDocuments(office), (Documents{{"PARALEGAL", 2}, {"ARCHIVE", 1}}));
    EXPECT_FALSE(feature.HasAllRequiredDocuments(office));
    // Exactly the required amounts are enough.
    office.stored = {{"PARALEGAL", 3}, {"ARCHIVE", 1}, {"DETECTIVE", 2}};
    EXPECT_TRUE(feature.HasAllRequiredDocuments(office));
}

} // namespace
