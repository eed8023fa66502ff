/*
 * Runs the job view in a small world, with a container and fill built by the fixture. One test
 * follows a whole job through installer, pool and controller; the others call the view or pool
 * directly to check an interrupted pop-in, a missing container and foreign views. Time moves in
 * two ways: the job's by Tick, the scale animation's by running world frames.
 */
#include "Game/TimedJobs/BrovanTimedJobView.h"
#include "Game/TimedJobs/BrovanTimedJobViewsPool.h"
#include "Game/TimedJobs/BrovanTimedJobsInstaller.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobModel.h"
#include "packages/timed-jobs/Runtime/Secondary/TimedJobDefaultView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Tamsel::Brovan::Game::TimedJobs;
using Platform::Engine::SceneObject;
using Tamsel::TimedJobs::ITimedJobViewsPool;
using Tamsel::TimedJobs::TimedJobController;

// A view template "JobView" with its pop-up container and a fill renderer inside, and a parent for the pool.
class JobViewTest : public ::testing::Test {
protected:
    // Declared first, because the members below are initialised from it.
    Platform::Engine::World world;
    SceneObject& templateObject = world.CreateObject("JobView");
    SceneObject& parent = world.CreateObject("JobViews");
    BrovanTimedJobView& view = templateObject.AddComponent<BrovanTimedJobView>();

    void SetUp() override {
        SceneObject& container = world.CreateObject("Container", &templateObject);
        // Starts at scale 0, the hidden state that ShowStart grows from.
        container.transform().localScale = glm::vec3(0.0f);
        auto& fill =
            world.CreateObject("Fill", &container)
                .AddComponent<Platform::Engine::Renderer>(std::make_shared<Platform::Engine::Material>("Fill"));
        view._container = &container;
        view._fillRenderer = &fill;
        templateObject.SetActive(false);
    }

    static float FillOf(BrovanTimedJobView& shown) { return shown._fillRenderer->material()->GetFloat("_Fill"); }
    static float ScaleOf(BrovanTimedJobView& shown) { return shown._container->transform().localScale.x; }
    // Rounds down and adds a frame, so at least the asked time passes: with a step of 0.25, 0.6 s
    // gives 2 + 1 = 3 frames.
    void RunSeconds(float seconds) { world.Run(static_cast<int>(seconds / static_cast<float>(world.frameStep())) + 1); }
};

TEST_F(JobViewTest, AJobShowsItsStartProgressAndFinishOnAPooledView) {
    Platform::DI::DiContainer container;
    BrovanTimedJobsInstaller& installer = parent.AddComponent<BrovanTimedJobsInstaller>();
    installer.viewTemplate = &view;
    installer.viewsParent = &parent;
    installer.InstallBindings(container);
    auto& pool = dynamic_cast<BrovanTimedJobViewsPool&>(container.Resolve<ITimedJobViewsPool>());
    EXPECT_EQ(pool.Size(), BrovanTimedJobViewsPool::INITIAL_SIZE);
    // The pool makes all its views up front, as children of the parent.
    EXPECT_EQ(parent.children().size(), 10u);

    TimedJobController job(
        std::make_unique<Tamsel::TimedJobs::TimedJobModel>(1, 10.0f, Tamsel::TimedJobs::TimedJobEffects{}), nullptr,
        nullptr);
    job.Inject(container);
    auto* shown = dynamic_cast<BrovanTimedJobView*>(job.SpawnInWorld());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown, &view);
    EXPECT_TRUE(shown->gameObject().IsChildOf(parent));
    // This first use points the copy's references at its own objects, so it comes before the
    // checks that read them.
    shown->SetPosition({3.0f, 0.0f, 4.0f});
    EXPECT_TRUE(shown->_container->IsChildOf(shown->gameObject())) << "a copy's references are its own";
    EXPECT_EQ(shown->Position(), glm::vec3(3.0f, 0.0f, 4.0f));

    job.Start();
    EXPECT_EQ(FillOf(*shown), 0.0f);
    // Half of the 0.2 s pop-in; the second run below completes it.
    RunSeconds(0.1f);
    EXPECT_GT(ScaleOf(*shown), 0.5f);
    RunSeconds(0.1f);
    EXPECT_EQ(ScaleOf(*shown), 1.0f);

    // 4 of the job's 10 seconds give a fill of 0.4.
    job.Tick(4.0f);
    EXPECT_FLOAT_EQ(FillOf(*shown), 0.4f);
    EXPECT_EQ(FillOf(view), 0.0f) << "the template's material is untouched";

    // Brings the total to 10 seconds, so the job finishes and the view fills up and scales out.
    job.Tick(6.0f);
    EXPECT_EQ(FillOf(*shown), 1.0f);
    RunSeconds(0.2f);
    EXPECT_EQ(ScaleOf(*shown), 0.0f);

    job.DespawnFromWorld();
    EXPECT_FALSE(shown->gameObject().activeSelf());
    EXPECT_EQ(job.SpawnInWorld(), shown) << "a view given back is handed out again";
}

TEST_F(JobViewTest, AFinishRightAfterAStartEndsScaledOut) {
    view.ShowStart();
    RunSeconds(0.05f);
    view.ShowFinish();
    // Outlasts both the 0.2 s pop-out and the 0.15 s left of the pop-in, so a pop-in still running
    // would have had time to end at scale 1.
    RunSeconds(0.3f);
    EXPECT_EQ(ScaleOf(view), 0.0f);
}

TEST_F(JobViewTest, WithoutAContainerItShowsNoScaleAndHasNoPosition) {
    view._container = nullptr;
    view.ShowStart();
    // ShowStart returns before its ShowProgress(0), so the property was never written.
    EXPECT_FALSE(view._fillRenderer->material()->HasProperty("_Fill")) << "the start shows nothing";
    // Progress needs only the fill renderer, so it still shows.
    view.ShowProgress(0.5f);
    EXPECT_EQ(FillOf(view), 0.5f);
    view.SetPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(view.Position(), glm::vec3(0.0f));
    // Position answers zero without a container whatever the transform holds, so the transform is
    // checked as well.
    EXPECT_EQ(templateObject.transform().position(), glm::vec3(0.0f));
}

TEST_F(JobViewTest, ThePoolIgnoresViewsOfAnotherKindAndTheInstallerNeedsItsObjects) {
    Platform::DI::DiContainer container;
    BrovanTimedJobsInstaller& installer = parent.AddComponent<BrovanTimedJobsInstaller>();
    installer.viewTemplate = &view;
    // The parent was left unset, which is enough for the installer to bind nothing.
    installer.InstallBindings(container);
    EXPECT_FALSE(container.HasBinding<ITimedJobViewsPool>());

    // Built by hand, without an injector, as the installer bound no pool.
    BrovanTimedJobViewsPool pool(view, parent, nullptr);
    Tamsel::TimedJobs::ITimedJobView* taken = pool.Spawn();
    Tamsel::TimedJobs::TimedJobDefaultView foreign;
    pool.Despawn(foreign);
    // The foreign view was not added to the pool.
    EXPECT_EQ(pool.Size(), 10);
    EXPECT_NE(pool.Spawn(), taken) << "the taken view stays taken";
}

} // namespace
