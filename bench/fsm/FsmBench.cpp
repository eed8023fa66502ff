// Events dispatched per second: through a three-level hierarchy of scene machines (the event descends to the
// deepest enabled machine, whose transition exits one state and enters another), and to one machine alone.
#include "packages/fsm/Runtime/Fsm.h"

#include "Platform/Engine/World.h"
#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/ActionParameters.h"
#include "Platform/Fsm/ActionRegistry.h"
#include "Platform/Fsm/GraphReader.h"
#include "Platform/Fsm/Machine.h"
#include "Platform/Fsm/MachineComponent.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

using Platform::Engine::SceneObject;
using Platform::Engine::World;

// Adds one to a variable on entry, as many game actions store a result.
class Tally final : public Platform::Fsm::Action {
public:
    // Ties `count` to the variable that the graph names under "into", here "$entries", so OnEnter
    // writes straight to the machine's variable.
    void Bind(Platform::Fsm::ActionParameters& p) override { p.Output("into", count); }
    void OnEnter() override {
        count.Set(count.Value() + 1);
        Finish();
    }

private:
    Platform::Fsm::MachineInt count;
};

std::shared_ptr<const Platform::Fsm::Graph> Toggle() {
    // Registered before the graph is read, because the graph refers to the action by this name.
    Platform::Fsm::ActionRegistry::Register<Tally>("Tally");
    auto read = Platform::Fsm::GraphReader::Read(R"({
        "variables": {"entries": "int"},
        "states": {
            "Left": {"actions": {"action": "Tally", "into": "$entries"}, "on": {"PING": "Right"}},
            "Right": {"actions": {"action": "Tally", "into": "$entries"}, "on": {"PING": "Left"}}
        }
    })",
                                                 "Toggle.json");
    // A graph that cannot be read stops the program with the reader's reason instead of handing on
    // a null graph.
    if (!read.graph) throw std::runtime_error(read.error);
    return read.graph;
}

// Puts a machine component and an Fsm on one new object under `parent`. The levels share one
// constant graph, but each has its own variables, which the check at the end of the benchmark
// relies on.
Tamsel::Fsm::Fsm& Level(World& world, const char* name, SceneObject* parent,
                        const std::shared_ptr<const Platform::Fsm::Graph>& graph) {
    SceneObject& object = world.CreateObject(name, parent);
    object.AddComponent<Platform::Fsm::MachineComponent>(graph);
    return object.AddComponent<Tamsel::Fsm::Fsm>();
}

void BM_EventThroughThreeLevels(benchmark::State& state) {
    World world;
    auto graph = Toggle();
    auto& root = Level(world, "Root", nullptr, graph);
    auto& child = Level(world, "Child", &root.gameObject(), graph);
    auto& grandchild = Level(world, "Grandchild", &child.gameObject(), graph);
    root.Initialize();
    // Enabled from the root down, after the root has been initialised.
    for (Tamsel::Fsm::Fsm* m : {&root, &child, &grandchild}) m->Enable();
    // One tick before the timing keeps the first frame's work out of the figure.
    root.Tick(0.016f);
    // PING leads from Left to Right and from Right back to Left, so each event finds a transition,
    // however many are sent.
    for (auto _ : state) root.SendEvent("PING");
    state.SetItemsProcessed(state.iterations());
    // Each state entry adds one to its own machine's "entries". A count in the grandchild shows
    // that events got down to it, and 0 in the root shows that the root's own states were not
    // entered instead.
    if (grandchild.GetInt("entries") < 1 || root.GetInt("entries") != 0) state.SkipWithError("wrong machine");
}
BENCHMARK(BM_EventThroughThreeLevels);

void BM_EventToOneMachine(benchmark::State& state) {
    // The same graph without a world or scene objects, so the difference from the benchmark above
    // is the cost of the hierarchy.
    Platform::Fsm::Machine machine(Toggle());
    machine.Enable();
    machine.Update();
    for (auto _ : state) machine.SendEvent("PING");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventToOneMachine);

} // namespace
