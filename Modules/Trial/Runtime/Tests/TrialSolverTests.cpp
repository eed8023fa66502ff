/*
 * Checks how one turn of a trial is scored, by writing both sides' actions straight into a
 * TrialModel and calling SolveTurn without running the frame loop. Solve fills the two actions,
 * and the solver then moves the model's resolution units, makes at most one staging call on the
 * recording stage and returns the seconds to wait. The first test takes each pair of actions from
 * zero, while the second lets the units build up over many turns.
 */
#include "Modules/Trial/Runtime/Primary/TrialModel.h"
#include "Modules/Trial/Runtime/Primary/TrialSolver.h"
#include "Modules/Trial/Runtime/Tests/TrialFixture.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Trial;
using namespace Tamsel::Brovan::Trial::Tests;
using Lines = std::vector<std::string>;

// Both sides' actions of one turn: 'C' a clue ("C0" for the prosecutor; the player's "C0" or, with 'O',
// "C1"), 'P' a pass, 'U' nothing.
struct Turn {
    char prosecutor;
    char player;
};

class TrialSolverTest : public ::testing::Test, public TrialFixture {
protected:
    // The members are built in declaration order, so the case exists before the host and the model
    // that take it, and the solver comes last. The ten clues are C0 to C9, which covers the two
    // ids used here.
    TrialSolverTest() : trialCase(MakeCase("SOLVED", 10, 6)), host(trialCase), model(host, trialCase) {}

    // Clearing first drops what the previous turn left, and 'U' matches neither branch, so it
    // stays cleared. The clue id must be in the case, since the result of find is used unchecked.
    void Set(TrialAction& action, char kind, const std::string& clue) {
        action.Clear();
        if (kind == 'C' || kind == 'O') action.UseClue(trialCase.Model()->AllLawyerElements.find(clue)->second);
        if (kind == 'P') action.Pass();
    }
    float Solve(Turn turn) {
        Set(model.currentProsecutorAction, turn.prosecutor, "C0");
        Set(model.currentPlayerAction, turn.player, turn.player == 'O' ? "C1" : "C0");
        return solver.SolveTurn();
    }

    Tamsel::Brovan::Cases::CaseController& trialCase;
    Host host;
    TrialModel model;
    TrialSolver solver{model, stage};
};

TEST_F(TrialSolverTest, EachPairOfActionsScoresStagesAndLogsItsRow) {
    struct Row {
        Turn turn;
        int twentieths;
        const char* staging; // "" for none
        const char* log;     // "" for none
    };
    const Row table[] = {
        {{'C', 'C'}, 4, "LawyerOk", "#Trial# Prosecutor used C0 and Lawyer has a defense for it!"},
        {{'C', 'O'}, -5, "LawyerFail", ""},
        {{'C', 'P'}, -5, "LawyerFail", "#Trial# Prosecutor used C0 and Lawyer has no defense!"},
        {{'C', 'U'}, -5, "LawyerFail", "#Trial# Prosecutor used C0 and Lawyer has no defense!"},
        {{'P', 'P'}, 4, "", "#Trial# Prosecutor has no clues and neither Lawyer has!"},
        {{'P', 'C'}, 8, "LawyerOk", "#Trial# Prosecutor has no clues and Lawyer has a random clue to win!"},
        {{'P', 'U'}, 8, "LawyerOk", "#Trial# Prosecutor has no clues and Lawyer has a random clue to win!"},
        {{'U', 'C'}, 0, "", ""},
    };
    for (const Row& row : table) {
        const std::string name = std::string{row.turn.prosecutor, '/', row.turn.player};
        // Starting from zero makes the expected value the turn's own change, well inside the
        // limits of 20 units either way.
        model.currentResolutionUnits = 0;
        trace.lines.clear();
        Platform::Engine::LogCapture log;
        const float seconds = Solve(row.turn);
        EXPECT_EQ(model.currentResolutionUnits, row.twentieths) << name;
        EXPECT_EQ(trace.lines, std::string(row.staging).empty() ? Lines{} : Lines{row.staging}) << name;
        EXPECT_EQ(seconds, std::string(row.staging).empty() ? 0.0f : 0.5f) << name;
        EXPECT_EQ(log.Messages().size(), std::string(row.log).empty() ? 0u : 1u) << name;
        if (*row.log) {
            EXPECT_TRUE(log.Contains(row.log, Platform::Engine::LogType::Log)) << name;
        }
    }
}

TEST_F(TrialSolverTest, TheOfferedProsecutorsPassesWinAndTheCounterStaysWithinOne) {
    // A pass answered by a clue, two right answers, three losses: 0.4, 0.6, 0.8, 0.55, 0.3, 0.05.
    const std::vector<std::pair<Turn, int>> turns = {{{'P', 'C'}, 8},  {{'C', 'C'}, 12}, {{'C', 'C'}, 16},
                                                     {{'C', 'O'}, 11}, {{'C', 'P'}, 6},  {{'C', 'U'}, 1}};
    for (const auto& [turn, after] : turns) {
        Solve(turn);
        EXPECT_EQ(model.currentResolutionUnits, after);
    }
    // One unit is a twentieth, so the 1 left after the six turns reads as 0.05.
    EXPECT_EQ(model.currentResolutionCounter(), 0.05f);
    // Five wins of 8 would take 1 to 41, but the counter holds at 1, which is 20 units. Nine
    // losses of 5 would then reach -25, and it holds at -1.
    for (int i = 0; i < 5; ++i) Solve({'P', 'C'});
    EXPECT_EQ(model.currentResolutionCounter(), 1.0f);
    for (int i = 0; i < 9; ++i) Solve({'C', 'P'});
    EXPECT_EQ(model.currentResolutionCounter(), -1.0f);
}

} // namespace
