#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Fsm/Graph.h"
#include "Platform/Fsm/Machine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Fields {
template <class C>
class Fields;
}

namespace Platform::Fsm {

// The state-machine runtime's component: it carries one machine made from a graph. Its owner enables,
// disables, updates and sends events to the machine (machine()); when `manualUpdate` is off the component
// also updates it once a frame while it is live. A copy (Instantiate) gets a fresh machine of the same graph.
//
// The component's own enabled flag (SetEnabled) only gates those per-frame updates, as for any component;
// whether the machine runs is the machine's own flag (Machine::Enable). Destroying the component, or
// replacing its machine, leaves the machine's current state as Machine::Disable does.
class MachineComponent final : public Engine::ClonableComponent<MachineComponent> {
public:
    MachineComponent() = default;
    explicit MachineComponent(std::shared_ptr<const Graph> graph);
    MachineComponent(const MachineComponent& other);
    ~MachineComponent() override;

    // Replaces the machine by a new one of the graph (none for nullptr).
    void SetGraph(std::shared_ptr<const Graph> graph);
    // The graph at the resource path, read now. When it is missing or refused the error is logged and the
    // component holds no machine.
    bool Load(std::string_view resourcePath);
    // The same on a later frame; the task gives whether a machine was loaded (false, too, when the component
    // went before the load completed).
    Async::Task<bool> LoadAsync(std::string resourcePath);

    // Given to every machine the component holds, now and later; a machine replaced counts as a change too.
    void CountEnabledChanges(std::shared_ptr<std::uint64_t> counter);

    // nullptr when the component holds no machine.
    Machine* machine();
    const Machine* machine() const;

    // When set, only the owner advances the machine (Machine::Update), and the component leaves the world's
    // per-frame updates.
    bool manualUpdate() const { return manualUpdate_; }
    void SetManualUpdate(bool value);
    // The resource path of the graph the component loads, when it holds no machine, on first use or when it
    // wakes (scene data).
    std::string graph;

    static void DescribeFields(Fields::Fields<MachineComponent>& f);

protected:
    void Awake() override;
    void Update() override;
    // The machine leaves its state while the object and its other components are still whole.
    void OnDestroy() override;

private:
    std::unique_ptr<Machine> machine_;
    std::shared_ptr<std::uint64_t> enabledChanges;
    bool manualUpdate_ = false;
    bool graphRead = false;
    // The machine held now has been given its owner and clock.
    bool ownerGiven = false;
};

} // namespace Platform::Fsm
