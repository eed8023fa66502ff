/*
 * Keeps one Machine behind a component and makes it on demand. Awake and the per-frame Update go
 * through machine(), which reads the graph named in the scene data on first need and hands a new
 * machine its owner and clock. SetGraph is the single place that replaces the machine: the
 * constructors, Load and LoadAsync all end there, and it clears ownerGiven so that the next
 * machine() call binds the new machine.
 */
#include "Platform/Fsm/MachineComponent.h"

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Fsm/GraphLoader.h"

#include <utility>

namespace Platform::Fsm {

MachineComponent::MachineComponent(std::shared_ptr<const Graph> graph) { SetGraph(std::move(graph)); }

MachineComponent::MachineComponent(const MachineComponent& other)
    : ClonableComponent<MachineComponent>(other), graph(other.graph), manualUpdate_(other.manualUpdate_) {
    // Only the graph is shared: variables, current state and enabled flag start afresh, and the
    // copy does not take over the original's counter.
    if (other.machine_) SetGraph(other.machine_->sharedGraph());
}

MachineComponent::~MachineComponent() = default;

void MachineComponent::DescribeFields(Fields::Fields<MachineComponent>& f) {
    f("graph", &MachineComponent::graph);
    f("manualUpdate", &MachineComponent::manualUpdate_);
}

void MachineComponent::Awake() { machine(); }

void MachineComponent::OnDestroy() {
    // Reads machine_ directly, because machine() could load the graph just to tear it down.
    if (machine_) machine_->Disable();
}

void MachineComponent::SetGraph(std::shared_ptr<const Graph> graph) {
    // The new machine is built first; the assignment then destroys the old one, whose destructor
    // leaves its state.
    machine_ = graph ? std::make_unique<Machine>(std::move(graph)) : nullptr;
    ownerGiven = false;
    if (!enabledChanges) return;
    if (machine_) machine_->CountEnabledChanges(enabledChanges);
    // Counted even when the new machine is null, so that holders of the old pointer look again.
    ++*enabledChanges;
}

void MachineComponent::CountEnabledChanges(std::shared_ptr<std::uint64_t> counter) {
    enabledChanges = std::move(counter);
    if (machine_) machine_->CountEnabledChanges(enabledChanges);
}

bool MachineComponent::Load(std::string_view resourcePath) {
    SetGraph(GraphLoader::LoadOrLog(resourcePath));
    return machine_ != nullptr;
}

Async::Task<bool> MachineComponent::LoadAsync(std::string resourcePath) {
    Async::TaskCompletionSource<bool> completion;
    // The load may outlast the component; Get() then gives nullptr, where a captured this would
    // dangle.
    Engine::Ref<MachineComponent> self(this);
    GraphLoader::LoadAsync(world(), std::move(resourcePath))
        .ContinueWith([self, completion](const Async::Task<GraphLoader::Result>& load) mutable {
            MachineComponent* component = self.Get();
            if (!component || !load.IsSucceeded()) {
                completion.SetResult(false);
                return;
            }
            const GraphLoader::Result& result = load.Result();
            if (!result.graph) Engine::Log::Error("#Fsm# " + result.error);
            // A failed load passes nullptr here, so it also drops the machine held until now.
            component->SetGraph(result.graph);
            completion.SetResult(component->machine_ != nullptr);
        });
    return completion.GetTask();
}

Machine* MachineComponent::machine() {
    // The authored graph, once, on first use or when the component wakes, whichever comes first.
    if (!graphRead && !machine_ && !graph.empty()) {
        // Set before loading, so a path that fails is tried and logged once, not on every call.
        graphRead = true;
        Load(graph);
    }
    // Once per machine: the owner lives as long as this component, and machine() is on every tick's path.
    if (machine_ && !ownerGiven) {
        machine_->SetOwner(&gameObject());
        machine_->SetClock(&world().time());
        ownerGiven = true;
    }
    return machine_.get();
}

const Machine* MachineComponent::machine() const { return const_cast<MachineComponent*>(this)->machine(); }

void MachineComponent::SetManualUpdate(bool value) {
    if (manualUpdate_ == value) return;
    manualUpdate_ = value;
    if (value)
        PauseUpdates();
    else
        ResumeUpdates();
}

void MachineComponent::Update() {
    // Set from scene data or by hand: leaves the frame's updates until it is cleared.
    if (manualUpdate_) {
        PauseUpdates();
        return;
    }
    if (Machine* m = machine()) m->Update();
}

} // namespace Platform::Fsm
