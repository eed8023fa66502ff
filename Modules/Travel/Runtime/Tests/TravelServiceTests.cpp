/*
 * Drives a travel by hand to see its order, its flag and its result. One fake plays both the
 * listener and the scene changer, notes each call and returns a task that stays open until the
 * test completes or fails it. Completing a step resumes the travel at once, so the next call is in
 * the trace as soon as Complete returns.
 */
#include "Modules/Travel/Runtime/Primary/TravelModuleInstaller.h"
#include "Modules/Travel/Runtime/Primary/TravelService.h"
#include "Modules/Travel/Runtime/Secondary/ITravelEventsListener.h"
#include "Modules/Travel/Runtime/Secondary/ITravelSceneChangerService.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/DI/DiContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Travel;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;

// Each step is held until the test completes it, so the order and the travelling flag can be seen between them.
struct Steps : ITravelEventsListener, ITravelSceneChangerService {
    Task<> OnTravelStarted(int level) override { return Hold("started " + std::to_string(level)); }
    Task<> OnTravelFinished(int level) override { return Hold("finished " + std::to_string(level)); }
    Task<> TravelToCityScene(int level) override { return Hold("scene " + std::to_string(level)); }
    // Adds one trace entry and one open task per call, so the two lists grow together. As the
    // travel starts one step at a time, the last pending entry is the one it is waiting for.
    Task<> Hold(std::string step) {
        trace.push_back(std::move(step));
        pending.emplace_back();
        return pending.back().GetTask();
    }
    // A copy keeps the producer alive while the travel resumes and holds its next step.
    void Complete() {
        TaskCompletionSource<> last = pending.back();
        last.SetResult();
    }
    void Fail(const std::string& error) {
        // Copied for the same reason as in Complete: the travel resumes inside SetError.
        TaskCompletionSource<> last = pending.back();
        last.SetError(error);
    }
    std::vector<std::string> trace;
    std::vector<TaskCompletionSource<>> pending;
};

TEST(TravelService, ATravelAwaitsTheListenerAndTheSceneChangerInTurn) {
    Steps steps;
    // The same object serves both roles, so a single trace shows the order of calls across the two
    // interfaces.
    TravelService travel(steps, steps);
    Task<> done = travel.TravelToCity(2);
    EXPECT_TRUE(travel.IsTraveling());
    // The travel runs up to its first await within the call itself, so the first step is noted
    // before anything is completed.
    EXPECT_EQ(steps.trace, (std::vector<std::string>{"started 2"}));
    steps.Complete();
    EXPECT_EQ(steps.trace, (std::vector<std::string>{"started 2", "scene 2"}));
    steps.Complete();
    EXPECT_EQ(steps.trace.back(), "finished 2");
    // The last step has been called but not answered, and the travel must wait for that answer
    // too.
    EXPECT_FALSE(done.IsCompleted());
    steps.Complete();
    EXPECT_TRUE(done.IsSucceeded());
    EXPECT_FALSE(travel.IsTraveling());
}

TEST(TravelService, AFailedSceneChangeFailsTheTravelAndKeepsItTravelling) {
    Steps steps;
    TravelService travel(steps, steps);
    Task<> done = travel.TravelToCity(3);
    // Completes "started 3", so that the failure below lands on the scene change.
    steps.Complete();
    steps.Fail("no such scene");
    EXPECT_TRUE(done.IsFaulted());
    // The step's own error text comes through unchanged on the travel's task.
    EXPECT_EQ(done.ErrorMessage(), "no such scene");
    EXPECT_EQ(steps.trace, (std::vector<std::string>{"started 3", "scene 3"})) << "the listener is not told it ended";
    EXPECT_TRUE(travel.IsTraveling());
}

TEST(TravelService, TheInstallerBindsOneServiceOverTheGamesPorts) {
    Steps steps;
    Platform::DI::DiContainer container;
    container.Bind<ITravelEventsListener>().FromInstance(steps);
    container.Bind<ITravelSceneChangerService>().FromInstance(steps);
    // Both dependencies are bound above, before the service is resolved and made.
    TravelModuleInstaller().InstallBindings(container);
    ITravelService& travel = container.Resolve<ITravelService>();
    // Comparing addresses shows that a second request gives the same instance, which callers need
    // in order to share one travelling flag.
    EXPECT_EQ(&travel, &container.Resolve<ITravelService>());
    Task<> done = travel.TravelToCity(1);
    // The trace entry shows that the resolved service is wired to the bound listener; the travel
    // is left open at its first step.
    EXPECT_EQ(steps.trace, (std::vector<std::string>{"started 1"}));
    EXPECT_FALSE(done.IsCompleted());
}

} // namespace
