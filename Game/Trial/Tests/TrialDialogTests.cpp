/*
 * Drives TrialDialogService against the "Trial" dialog machine and the script system, with a
 * seeded Random and a camera that records its moves. The fixture binds the services, loads the
 * machine and plays routines to their end by stepping the world; its tests then read back the
 * machine's variables, the lines the dialog service recorded and the camera's moves. The last two
 * tests do without the fixture and check path rules and line splitting on DialogFromFileSystem
 * directly.
 */
#include "Game/DialogFromFile/DialogFromFileSystem.h"
#include "Game/Trial/Fsm/TrialFsmActions.h"
#include "Game/Trial/Ports/LocalTrialCamera.h"
#include "Game/Trial/TrialDialogService.h"
#include "Game/UI/Dialog/DialogActions.h"
#include "Game/UI/Dialog/DialogService.h"
#include "Modules/Cases/Runtime/Primary/CaseStaticModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/Machine.h"
#include "Platform/Routines/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Trial;
using Tamsel::Brovan::Game::DialogFromFile::DialogFromFileSystem;
using Tamsel::Brovan::Game::UI::Dialog::DialogService;
using Strings = std::vector<std::string>;

// The shipped "Trial" machine over the dialog service, a seeded draw and the local camera.
class CourtLines : public ::testing::Test {
protected:
    // Initialize comes last because it loads and starts the machine, which by then has its actions
    // registered and its dialog service bound.
    CourtLines() {
        Tamsel::Brovan::Game::UI::Dialog::RegisterDialogActions();
        RegisterTrialFsmActions();
        container.Bind<Tamsel::Brovan::Game::UI::Dialog::IDialogService>().FromInstance(dialogs);
        dialog.Initialize();
    }
    // Runs before the members are destroyed, so a routine that hit the frame limit is stopped
    // while the world and the services it uses still exist.
    ~CourtLines() override { Platform::Routines::RoutineScheduler::Of(world).StopAllOf(this); }

    // Runs the routine to its end on the frame clock; the frames it took.
    int Play(Platform::Routines::Routine routine) {
        auto handle = Platform::Routines::RoutineScheduler::Of(world).StartOn(Platform::Routines::RoutineOwner(this),
                                                                              std::move(routine));
        int frames = 0;
        // A routine that ends inside StartOn costs no frame and gives 0. The limit of 2000 turns a
        // routine that never ends into a failed test instead of a hang.
        while (handle.IsRunning() && frames < 2000) {
            world.Step();
            ++frames;
        }
        EXPECT_FALSE(handle.IsRunning());
        return frames;
    }
    template <class T>
    T Variable(const char* name) {
        const T* value = dialog.DialogFsm()->Find<T>(name);
        EXPECT_NE(value, nullptr) << name;
        // A missing variable fails the test without stopping it, so T{} is returned rather than
        // reading through null.
        return value ? *value : T{};
    }

    Platform::Engine::World world;
    Platform::DI::DiContainer container;
    // Members are initialised in declaration order, so this bool is here to run the Bind, through
    // the comma operator, before dialogs is built from the container.
    bool worldBound = (container.Bind<Platform::Engine::World>().FromInstance(world), true);
    DialogService dialogs{container};
    DialogFromFileSystem scripts{world};
    // The fixed seed repeats the same draws on each run, so the ranges checked on the counts below
    // do not fail by chance.
    Platform::Engine::Random random{7};
    LocalTrialCamera camera{world};
    TrialDialogService dialog{dialogs, scripts, random, nullptr, &camera};
};

TEST_F(CourtLines, ALawyerLineSetsTheMachinesVariablesAndEndsAtTheReachedStep) {
    ASSERT_NE(dialog.DialogFsm(), nullptr) << "Data/Fsm/Dialogs/Trial";
    struct Row {
        bool valid;
        bool witness;
    };
    int objections = 0;
    int replicas = 0;
    const int lines = 60;
    for (int i = 0; i < lines; ++i) {
        // Over 60 lines this gives 20 invalid ones and 6 with a witness, mixed both ways: i = 0 is
        // an invalid witness line, i = 10 a valid one (10 % 3 = 1).
        const Row row{i % 3 != 0, i % 10 == 0};
        SCOPED_TRACE(i);
        dialogs.lines.clear();
        Play(dialog.SayLawyer("TALK_01", "CLUE_TEXT", true, row.valid, row.witness));
        EXPECT_EQ(Variable<std::string>("PHRASE_LAWYER"), "CLUE_TEXT");
        EXPECT_EQ(Variable<std::string>("LAWYER_EXPRESSION"), "TALK_01");
        EXPECT_EQ(Variable<bool>("RESULT_VALID"), row.valid);
        // The objection is asked for on each line but the service drops about half of them, so the
        // variable is read back to learn which were kept.
        const bool objection = Variable<bool>("SAY_OBJECTION");
        objections += objection;
        EXPECT_EQ(Variable<bool>("JUDGE_OBJECTION_REPLICA"), objection && !row.valid);
        replicas += Variable<bool>("JUDGE_OBJECTION_REPLICA");
        EXPECT_EQ(Variable<std::string>("PHRASE_JUDGE_OBJECTION"), "JUDGE_INVALID_OBJECTION");
        // rfind with position 0 can match at the very start or not at all, which makes it a test
        // for a prefix.
        EXPECT_EQ(Variable<std::string>("PHRASE_LAWYER_OBJECTION").rfind("LAWYER_OBJECTION_", 0), 0u);
        const std::string judge = Variable<std::string>("PHRASE_JUDGE");
        if (row.witness) {
            EXPECT_EQ(judge, "JUDGE_WITNESS_PHRASE");
        } else {
            EXPECT_EQ(judge.rfind(row.valid ? "JUDGE_VALID_" : "JUDGE_INVALID_", 0), 0u) << judge;
        }
        ASSERT_FALSE(dialogs.lines.empty());
        EXPECT_EQ(dialogs.lines.front(), "LAWYER: CLUE_TEXT");
        // A kept objection to an invalid clue is turned down by the judge, and that reply closes
        // the line; in the other cases the judge's phrase on the clue does.
        EXPECT_EQ(dialogs.lines.back(), objection && !row.valid ? "JUDGE: JUDGE_INVALID_OBJECTION" : "JUDGE: " + judge);
        EXPECT_EQ(dialog.DialogFsm()->currentStateName(), "Idle");
    }
    // With 60 lines the count must lie between 16 and 44, wide enough around the expected 30.
    EXPECT_GT(objections, lines / 4) << "about half keep their objection";
    EXPECT_LT(objections, lines * 3 / 4);
    EXPECT_GT(replicas, 0);
}

TEST_F(CourtLines, AProsecutorLineEndsAtItsStepAndSometimesHearsTheLawyer) {
    int withLawyer = 0;
    for (int i = 0; i < 40; ++i) {
        dialogs.lines.clear();
        const int frames = Play(dialog.SayProsecutor("PROSECUTOR_01", "PROSECUTION_TEXT"));
        // The machine reaches its step while the talk event is being sent, so the service finds
        // its flag already set and does not sleep.
        EXPECT_EQ(frames, 0) << "a step reached within the line is seen at once";
        EXPECT_EQ(Variable<std::string>("PROSECUTOR_NAME"), "PROSECUTOR_01");
        ASSERT_FALSE(dialogs.lines.empty());
        EXPECT_EQ(dialogs.lines.front(), "PROSECUTOR_01: PROSECUTION_TEXT");
        const bool lawyer = Variable<bool>("SHOW_LAWYER_AFTER_PROSECUTOR");
        withLawyer += lawyer;
        EXPECT_EQ(dialogs.lines.size(), lawyer ? 2u : 1u);
        if (lawyer) {
            EXPECT_EQ(dialogs.lines.back().rfind("LAWYER: LAWYER_SELECT_", 0), 0u) << dialogs.lines.back();
        }
    }
    // The lawyer answers on a draw above 50 out of 0 to 99, that is 49 in 100, so about 20 of the
    // 40 lines are expected.
    EXPECT_GT(withLawyer, 8);
    EXPECT_LT(withLawyer, 32);
}

TEST_F(CourtLines, AScriptRunsWithTheMachineUnloadedWhichIsLoadedAnewAfterIt) {
    // The fixture has already loaded the machine once, so later loads are measured from this
    // count.
    const int loads = dialogs.loads;
    auto row = std::make_shared<Tamsel::Brovan::Cases::CaseStaticModel>();
    row->StartDialogs = {"SPC_01_intro"};
    Play(dialog.PlayRandomIntroDialog(row));
    EXPECT_EQ(scripts.launched, (Strings{"Brovan/Dialogs/Trial/SPC_01_intro"}));
    EXPECT_EQ(scripts.shown.size(), 7u) << "the comment line is not shown";
    EXPECT_EQ(dialogs.loads, loads + 1);
    EXPECT_EQ(dialogs.CurrentDialog(), dialog.DialogFsm());
    EXPECT_EQ(camera.moves.back(), "unlock") << "the script's camera is free";

    // A first entry of "-" and an empty list both end the routine before the machine is disposed,
    // which is why the load count does not grow.
    for (const Strings& starts : {Strings{"-"}, Strings{}}) {
        scripts.launched.clear();
        row->StartDialogs = starts;
        Play(dialog.PlayRandomIntroDialog(row));
        EXPECT_TRUE(scripts.launched.empty()) << "no intro";
    }
    EXPECT_EQ(dialogs.loads, loads + 1);
}

TEST_F(CourtLines, DisposingTwiceIsHarmlessAndAMissingScriptStillEnds) {
    dialog.Dispose();
    // The first Dispose unlocks the camera; clearing the moves lets a second unlock show.
    camera.moves.clear();
    dialog.Dispose();
    EXPECT_TRUE(camera.moves.empty());
    EXPECT_EQ(dialogs.CurrentDialog(), nullptr);
    dialog.Initialize();
    Play(dialog.ShowDialogFromFile("Brovan/Dialogs/Trial/none_such"));
    EXPECT_TRUE(scripts.shown.empty());
    EXPECT_NE(dialog.DialogFsm(), nullptr);
}

TEST(DialogScripts, ANameFromTheDataStaysInsideTheResources) {
    for (const char* refused :
         {"../secrets", "Trial/../../etc/passwd", "/etc/passwd", "\\server\\share", "C:/x", "Trial/a\tb", ""})
        EXPECT_FALSE(DialogFromFileSystem::IsConfinedPath(refused)) << refused;
    // "a..b" passes because its dots are part of a name and not a path segment of their own.
    for (const char* accepted : {"Brovan/Dialogs/Trial/SPC_01_break", "Trial/SPC_01_break", "a..b"})
        EXPECT_TRUE(DialogFromFileSystem::IsConfinedPath(accepted)) << accepted;

    Platform::Engine::World world;
    DialogFromFileSystem scripts(world);
    bool finished = false;
    // This path would lead back to the same folder, but its ".." segment is enough to refuse it.
    // The callback still comes, so a routine waiting for the end of the script goes on.
    scripts.Launch(
        "Brovan/Dialogs/../Dialogs/Trial/SPC_01_break", [&] { finished = true; }, true);
    world.Run(3);
    EXPECT_TRUE(finished) << "a refused script runs empty";
    EXPECT_TRUE(scripts.shown.empty());
}

TEST(DialogScripts, CommentsAndBlankLinesAreSkippedWhateverTheLineBreaks) {
    // The input starts with a UTF-8 byte order mark, which has to go first, or the "#" behind it
    // would not stand at the start of the line. The line of a space and a tab counts as blank.
    EXPECT_EQ(DialogFromFileSystem::ScriptLines("\xEF\xBB\xBF# title\r\n{DIALOG SHOW}\r\n\r\n[NONE]\n \t\nTEXT_01\n"),
              (Strings{"{DIALOG SHOW}", "[NONE]", "TEXT_01"}));
    // A "#" marks a comment only in the first column; after a space the line is text and keeps
    // that space.
    EXPECT_EQ(DialogFromFileSystem::ScriptLines(" # spoken"), (Strings{" # spoken"}));
}

} // namespace
