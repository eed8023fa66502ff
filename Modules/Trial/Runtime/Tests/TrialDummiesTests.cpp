#include "Modules/Trial/Runtime/Dummies/DummyPlayerUIService.h"
#include "Modules/Trial/Runtime/Dummies/TrialDummiesInstaller.h"
#include "Modules/Trial/Runtime/Tests/TrialFixture.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Tamsel::Brovan::Trial;
using namespace Tamsel::Brovan::Trial::Tests;
using Tamsel::Brovan::Cases::eTRIAL_PHASE;

class TrialDummiesTest : public ::testing::Test, public TrialFixture {
protected:
    TrialDummiesTest() {
        // Members are built before the constructor body runs, so random exists here although it is
        // declared below.
        container.Bind<Platform::Engine::Random>().FromInstance(random);
        TrialDummiesInstaller().InstallBindings(container);
    }
    Platform::Engine::Random random{42};
};

TEST_F(TrialDummiesTest, TheDoublesPlayAFourTurnTrialInSevenSecondsAndEndIt) {
    // Ten clues with six in the first phase leave C6 to C9 for the last one, hence four turns.
    auto& trialCase = MakeCase("DUMMY", 10, 6, eTRIAL_PHASE::LAST);
    Host host(trialCase);
    Platform::Engine::LogCapture log;
    const double start = world.time().time();
    System().StartTrialFromCase(host);
    ASSERT_TRUE(System().IsTrialRunning);
    ASSERT_TRUE(world.RunUntil([&] { return !System().IsTrialRunning; }, 5000)) << "the verdict ends the trial";
    const double elapsed = world.time().time() - start;
    EXPECT_GE(elapsed, 7.0);
    // Allows twelve frames a turn, 48 in all, on top of the waits.
    EXPECT_LE(elapsed, 7.0 + 4 * 12 * world.frameStep());

    // The verdict line is matched by its beginning alone, because its value depends on the drawn
    // answers.
    for (const char* line : {"#Trial_MainUI# turns start", "#Trial_MainUI# Set turns to 1 / 4",
                             "#Trial_MainUI# Set turns to 4 / 4", "#Trial_UI# PROSECUTOR SAYS -> C6_PROSEC",
                             "#Trial_UI# PROSECUTOR SAYS -> C9_PROSEC", "#Trial_MainUI# Set veredict to "})
        EXPECT_TRUE(log.Contains(line, Platform::Engine::LogType::Log)) << line;
    world.Run(60);
    EXPECT_EQ(System().Current(), nullptr);
    EXPECT_FALSE(System().IsTrialLaunched);
}

TEST_F(TrialDummiesTest, ThePlayerDoubleAnswersWithTheSameUnusedClueUnlessItsDrawPasses) {
    struct Selection : ITrialPlayerSelection {
        void SelectClue(std::shared_ptr<Tamsel::Brovan::Cases::CaseElementModel> clue) override { answer = clue->Id(); }
        void SelectPass() override { answer = "pass"; }
        std::string answer;
    };
    auto& trialCase = MakeCase("ANSWERS", 10, 6);
    auto& dummy = container.Resolve<ITrialPlayerUIService>();
    auto clue = [&](const std::string& id) { return trialCase.Model()->AllProsecutorElement.find(id)->second; };
    // Shares the seed 42 with the double's generator, so its draws foretell the double's. They
    // stay in step as long as the double draws once for each clue it is asked about, used or not.
    Platform::Engine::Random probe(42);
    int answered = 0;
    for (int i = 0; i < 20; ++i) {
        // The ids go round C0 to C9 twice, so the second round meets clues that the first may have
        // used.
        const std::string id = "C" + std::to_string(i % 10);
        // Read before the call, since an answer with the clue sets this mark.
        const bool usedBefore = clue(id)->UsedByLawyer;
        Selection selection;
        dummy.SelectDefenseForClue(trialCase, clue(id), selection);
        // A draw of 69 answers with the clue and a draw of 70 passes.
        const bool drawPasses = probe.Next(100) >= 70;
        EXPECT_EQ(selection.answer, drawPasses || usedBefore ? "pass" : id) << i;
        if (selection.answer == id) {
            ++answered;
            EXPECT_TRUE(clue(id)->UsedByLawyer);
        }
    }
    // Without this, a run of nothing but passes would satisfy the loop.
    EXPECT_GT(answered, 0);
    Selection pass;
    dummy.SelectDefenseForPass(trialCase, pass);
    EXPECT_EQ(pass.answer, "pass");
}

} // namespace
