// One frame of 500 walking people: the walk's frame (end last frame's job, move on the units whose segment
// ended and turn them, place every unit) and the people's tick (each person's machine), timed alone; the
// goal is under 40 us, inside the game root's 100 us. BM_PeopleWholeFrame times the whole engine frame
// around it as well (the turn tweens, the animators, the path requesters). Each person walks a square of
// legs of two units, a leg a second, and starts it again from its navigation's listener when it arrives.

#include "Core/Frameworks/Pools/InternalPool.h"
#include "packages/fsm/Runtime/AsyncLoadedFsm.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/people/Runtime/Primary/PeopleModuleInstaller.h"
#include "packages/people/Runtime/Secondary/IPeopleNavigationEventsListener.h"
#include "packages/people/Runtime/Secondary/IPeopleStaticModelsService.h"
#include "packages/people/Runtime/Secondary/IPeopleViewsPoolService.h"
#include "packages/people/Runtime/Secondary/PeopleDefaultView.h"
#include "packages/people/Runtime/Secondary/PeopleGameDefaultInstaller.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/GraphReader.h"
#include "Platform/Fsm/MachineComponent.h"
#include "Platform/PathFinding/PathRequester.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

namespace {

using namespace Tamsel::People;
using Platform::Jobs::JobExecution;

// The single state's only event leads back to itself, so a person's machine stays in Walk however
// many times it arrives.
const char* const Graph =
    R"({"variables": {"PeopleId": "int"}, "states": {"Walk": {"on": {"NAVIGATION_COMPLETED": "Walk"}}}})";

// Answers every id with the same row. The pointer leads into this object, so it has to outlive the
// people that use it.
class Rows : public IPeopleStaticModelsService {
public:
    Rows() {
        row.id = "CLIENT";
        row.type = "client";
    }
    const PeopleStaticModel* FindPeopleStaticModel(std::string_view) const override { return &row; }

private:
    PeopleStaticModel row;
};

// Makes one template person and pools its view. The pool exists only once Initialize has run, so
// Spawn, Despawn and Dispose must come after it.
class Pool : public IPeopleViewsPoolService {
public:
    Pool(Platform::Engine::World& world, Platform::DI::DiContainer& container) : world(world), container(container) {}
    void Initialize() override {
        Platform::Engine::SceneObject& body = world.CreateObject("Person");
        // Switched off before its components go on, so that the template is not one more active
        // person in the measured world.
        body.SetActive(false);
        body.AddComponent<Platform::Fsm::MachineComponent>(Platform::Fsm::GraphReader::Read(Graph, "Bench.json").graph);
        body.AddComponent<Tamsel::Fsm::AsyncLoadedFsm>();
        body.AddComponent<Platform::PathFinding::PathRequester>();
        body.AddComponent<Platform::Engine::Animator>().AddState("Walk");
        PeopleDefaultView& view = body.AddComponent<PeopleDefaultView>();
        // The 500 matches the Arg(500) of the benchmarks below; change the two together.
        pool = std::make_unique<Tamsel::Frameworks::Pools::InternalPool<PeopleDefaultView>>(
            view, world.CreateObject("People"), 500, &container);
    }
    void Dispose() override { pool->Dispose(); }
    IPeopleView* Spawn(std::string_view) override { return pool->Spawn(); }
    // The cast holds because Spawn hands out nothing but PeopleDefaultView; a view of another type
    // would become null here.
    void Despawn(IPeopleView& view) override { pool->Despawn(dynamic_cast<PeopleDefaultView*>(&view)); }

private:
    Platform::Engine::World& world;
    Platform::DI::DiContainer& container;
    std::unique_ptr<Tamsel::Frameworks::Pools::InternalPool<PeopleDefaultView>> pool;
};

// Sends every person round its square again once it has arrived.
class Walker : public IPeopleNavigationEventsListener {
public:
    // The square starts and ends where the person stands: from (3, 0, 0) it goes by (5, 0, 0), (5,
    // 0, 2) and (3, 0, 2) back to (3, 0, 0). Ending at the start lets the next call, which reads
    // the position afresh, lay out the same square again.
    void Walk(PeopleController& person) {
        const glm::vec3 at = person.BaseView()->Position();
        const std::array<glm::vec3, 5> square{at, at + glm::vec3(2, 0, 0), at + glm::vec3(2, 0, 2),
                                              at + glm::vec3(0, 0, 2), at};
        person.Navigation()->MoveThrough(square);
    }
    // Without this restart a person would stop after one lap, four legs of a second each, and
    // later frames would measure people standing still.
    void OnTargetPointReached(PeopleController& person) override { Walk(person); }
    void OnPathNodeReached(PeopleController&, const glm::vec3&) override {}
    void OnLookDirectionReached(PeopleController&) override {}
    void OnNavigationError(const std::string&) override {}
};

// The body shared by the three benchmarks: execution says how the walk's job runs, and wholeFrame
// picks which time is reported, the whole world step or just the part clocked inside the frame
// handler.
void PeopleFrame(benchmark::State& state, JobExecution execution, bool wholeFrame) {
    const int count = static_cast<int>(state.range(0));
    Platform::Engine::Log::SetEnabled(false);
    Platform::Engine::World world;
    Platform::DI::DiContainer container;
    Tamsel::Walk::UnitWalkSystem walkSystem;
    walkSystem.SetJobExecution(execution);
    walkSystem.Initialize(0.0);
    Rows rows;
    Pool pool(world, container);
    container.Bind<Platform::Engine::World>().FromInstance(world);
    container.Bind<Tamsel::Walk::UnitWalkSystem>().FromInstance(walkSystem);
    container.Bind<IPeopleStaticModelsService>().FromInstance(rows);
    container.Bind<IPeopleViewsPoolService>().FromInstance(pool);
    PeopleModuleInstaller().InstallBindings(container);
    PeopleGameDefaultInstaller().InstallBindings(container);
    IPeopleSystem& people = container.Resolve<IPeopleSystem>();
    people.Initialize();
    Walker walker;
    for (int i = 0; i < count; ++i) {
        PeopleController* person = people.Spawn(people.GenerateUniqueId(), "CLIENT");
        person->SpawnInWorld();
        // Places people on a grid 25 wide and 3 units apart, with a shift of up to 0.6 in z:
        // person 30 stands at x = 15, z = 3.2. The squares are 2 units wide, so they don't
        // overlap. The position must be set before Walk, which starts its square from it.
        person->BaseView()->Transform().SetPosition(
            glm::vec3(static_cast<float>(i % 25) * 3.0f, 0.0f, static_cast<float>(i / 25) * 3.0f + 0.1f * (i % 7)));
        // Added before the first walk, so that its arrival is heard too.
        person->Navigation()->AddExternalEventsListener(walker);
        walker.Walk(*person);
    }
    double measured = 0.0;
    double peopleShare = 0.0;
    const int frames = world.AddFrameHandler(
        [&] {
            // A job started in one frame is ended in the next, so the clock starts before EndJob
            // and whatever finishing that job costs is counted. measured holds the latest frame
            // alone, while peopleShare adds up over all frames.
            const auto start = std::chrono::steady_clock::now();
            const float dt = world.time().deltaTime();
            walkSystem.EndJob();
            walkSystem.ProcessEvents();
            walkSystem.StartJob(dt);
            const auto walked = std::chrono::steady_clock::now();
            people.Tick(dt);
            const auto end = std::chrono::steady_clock::now();
            measured = std::chrono::duration<double>(end - start).count();
            peopleShare += std::chrono::duration<double>(end - walked).count();
        },
        Platform::Engine::FramePhase::AfterUpdate);
    world.Run(60); // into the walks, so that corners come on every frame
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        // measured was set by the handler during the Step just made, so it belongs to this
        // iteration.
        state.SetIterationTime(
            wholeFrame ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() : measured);
    }
    state.counters["walking"] = walkSystem.ActiveUnitCount();
    // The people's tick alone, in us a frame.
    state.counters["tick_us"] = peopleShare * 1e6 / static_cast<double>(state.iterations() + 60);
    // The handler refers to locals of this function and ticks the people, so it goes before they
    // are disposed of.
    world.RemoveFrameHandler(frames);
    people.Dispose();
    // The log switch is static, so it is put back for whatever runs next in the process.
    Platform::Engine::Log::SetEnabled(true);
}

void BM_PeopleFrameSerial(benchmark::State& state) { PeopleFrame(state, JobExecution::Serial, false); }
void BM_PeopleFrameParallel(benchmark::State& state) { PeopleFrame(state, JobExecution::Parallel, false); }
void BM_PeopleWholeFrame(benchmark::State& state) { PeopleFrame(state, JobExecution::Parallel, true); }

// Manual time makes the benchmark take the value from SetIterationTime; otherwise it would report
// the loop's own clock, which covers the whole step.
BENCHMARK(BM_PeopleFrameSerial)->ArgName("people")->Arg(500)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeopleFrameParallel)->ArgName("people")->Arg(500)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeopleWholeFrame)->ArgName("people")->Arg(500)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
