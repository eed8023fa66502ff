#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/Graph.h"
#include "Platform/Fsm/ValueType.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class Time;
}

namespace Platform::Fsm {

// One running state machine made from a graph: its variables, one object per action of every state, the
// current state and the events waiting to be handled. The rules it keeps are those of FORMAT.md ("How a
// machine runs"): events from outside are handled inside SendEvent; events that arrive while the machine
// is inside one of its actions wait in a queue and are handled, in order, when that call returns; a disabled
// machine ignores events; Enable restarts it at its start state, entered on its next update (or at once
// when an event arrives first); at most MaxEventsPerCall events are handled in one call.
class Machine {
public:
    static constexpr int MaxEventsPerCall = 1000;

    explicit Machine(std::shared_ptr<const Graph> graph);
    // Leaves the current state as Disable does, so that what its actions hold is let go whichever way the
    // machine goes. A machine destroyed from inside one of its own actions cannot do that safely (logged).
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    const Graph& graph() const { return *graph_; }
    const std::shared_ptr<const Graph>& sharedGraph() const { return graph_; }

    // The scene object that carries the machine: it names the machine in log lines and is the actions'
    // owner. The clock gives the actions their frame time.
    void SetOwner(Engine::SceneObject* object) { owner_ = object; }
    Engine::SceneObject* owner() const { return owner_.Get(); }
    void SetClock(const Engine::Time* clock) { clock_ = clock; }
    bool HasClock() const { return clock_ != nullptr; }
    // The owner's name, else the graph's file.
    std::string name() const;

    bool IsEnabled() const { return enabled; }
    // Each change of the enabled flag adds one to the counter, when one is given: machines that route their
    // ticks to the enabled one among several look for it again only once the counter has moved.
    void CountEnabledChanges(std::shared_ptr<std::uint64_t> counter) { enabledChanges = std::move(counter); }
    void Enable();
    // Leaves the current state (its entered actions get OnExit) and drops the waiting events.
    void Disable();
    // One step: enters the start state when the machine has not started, else updates the entered actions
    // that have not finished; then handles what they sent.
    void Update();
    void SendEvent(std::string_view event);

    bool IsStarted() const { return started; }
    // -1 before the start state is entered.
    int currentState() const { return current; }
    // Empty before the start state is entered.
    std::string_view currentStateName() const;

    float DeltaTime() const;
    float UnscaledDeltaTime() const;

    // Variables by name and type; nullptr when the graph has no variable of that name and type.
    template <class T>
    T* Find(std::string_view name) {
        Value* value = FindValue(name);
        return value ? std::get_if<T>(value) : nullptr;
    }
    template <class T>
    const T* Find(std::string_view name) const {
        const Value* value = const_cast<Machine*>(this)->FindValue(name);
        return value ? std::get_if<T>(value) : nullptr;
    }
    Value* FindValue(std::string_view name);

    // The actions of each state, states in graph order, actions in state order.
    const std::vector<std::unique_ptr<Action>>& actionsOf(std::size_t state) const { return states[state]; }
    template <class F>
    void ForEachAction(F&& visit) const {
        for (const auto& state : states)
            for (const auto& action : state) visit(*action);
    }

private:
    friend class Action;
    class Busy;

    // The owner's name with the graph's file, for log lines.
    std::string Described() const;
    void OnActionFinished(Action& action);
    void Pump();
    void Start();
    void Enter(int state);
    void EnterRest();
    void Exit();
    void Stop();
    void UpdateActions();
    void Handle(const std::string& event);
    bool AllFinished() const;
    // Runs an action's hook; an exception from it is logged and goes no further.
    template <class Hook>
    void Call(Action& action, const char* what, Hook hook);

    std::shared_ptr<const Graph> graph_;
    std::vector<Value> values;
    std::vector<std::vector<std::unique_ptr<Action>>> states;
    Engine::Ref<Engine::SceneObject> owner_;
    const Engine::Time* clock_ = nullptr;
    std::shared_ptr<std::uint64_t> enabledChanges;

    bool enabled = false;
    bool started = false;
    bool busy = false;
    bool stopRequested = false;
    int current = -1;
    std::size_t entered = 0;     // actions of the current state that got OnEnter
    bool fullyEntered = false;   // every action of the current state got OnEnter
    bool finishedRaised = false; // "FINISHED" already raised in this visit of the state
    bool updatesIdle = false;    // no entered action of the current state has an update to run
    std::deque<std::string> queue;
};

} // namespace Platform::Fsm
