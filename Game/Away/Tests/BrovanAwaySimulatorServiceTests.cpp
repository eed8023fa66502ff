// The offline simulation runs the timed jobs once through the whole time away.

#include "Game/Away/BrovanAwaySimulatorService.h"
#include "packages/away/Runtime/Primary/IAwaySimulationResult.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsGameDefaultInstaller.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsModuleInstaller.h"
#include "Platform/DI/DiContainer.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::TimedJobs;

TEST(BrovanAwaySimulatorServiceTest, TheTimedJobsRunOnceThroughTheTimeAway) {
    struct Case {
        int seconds;
        float elapsedOfLong; // of a job of 10,000 s
        bool shortOneLeft;   // a job of 600 s
    };
    for (const Case c :
         {Case{3600, 3600.0f, false}, Case{300, 300.0f, true}, Case{0, 0.0f, true}, Case{-50, 0.0f, true}}) {
        Platform::DI::DiContainer container;
        TimedJobsModuleInstaller().InstallBindings(container);
        TimedJobsGameDefaultInstaller().InstallBindings(container);
        container.Bind<Tamsel::Brovan::Game::Away::BrovanAwaySimulatorService>().AsSingle();
        auto& jobs = container.Resolve<ITimedJobsSystem>();
        auto longJob = jobs.Create(10000.0f, {}, nullptr);
        auto shortJob = jobs.Create(600.0f, {}, nullptr);
        longJob->Start();
        shortJob->Start();

        auto result =
            container.Resolve<Tamsel::Brovan::Game::Away::BrovanAwaySimulatorService>().SimulateGame(c.seconds);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->MoneyBalance(), 0.0);
        EXPECT_FLOAT_EQ(longJob->Model().timeElapsed, c.elapsedOfLong) << c.seconds;
        EXPECT_EQ(jobs.Find(shortJob->Id()) != nullptr, c.shortOneLeft) << c.seconds;
        EXPECT_EQ(shortJob->IsFinished(), !c.shortOneLeft) << c.seconds;
    }
}

} // namespace
