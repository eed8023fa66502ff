/*
 * Runs the installed module over in-memory rows: making cases, investigating clues through both
 * phases, refusing unsound rows, and saving and loading. Tests that need a single controller get
 * it from Create, then check the model's clue maps and the recorded log lines. Two tests do
 * without the container, one for reading a row from JSON and one for a model without clues.
 */
#include "Modules/Cases/Runtime/Tests/CasesFixture.h"

#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Cases;
using Tamsel::Brovan::Cases::Tests::CasesFixture;
using Tamsel::Brovan::Cases::Tests::ClueIds;

// Compared whole with the recorded lines, so a change of wording in the module has to be repeated
// here.
constexpr const char* NothingLeft = "#cases# ERROR: Can't find any uninvestigated clue.";
constexpr const char* PhaseError =
    "#cases# ERROR: Case is in Phase FIRST and the first clue to investigate is for phase LAST";

class CasesTest : public ::testing::Test, protected CasesFixture {
protected:
    // The reference points into made, so a second call destroys the earlier controller unless made
    // was moved away first.
    CaseControllerSpecial& Create(const std::string& id) {
        made = System().CreateCase(id);
        auto* special = dynamic_cast<CaseControllerSpecial*>(made.get());
        EXPECT_NE(special, nullptr) << id;
        return *special;
    }

    std::unique_ptr<CaseController> made;
};

TEST_F(CasesTest, TenCluesSixInTheFirstPhaseAreInvestigatedInOrderPhaseByPhase) {
    rows.AddCase("SPC_01_A", ClueIds(10), 6);
    CaseControllerSpecial& special = Create("SPC_01_A");
    CaseModel& model = *special.Model();

    std::vector<eTRIAL_PHASE> phases;
    for (const auto& [id, clue] : model.AllLawyerElements) phases.push_back(clue->Phase);
    const auto F = eTRIAL_PHASE::FIRST, L = eTRIAL_PHASE::LAST;
    EXPECT_EQ(phases, (std::vector<eTRIAL_PHASE>{F, F, F, F, F, F, L, L, L, L}));

    // Readiness is checked before each step, which shows that 0 to 5 investigated clues out of 6
    // are not enough.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(special.IsReadyForTrial()) << i;
        auto clue = special.Investigate();
        ASSERT_NE(clue, nullptr) << i;
        EXPECT_EQ(clue->Id(), "C" + std::to_string(i));
    }
    EXPECT_TRUE(special.IsReadyForTrial()) << "exactly the first phase's clues";
    EXPECT_FLOAT_EQ(model.Progress(), 0.6f);

    // The next clue is the last phase's: refused until the case moves on.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(special.Investigate(), nullptr);
    // A refused attempt leaves the case as it was, so the second one meets the same clue and logs
    // the same line.
    EXPECT_EQ(logger.lines, (std::vector<std::string>{PhaseError, PhaseError}));

    // One more taken by id (the phase is not checked there) is one too many for the first trial.
    ASSERT_NE(special.Investigate("C6"), nullptr);
    // Seven clues are investigated where six are wanted: the first phase asks for the exact
    // number, not for at least that many.
    EXPECT_FALSE(special.IsReadyForTrial());

    special.SetPhase(eTRIAL_PHASE::LAST);
    // C6 was already taken by id, so the last phase goes on with C7.
    for (const char* expected : {"C7", "C8", "C9"}) {
        EXPECT_FALSE(special.IsReadyForTrial()) << expected;
        auto clue = special.Investigate();
        ASSERT_NE(clue, nullptr);
        EXPECT_EQ(clue->Id(), expected);
    }
    EXPECT_TRUE(special.IsReadyForTrial()) << "every clue in the last phase";
    EXPECT_EQ(model.AllLawyerElements.find("C9")->second->Phase, eTRIAL_PHASE::LAST) << "the clues keep their phase";

    // Drops the two phase errors so that the comparison below sees new lines only.
    logger.lines.clear();
    EXPECT_EQ(special.Investigate(), nullptr);
    EXPECT_EQ(special.Investigate("C2"), nullptr) << "investigated already";
    // Asking for the next clue when none is left and asking for an investigated one by id end in
    // the same message.
    EXPECT_EQ(logger.lines, (std::vector<std::string>{NothingLeft, NothingLeft}));

    special.CompleteCase();
    EXPECT_FALSE(special.IsReadyForTrial()) << "a completed case never goes to trial";
}

TEST_F(CasesTest, ClueMarksOfATrialAreSharedByBothSidesAndReset) {
    rows.AddCase("SPC_01_A", ClueIds(10), 6);
    CaseControllerSpecial& special = Create("SPC_01_A");
    CaseModel& model = *special.Model();
    // Creating the case has already given the prosecutor all ten of the lawyer's clues.
    ASSERT_EQ(model.AllProsecutorElement.size(), 10u);

    model.AllLawyerElements.find("C3")->second->SetUsedByLawyer(true);
    EXPECT_FALSE(model.AllProsecutorElement.find("C3")->second->IsUsable()) << "the same clue object on both sides";
    // The reset goes through the controller, and the prosecutor's map shows it because the clue
    // object is shared.
    special.ResetUsedClues();
    EXPECT_TRUE(model.AllProsecutorElement.find("C3")->second->IsUsable());
}

TEST_F(CasesTest, ACaseIsMadeOnlyOfASoundRow) {
    // The one sound row of the table: seven distinct clues, two of them in the first phase. It
    // also adds the clue rows C0 to C6.
    rows.AddCase("SPC_02_A", {"C0", "C1", "C2", "C3", "C4", "C5", "C6"}, 2);
    // Adds no clue rows itself; C0 to C5 have theirs from the other cases, which leaves X as the
    // only unknown id.
    rows.AddCase("SPC_04_A", {"C0", "C1", "C2", "C3", "C4", "C5", "X"}, 2, false);
    // The repeated C4 decides the error. SPC_06_A also has five distinct clues, but without a
    // repeat it gives NOT_ENOUGH_CLUES.
    rows.AddCase("SPC_05_A", {"C0", "C1", "C2", "C3", "C4", "C4"}, 2); // five distinct
    rows.AddCase("SPC_06_A", {"C0", "C1", "C2", "C3", "C4"}, 2);
    // Never ready for a trial: the first phase's count cannot be reached.
    rows.AddCase("SPC_07_A", {"C0", "C0", "C1", "C2", "C3", "C4", "C5", "C6"}, 2);
    // The clues are fine here; the negative first-phase count alone makes the row invalid.
    rows.AddCase("SPC_08_A", {"C0", "C1", "C2", "C3", "C4", "C5", "C6"}, -1);

    struct Row {
        std::string id;
        eERROR_CODES error;
        std::string logged;
    };
    // An empty third column means that nothing is logged. That holds for the sound row and for the
    // unknown id, which only sets LastError.
    const Row table[] = {
        {"SPC_02_A", eERROR_CODES::ALL_OK, ""},
        {"NO_SUCH_CASE", eERROR_CODES::CASE_NOT_FOUND, ""},
        {"SPC_04_A", eERROR_CODES::INVALID_CLUE_IN_FIELDS, "ERROR CREATING CASE: INVALID_CLUE_IN_FIELDS"},
        {"SPC_05_A", eERROR_CODES::INVALID_CLUE_IN_FIELDS, "ERROR CREATING CASE: INVALID_CLUE_IN_FIELDS"},
        {"SPC_06_A", eERROR_CODES::NOT_ENOUGH_CLUES, "ERROR CREATING CASE: NOT_ENOUGH_CLUES"},
        {"SPC_07_A", eERROR_CODES::INVALID_CLUE_IN_FIELDS, "ERROR CREATING CASE: INVALID_CLUE_IN_FIELDS"},
        {"SPC_08_A", eERROR_CODES::INVALID_FIELDS, "ERROR CREATING CASE: INVALID_FIELDS"},
    };
    for (const Row& row : table) {
        logger.lines.clear();
        // A successful creation does not write LastError, so a code from the row before would
        // otherwise be taken for this one's.
        System().LastError = eERROR_CODES::ALL_OK;
        std::unique_ptr<CaseController> controller = System().CreateCase(row.id);
        EXPECT_EQ(controller != nullptr, row.error == eERROR_CODES::ALL_OK) << row.id;
        EXPECT_EQ(System().LastError, row.error) << row.id;
        EXPECT_EQ(logger.lines, row.logged.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.logged})
            << row.id;
    }
}

TEST_F(CasesTest, AnUnboundControllerIdFallsBackToTheSpecialOnesWithTheirLines) {
    // The installer binds a maker and a creator under the special id only, so "court" finds
    // neither.
    rows.AddCase("SPC_01_A", ClueIds(10), 6)->Controller = "court";
    // The two fallbacks report to different places: the controller's line goes to the module's
    // logger, the creator's to the engine log. The capture has to exist before the case is made.
    Platform::Engine::LogCapture engine;
    CaseControllerSpecial& special = Create("SPC_01_A");
    // The default creator still fills the case from its row, all ten clues.
    EXPECT_EQ(special.Model()->AllLawyerElements.size(), 10u);
    EXPECT_EQ(logger.lines, (std::vector<std::string>{
                                "#cases# unable to find a valid controller (court) creating a SpecialCaseController"}));
    EXPECT_TRUE(engine.Contains("#cases# Unable to get a creator controller for (court), using default",
                                Platform::Engine::LogType::Error));
}

TEST(CaseRowTest, TheTypeIsReadIgnoringLetterCase) {
    // Besides the letter cases, "specials" shows that the whole word has to match and not just its
    // beginning.
    const std::pair<const char*, eTYPE> table[] = {
        {"special", eTYPE::SPECIAL}, {"SPECIAL", eTYPE::SPECIAL}, {"SpEcIaL", eTYPE::SPECIAL},
        {"other", eTYPE::BAD_TYPE},  {"", eTYPE::BAD_TYPE},       {"specials", eTYPE::BAD_TYPE},
    };
    Tamsel::Json::Testing::JsonTestSystem system;
    for (const auto& [text, type] : table) {
        CaseStaticModel row;
        ASSERT_TRUE(system.json.PopulateObject(
            std::string(R"({"id":"SPC_01_A","type":")") + text + R"(","phase_clues":6})", row))
            << text;
        EXPECT_EQ(row.type, type) << text;
        // This member follows the type in the JSON text, so an unknown type is shown not to stop
        // the rest of the row from being read.
        EXPECT_EQ(row.FirstPhaseCluesCount, 6);
    }
}

// No creator runs here, so the clue map is empty and Progress must not divide by its size.
TEST(CaseModelTest, ACaseWithoutCluesHasNoProgress) {
    auto row = std::make_shared<CaseStaticModel>();
    CaseModel model(row);
    EXPECT_EQ(model.Progress(), 0.0f);
}

TEST_F(CasesTest, SavedAndLoadedACaseKeepsItsCluesInOrderWithTheirStatesAndSharesThem) {
    rows.AddCase("SPC_01_A", ClueIds(10), 6);
    CaseControllerSpecial& saved = Create("SPC_01_A");
    // These six calls use up the first phase, C0 to C5; after the switch to LAST the next call
    // takes C6.
    for (int i = 0; i < 6; ++i) saved.Investigate();
    saved.SetPhase(eTRIAL_PHASE::LAST);
    saved.Investigate();
    // C8 is hidden without being investigated, so the saved states cover both values of revealed.
    saved.Model()->AllLawyerElements.find("C8")->second->Hide();
    saved.CompleteCase();

    Tamsel::Json::Testing::JsonTestSystem system;
    // The record goes through JSON text and back instead of being handed over directly, so the
    // mapping of its members is covered too.
    auto written = system.json.SerializeObject(saved.PersistentService().GeneratePersistentData());
    ASSERT_TRUE(written);
    const std::string text = *written;
    // Create assigns to made, which would destroy the first controller; moving it out keeps the
    // saved case alive beside the loaded one.
    std::unique_ptr<CaseController> keep = std::move(made);

    CaseControllerSpecial& loaded = Create("SPC_01_A");
    CasePersistentModel record;
    ASSERT_TRUE(system.json.PopulateObject(text, record)) << text;
    loaded.PersistentService().LoadPersistentData(record);

    const CaseModel& model = *loaded.Model();
    EXPECT_EQ(model.Phase, eTRIAL_PHASE::LAST);
    EXPECT_TRUE(model.Completed);
    std::vector<std::string> order, states;
    for (const auto& [id, clue] : model.AllLawyerElements) {
        order.push_back(id);
        // Three characters a clue: investigated or not, revealed or hidden, first or last phase.
        // C6 reads "irL" and the hidden C8 "-hL".
        states.push_back(std::string(clue->investigated ? "i" : "-") + (clue->revealed ? "r" : "h") +
                         (clue->Phase == eTRIAL_PHASE::LAST ? "L" : "F"));
    }
    EXPECT_EQ(order, ClueIds(10));
    EXPECT_EQ(states, (std::vector<std::string>{"irF", "irF", "irF", "irF", "irF", "irF", "irL", "-rL", "-hL", "-rL"}));
    ASSERT_EQ(model.AllProsecutorElement.size(), 10u);
    // Compares pointers, so equal copies of the clues would fail here.
    for (const auto& [id, clue] : model.AllLawyerElements)
        EXPECT_EQ(model.AllProsecutorElement.find(id)->second, clue) << id;
    model.AllLawyerElements.find("C9")->second->Investigate();
    EXPECT_TRUE(model.AllProsecutorElement.find("C9")->second->investigated) << "change one, read the other";
}

TEST_F(CasesTest, LoadingSkipsCluesWithoutARowAndProsecutorIdsThatNameNoLawyerClue) {
    rows.AddCase("SPC_01_A", ClueIds(10), 6);
    // A clue with a row but outside the case's own list, for the extra prosecutor record below.
    rows.AddClue("EXTRA");
    CaseControllerSpecial& special = Create("SPC_01_A");

    CasePersistentModel record;
    record.staticId = "SPC_01_A";
    // The two C1 records differ in both flags and in phase, so the check on investigated tells
    // which one was kept.
    record.allCaseElement = {{"C0", true, true, eTRIAL_PHASE::FIRST},
                             {"GONE", true, false, eTRIAL_PHASE::FIRST},
                             {"C1", true, false, eTRIAL_PHASE::FIRST},
                             {"C1", false, true, eTRIAL_PHASE::LAST}};
    // C7 belongs to the case's row but not to the record, so after loading it names no lawyer
    // clue.
    record.prosecutorElements = {"C1", "C7", "C1", "C0"};
    record.extraProsecutorElements = {{"EXTRA", true, false, eTRIAL_PHASE::LAST},
                                      {"NOPE", true, false, eTRIAL_PHASE::LAST}};
    special.PersistentService().LoadPersistentData(record);

    const CaseModel& model = *special.Model();
    std::vector<std::string> lawyer, prosecutor;
    for (const auto& [id, clue] : model.AllLawyerElements) lawyer.push_back(id);
    for (const auto& [id, clue] : model.AllProsecutorElement) prosecutor.push_back(id);
    // The ten clues from creation are gone: loading replaces the lawyer's map instead of merging
    // into it.
    EXPECT_EQ(lawyer, (std::vector<std::string>{"C0", "C1"}));
    EXPECT_FALSE(model.AllLawyerElements.find("C1")->second->investigated) << "the first record of an id holds";
    // The named ids come first in the record's order, each once, and the extras follow.
    EXPECT_EQ(prosecutor, (std::vector<std::string>{"C1", "C0", "EXTRA"}));
    EXPECT_EQ(model.AllProsecutorElement.find("C0")->second, model.AllLawyerElements.find("C0")->second);
    EXPECT_EQ(logger.lines.size(), 5u) << "GONE, C1 again, C7, C1 again, NOPE";
}

} // namespace
