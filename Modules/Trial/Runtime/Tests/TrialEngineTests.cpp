/*
 * Plays trials against ports that record their calls in one trace, then compares the trace, the
 * verdict values and the elapsed time with worked results. The usual path is to make a case, wrap
 * it in a Host, script the player's answers and play to the verdict. The trace, the script and its
 * position carry over from one trial to the next within a test, so a test that plays several must
 * reset whatever it counts, compares or reuses.
 */
#include "Modules/Trial/Runtime/Primary/TrialController.h"
#include "Modules/Trial/Runtime/Primary/TrialControllerFactory.h"
#include "Modules/Trial/Runtime/Primary/TrialModel.h"
#include "Modules/Trial/Runtime/Tests/TrialFixture.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Trial;
using namespace Tamsel::Brovan::Trial::Tests;
using Tamsel::Brovan::Cases::eTRIAL_PHASE;
using Tamsel::Brovan::Cases::eTYPE;
using Lines = std::vector<std::string>;

class TrialEngineTest : public ::testing::Test, public TrialFixture {
protected:
    // Builds the plain TrialController. It takes effect only in a test that binds it under an id
    // and names that id in the case's row.
    TrialControllerFactory::Maker baseMaker = [](Platform::DI::DiContainer& c) -> std::unique_ptr<TrialController> {
        return c.Instantiate<TrialController>();
    };

    TrialEngineTest() { BindRecordingPorts(); }

    // "D" the same clue, "X" another clue, "P" a pass.
    static std::vector<std::string> Answers(const std::string& script) {
        std::vector<std::string> answers;
        // The script "DXP" becomes "=", "x", "-", and a letter other than D or X also counts as a
        // pass. Some tests write these marks into player.answers themselves, or a clue id such as
        // "C0" to choose the clue by name.
        for (char c : script) answers.push_back(c == 'D' ? "=" : c == 'X' ? "x" : "-");
        return answers;
    }
    // Gives the trace from the first line equal to the argument up to the end. A missing line
    // gives an empty list, so the comparison in the test fails instead of reading out of range.
    Lines From(const std::string& first) const {
        for (std::size_t i = 0; i < trace.lines.size(); ++i)
            if (trace.lines[i] == first) return Lines(trace.lines.begin() + static_cast<long>(i), trace.lines.end());
        return {};
    }
};

// A right answer adds 4 twentieths, a wrong clue or a pass against a clue takes 5, and the counter
// is held between -20 and 20 after each turn. The clamp loses what goes beyond it: "DDDDDDDX"
// reaches 20 at the fifth turn, stays there for two more and ends at 15, where an unclamped sum
// would end at 23.
TEST_F(TrialEngineTest, VerdictsFollowTheWeightsInExactTwentieths) {
    struct Row {
        const char* name;
        eTYPE type;
        eTRIAL_PHASE phase;
        int phaseClues;
        const char* script;
        std::vector<int> twentieths; // the counter after each turn
        const char* dialog;
    };
    // The closing dialog depends on type, phase and result. A special case that is won ends with
    // break1 in the first phase and end1 in the last, and a lost one with endtrial1 in either. A
    // case that is not special ends with endtrial1 even when it is won, as the last row shows.
    const Row table[] = {
        {"first, all right, clamped at 1",
         eTYPE::SPECIAL,
         eTRIAL_PHASE::FIRST,
         6,
         "DDDDDD",
         {4, 8, 12, 16, 20, 20},
         "Brovan/Dialogs/break1"},
        {"clamped before the loss",
         eTYPE::SPECIAL,
         eTRIAL_PHASE::FIRST,
         8,
         "DDDDDDDX",
         {4, 8, 12, 16, 20, 20, 20, 15},
         "Brovan/Dialogs/break1"},
        {"clamped at -1, passes cost as wrong clues",
         eTYPE::SPECIAL,
         eTRIAL_PHASE::FIRST,
         6,
         "PXPXPD",
         {-5, -10, -15, -20, -20, -16},
         "Brovan/Dialogs/Trial/endtrial1"},
        {"alternating",
         eTYPE::SPECIAL,
         eTRIAL_PHASE::FIRST,
         6,
         "DXDPDX",
         {4, -1, 3, -2, 2, -3},
         "Brovan/Dialogs/Trial/endtrial1"},
        {"exact zero after the clamp",
         eTYPE::SPECIAL,
         eTRIAL_PHASE::FIRST,
         9,
         "DDDDDXXXX",
         {4, 8, 12, 16, 20, 15, 10, 5, 0},
         "Brovan/Dialogs/break1"},
        {"exact zero a float sum misses",
         eTYPE::SPECIAL,
         eTRIAL_PHASE::FIRST,
         9,
         "DDXXPPDDD",
         {4, 8, 3, -2, -7, -12, -8, -4, 0},
         "Brovan/Dialogs/break1"},
        {"last, three right", eTYPE::SPECIAL, eTRIAL_PHASE::LAST, 6, "DDDX", {4, 8, 12, 7}, "Brovan/Dialogs/end1"},
        {"last, two right",
         eTYPE::SPECIAL,
         eTRIAL_PHASE::LAST,
         6,
         "DDXP",
         {4, 8, 3, -2},
         "Brovan/Dialogs/Trial/endtrial1"},
        {"not special: four turns, the common end",
         eTYPE::BAD_TYPE,
         eTRIAL_PHASE::FIRST,
         6,
         "DDDD",
         {4, 8, 12, 16},
         "Brovan/Dialogs/Trial/endtrial1"},
    };
    int n = 0;
    for (const Row& row : table) {
        const std::string id = "CASE_" + std::to_string(n++);
        // Adds four clues beyond the first phase, so a special FIRST row plays phaseClues turns
        // and a LAST row plays the remaining four. The script needs one letter for each turn.
        auto& trialCase = MakeCase(id, row.phaseClues + 4, row.phaseClues, row.phase);
        RowOf(id)->type = row.type;
        Host host(trialCase);
        player.answers = Answers(row.script);
        // The new script has to be read from its start, not from where the row before stopped.
        player.next = 0;
        mainUI.verdicts.clear();
        const std::size_t from = trace.lines.size();
        ASSERT_TRUE(PlayToVerdict(host)) << row.name;

        std::vector<float> expected;
        // One division from whole twentieths gives the float nearest to the fraction, which allows
        // an exact comparison. Adding 0.2 and -0.25 turn by turn gathers rounding error, and a sum
        // that should be 0 could land just below it and turn a win into a loss.
        for (int units : row.twentieths) expected.push_back(static_cast<float>(units) / 20.0f);
        expected.push_back(expected.back()); // shown again at the end
        EXPECT_EQ(mainUI.verdicts, expected) << row.name;
        // Zero counts as a win: a last value of 0 is not guilty, while -2 is guilty.
        const bool won = row.twentieths.back() >= 0;
        EXPECT_EQ(System().Current()->IsNotGuilty(), won) << row.name;
        // The order is part of the check: the dialog plays, the listeners hear of the end, the
        // verdict is shown and the dialog service is disposed last.
        const Lines tail(trace.lines.end() - 4, trace.lines.end());
        EXPECT_EQ(tail, (Lines{"ShowDialogFromFile " + std::string(row.dialog),
                               "OnTrialEnded " + id + (won ? " won" : " lost"),
                               "ShowVeredict " + Platform::ValueText(expected.back()), "dialog Dispose"}))
            << row.name;
        EXPECT_EQ(Count("SetTurns 1/" + std::to_string(row.twentieths.size())), 1u) << row.name;
        // Drops this row's lines, since several rows play six turns and the count of "SetTurns
        // 1/6" must find one.
        trace.lines.resize(from);
    }
}

// Plays both phases of one case in a row. The first trial is checked by samples of its trace, the
// second line by line, so that a call added, lost or moved in the second fails the test.
TEST_F(TrialEngineTest, AWorkedPairOfTrialsPlaysEachPhasesCluesInOrder) {
    auto& trialCase = MakeCase("SPC_03_B", 10, 6);
    Host host(trialCase);
    player.answers = {"=", "=", "=", "=", "=", "="};
    ASSERT_TRUE(PlayToVerdict(host));
    // The first phase holds C0 to C5. Six right answers would add up to 1.2, which the clamp holds
    // at the verdict of 1 expected below.
    for (int i = 0; i < 6; ++i) {
        const std::string clue = "C" + std::to_string(i);
        EXPECT_TRUE(trace.Has("SayProsecutor PROSECUTOR2 " + clue + "_PROSEC")) << clue;
        EXPECT_TRUE(trace.Has("SayLawyer TALK_01 " + clue + "_LAWYER objection valid")) << clue;
    }
    EXPECT_EQ(Count("SayProsecutor"), 6u);
    EXPECT_TRUE(trace.Has("ShowDialogFromFile Brovan/Dialogs/break1"));
    EXPECT_TRUE(trace.Has("ShowVeredict 1"));

    // The host moves the case on; the last trial starts over the marks of the first.
    trialCase.SetPhase(eTRIAL_PHASE::LAST);
    // Comes before the clearing of the trace, because disposing the finished trial records another
    // "dialog Dispose", while the list expected below begins with "theatre Initialize".
    System().EndTrial();
    trace.lines.clear();
    // The third answer names C0 against the prosecutor's C8, which makes it the one wrong turn of
    // the four.
    player.answers = {"=", "=", "C0", "="};
    player.next = 0;
    ASSERT_TRUE(PlayToVerdict(host));

    // Builds the calls of one turn in which both sides play a clue: the prosecutor's move, the
    // question to the player, the lawyer's move, then the reaction and the new counter. Equal ids
    // for clue and answer select the "valid" line and LawyerOk, different ones "invalid" and
    // LawyerFail.
    auto turn = [](int number, const std::string& clue, const std::string& answer, const std::string& verdict) {
        const bool valid = clue == answer;
        return Lines{"OnTurnStarted",
                     "SetTurns " + std::to_string(number) + "/4",
                     "ProsecutorLaunchClue",
                     "SayProsecutor PROSECUTOR2 " + clue + "_PROSEC",
                     "SelectDefenseForClue " + clue,
                     "LawyerLaunchClue",
                     "SayLawyer TALK_01 " + answer + "_LAWYER objection" + (valid ? " valid" : " invalid"),
                     valid ? "LawyerOk" : "LawyerFail",
                     "SetActualVeredict " + verdict,
                     "OnTurnEnded"};
    };
    Lines expected{"theatre Initialize",
                   "dialog Initialize",
                   "OnTrialStarted SPC_03_B",
                   "theatre OnTrialStarted",
                   "PlayRandomIntroDialog SPC_03_B",
                   "OnTurnsStart"};
    // In twentieths the counter goes 4, 8, 3, 7, as the wrong third answer takes 5 from 8.
    for (const Lines& part : {turn(1, "C6", "C6", "0.2"), turn(2, "C7", "C7", "0.4"), turn(3, "C8", "C0", "0.15"),
                              turn(4, "C9", "C9", "0.35")})
        expected.insert(expected.end(), part.begin(), part.end());
    for (const char* line : {"SetActualVeredict 0.35", "ShowDialogFromFile Brovan/Dialogs/end1",
                             "OnTrialEnded SPC_03_B won", "ShowVeredict 0.35", "dialog Dispose"})
        expected.emplace_back(line);
    EXPECT_EQ(trace.lines, expected);
    EXPECT_TRUE(trialCase.Model()->AllProsecutorElement.find("C9")->second->UsedByProsecutor);
}

TEST_F(TrialEngineTest, TrialsTakeTheTimeTheirPortsAsk) {
    struct Row {
        eTRIAL_PHASE phase;
        double seconds;
    };
    for (const Row& row : {Row{eTRIAL_PHASE::FIRST, 25.0}, Row{eTRIAL_PHASE::LAST, 16.0}}) {
        auto& trialCase = MakeCase("TIMED_" + std::to_string(static_cast<int>(row.phase)), 10, 6, row.phase);
        Host host(trialCase);
        player.answers = {"=", "=", "=", "=", "=", "="};
        player.next = 0;
        // Taken anew for each row, because the world's clock runs on from the trial before.
        const double start = world.time().time();
        ASSERT_TRUE(PlayToVerdict(host));
        const double elapsed = world.time().time() - start;
        // Besides the waits, a turn takes a few frames: its callbacks, the lines and each wait's last frame.
        const int turns = row.phase == eTRIAL_PHASE::FIRST ? 6 : 4;
        EXPECT_GE(elapsed, row.seconds);
        // Six turns allow 78 extra frames and four turns allow 54, so a wait that is added or made
        // longer shows up as a failure.
        EXPECT_LE(elapsed, row.seconds + (12 * turns + 6) * world.frameStep());
    }
}

TEST_F(TrialEngineTest, ASecondTrialDisposesTheRunningOneWhichCallsNothingAfter) {
    // The letters prefix the clue ids, A0 and so on for the first case, so a recorded line shows
    // which trial made the call.
    auto& first = MakeCase("FIRST_CASE", 10, 6, eTRIAL_PHASE::FIRST, "A");
    auto& second = MakeCase("SECOND_CASE", 10, 6, eTRIAL_PHASE::LAST, "B");
    Host firstHost(first), secondHost(second);
    // The player double holds back its answer, which keeps the first trial polling in the player's
    // turn when the second one starts.
    player.hold = true;
    System().StartTrialFromCase(firstHost);
    ASSERT_TRUE(world.RunUntil([&] { return trace.Has("SelectDefenseForClue A0"); }, 2000));
    world.Run(30);

    // Cleared once the first trial is waiting, so whatever is recorded from here on belongs to its
    // disposal, to the second trial, or to a call it should no longer make.
    trace.lines.clear();
    player.hold = false;
    player.answers = {"=", "=", "=", "="};
    EXPECT_TRUE(PlayToVerdict(secondHost));
    EXPECT_EQ(trace.lines.front(), "dialog Dispose") << "the running trial is disposed first";
    for (const std::string& line : trace.lines)
        EXPECT_EQ(line.find(" A"), std::string::npos) << "the first trial called " << line;
    // The replaced trial reports no end of its own.
    EXPECT_EQ(Count("OnTrialEnded"), 1u);
    EXPECT_TRUE(trace.Has("OnTrialEnded SECOND_CASE won"));
    // The verdict has been shown, but the flag stays up because EndTrial has not been called.
    EXPECT_TRUE(System().IsTrialRunning);
}

TEST_F(TrialEngineTest, APauseBeforeThePlayerLetsTheProsecutorFinish) {
    auto& trialCase = MakeCase("PAUSED", 10, 6, eTRIAL_PHASE::LAST);
    Host host(trialCase);
    player.answers = {"=", "=", "=", "="};
    // Pauses from within the prosecutor's staging, in the middle of a turn, where the pause has to
    // wait for the next side before it takes hold.
    trace.hooks["ProsecutorLaunchClue"] = [this] { System().Pause(); };
    System().StartTrialFromCase(host);
    ASSERT_TRUE(world.RunUntil([&] { return trace.Has("SayProsecutor PROSECUTOR2 C6_PROSEC"); }, 2000));
    // Gives the trial ample time to go on, so that the missing question to the player is due to
    // the pause and not to an early check.
    world.Run(300);
    EXPECT_FALSE(trace.Has("SelectDefenseForClue C6")) << "the player waits";
    EXPECT_EQ(trace.lines.back(), "SayProsecutor PROSECUTOR2 C6_PROSEC");
    // Removed before resuming, as the hook would otherwise pause the trial again at the
    // prosecutor's next clue.
    trace.hooks.clear();
    System().Resume();
    ASSERT_TRUE(world.RunUntil([&] { return Count("ShowVeredict") == 1; }, 5000));
    EXPECT_TRUE(trace.Has("SelectDefenseForClue C6"));
}

TEST_F(TrialEngineTest, ALateAnswerIsSeenAtTheNextPoll) {
    auto& trialCase = MakeCase("LATE", 10, 6, eTRIAL_PHASE::LAST);
    Host host(trialCase);
    player.hold = true;
    System().StartTrialFromCase(host);
    ASSERT_TRUE(world.RunUntil([&] { return trace.Has("SelectDefenseForClue C6"); }, 2000));
    // Covers many polls without an answer, which must not start the lawyer's move.
    world.Run(100);
    EXPECT_FALSE(trace.Has("LawyerLaunchClue"));
    const double answeredAt = world.time().time();
    // The pending selection is the player's turn itself, so this sets its flag from outside the
    // routine, between two polls.
    player.pending->SelectClue(trialCase.Model()->AllLawyerElements.find("C6")->second);
    ASSERT_TRUE(world.RunUntil([&] { return trace.Has("LawyerLaunchClue"); }, 100));
    // In the worst case the answer comes just after a poll and waits a full 0.1 s, plus the frame
    // in which that wait ends.
    EXPECT_LE(trace.firstAt["LawyerLaunchClue"] - answeredAt, 0.1 + world.frameStep());
}

// Covers the null checks on the current controller; EndTrial still lowers both flags, which are
// down already.
TEST_F(TrialEngineTest, WithoutATrialPauseResumeAndEndDoNothing) {
    TrialSystem& system = System();
    system.Pause();
    system.Resume();
    system.EndTrial();
    EXPECT_EQ(system.Current(), nullptr);
    EXPECT_FALSE(system.IsTrialRunning);
    EXPECT_TRUE(trace.lines.empty());
}

TEST_F(TrialEngineTest, ALastPhaseWithoutItsClueMakesTheProsecutorPass) {
    auto& trialCase = MakeCase("SHORT", 10, 6, eTRIAL_PHASE::LAST);
    // The row keeps C0 to C8. The last phase starts at index 6, so three turns find a clue and the
    // fourth stands at index 9, past the end.
    RowOf("SHORT")->Clues.pop_back(); // past the creator's check
    Host host(trialCase);
    player.answers = {"=", "=", "=", "-"};
    Platform::Engine::LogCapture log;
    ASSERT_TRUE(PlayToVerdict(host));
    EXPECT_TRUE(log.Contains("#Trial# Prosecutor has no clue for this turn in case SHORT, passing",
                             Platform::Engine::LogType::Error));
    EXPECT_TRUE(log.Contains("#Trial# Prosecutor has no clues and neither Lawyer has!"));
    // Three right answers make 12 twentieths, and a pass against a pass counts as right and adds
    // 4, which gives the 16 twentieths or 0.8 seen here.
    EXPECT_EQ(From("ProsecutorPass"),
              (Lines{"ProsecutorPass", "SelectDefenseForPass", "LawyerPass", "SetActualVeredict 0.8", "OnTurnEnded",
                     "SetActualVeredict 0.8", "ShowDialogFromFile Brovan/Dialogs/end1", "OnTrialEnded SHORT won",
                     "ShowVeredict 0.8", "dialog Dispose"}));
}

TEST_F(TrialEngineTest, AnUnboundControllerIdFallsBackToTheSpecialTrial) {
    auto& trialCase = MakeCase("OTHER", 10, 6);
    // No maker is bound under this id, so the factory logs an error and falls back instead of
    // returning null, and the trial still plays to its verdict.
    RowOf("OTHER")->Controller = "courtroom";
    Host host(trialCase);
    player.answers = Answers("DDDDDD");
    Platform::Engine::LogCapture log;
    ASSERT_TRUE(PlayToVerdict(host));
    EXPECT_TRUE(log.Contains("#trial# Unable to create trial controller for courtroom, using default",
                             Platform::Engine::LogType::Error));
    EXPECT_EQ(Count("SayProsecutor PROSECUTOR2 C"), 6u) << "the special prosecutor, in row order";
    EXPECT_TRUE(trace.Has("SayProsecutor PROSECUTOR2 C5_PROSEC"));
}

TEST_F(TrialEngineTest, TheOfferedProsecutorPlaysEachClueOnceInADrawnOrderThenPasses) {
    Platform::Engine::Random random(7);
    // The offered prosecutor shuffles with this generator, which the container must hold before
    // the trial is made.
    container.Bind<Platform::Engine::Random>().FromInstance(random);
    container.Bind<TrialControllerFactory::Maker>().WithId("base").FromInstance(baseMaker);
    auto& trialCase = MakeCase("BASE", 10, 6);
    RowOf("BASE")->Controller = "base";
    // A case that is not special plays four turns, whatever the number of clues in its phase.
    RowOf("BASE")->type = eTYPE::BAD_TYPE;
    auto& prosecutorClues = trialCase.Model()->AllProsecutorElement;
    // Leaves C0 and C1, so the prosecutor runs out after two turns and passes in the other two.
    for (int i = 2; i < 10; ++i) prosecutorClues.erase("C" + std::to_string(i));
    Host host(trialCase);
    player.answers = {"=", "=", "C5", "-"};
    ASSERT_TRUE(PlayToVerdict(host));

    Lines presented;
    for (const std::string& line : trace.lines)
        if (line.rfind("SayProsecutor", 0) == 0) presented.push_back(line);
    ASSERT_EQ(presented.size(), 2u);
    // Which clue comes first depends on the draw, so the test asks for two different lines out of
    // the two possible ones and not for an order.
    EXPECT_NE(presented[0], presented[1]);
    for (const std::string& line : presented)
        EXPECT_TRUE(line == "SayProsecutor PROSECUTOR2 C0_PROSEC" || line == "SayProsecutor PROSECUTOR2 C1_PROSEC")
            << line;
    EXPECT_EQ(Count("ProsecutorPass"), 2u);
    EXPECT_EQ(Count("SelectDefenseForPass"), 2u);
    // Two right answers, a clue against a pass, a pass against a pass.
    EXPECT_EQ(mainUI.verdicts, (std::vector<float>{0.2f, 0.4f, 0.8f, 1.0f, 1.0f}));
}

// Uses its own fixture without the recording ports, so making the controller fails and the start
// has to lower the running flag again.
TEST(TrialSystemTest, NoTrialStartsWhileItsPortsAreUnbound) {
    TrialFixture fixture; // no ports
    auto& trialCase = fixture.MakeCase("UNBOUND", 10, 6);
    Host host(trialCase);
    Platform::Engine::LogCapture log;
    fixture.System().StartTrialFromCase(host);
    EXPECT_FALSE(fixture.System().IsTrialRunning);
    EXPECT_EQ(fixture.System().Current(), nullptr);
    // Counted before the second start, which logs an error of its own.
    EXPECT_EQ(log.Count(Platform::Engine::LogType::Error), 1u);

    Host empty(trialCase);
    // A host without a case is turned away before the factory is asked.
    empty.trialCase = nullptr;
    fixture.System().StartTrialFromCase(empty);
    EXPECT_FALSE(fixture.System().IsTrialRunning);
}

} // namespace
