#include "Platform/Fsm/Machine.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/Fsm/ActionParameters.h"

#include <exception>
#include <utility>

namespace Platform::Fsm {

namespace {

const std::string finishedEvent = "FINISHED";

// Binds an action's parameters to what the graph recorded for them when it was read.
class RecordedParameters final : public ActionParameters::Source {
public:
    RecordedParameters(const Graph::ActionEntry& entry, std::vector<Value>& values, const Graph& graph)
        : entry(entry), values(values), graph(graph) {}

    ActionParameters::Slot Resolve(const ActionParameters::Request& request) override {
        for (const Graph::Parameter& p : entry.parameters) {
            if (p.name != request.name) continue;
            if (p.variable >= 0) {
                Value& value = values[static_cast<std::size_t>(p.variable)];
                if (TypeOf(value) != request.type) return {};
                return {nullptr, &value, graph.variables()[static_cast<std::size_t>(p.variable)].name};
            }
            if (p.value && TypeOf(*p.value) == request.type) return {&*p.value, nullptr, {}};
            return {};
        }
        return {};
    }

private:
    const Graph::ActionEntry& entry;
    std::vector<Value>& values;
    const Graph& graph;
};

} // namespace

// Marks the machine as inside one of its calls for the scope's life; calls that nest inside it queue.
class Machine::Busy {
public:
    explicit Busy(Machine& machine) : machine(machine) { machine.busy = true; }
    ~Busy() { machine.busy = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    Machine& machine;
};

Machine::Machine(std::shared_ptr<const Graph> graph) : graph_(std::move(graph)) {
    values.reserve(graph_->variables().size());
    for (const Graph::Variable& v : graph_->variables()) values.push_back(v.initial);
    states.resize(graph_->states().size());
    for (std::size_t s = 0; s < states.size(); ++s) {
        for (const Graph::ActionEntry& entry : graph_->states()[s].actions) {
            std::unique_ptr<Action> action = entry.make();
            action->machine_ = this;
            action->name_ = &entry.name;
            RecordedParameters recorded(entry, values, *graph_);
            ActionParameters parameters(recorded);
            action->Bind(parameters);
            states[s].push_back(std::move(action));
        }
    }
}

Machine::~Machine() {
    if (busy) {
        Engine::Log::Error("#Fsm# " + Described() +
                           " is destroyed from inside one of its own actions; its state is not left");
        return;
    }
    Disable();
}

std::string Machine::name() const {
    if (Engine::SceneObject* object = owner_.Get()) return object->name();
    return graph_->source();
}

std::string Machine::Described() const {
    if (Engine::SceneObject* object = owner_.Get()) return object->name() + " (" + graph_->source() + ")";
    return graph_->source();
}

std::string_view Machine::currentStateName() const {
    if (current < 0) return {};
    return graph_->states()[static_cast<std::size_t>(current)].name;
}

float Machine::DeltaTime() const { return clock_ ? clock_->deltaTime() : 0.0f; }

float Machine::UnscaledDeltaTime() const { return clock_ ? clock_->unscaledDeltaTime() : 0.0f; }

Value* Machine::FindValue(std::string_view name) {
    int index = graph_->FindVariable(name);
    return index < 0 ? nullptr : &values[static_cast<std::size_t>(index)];
}

void Machine::Enable() {
    if (enabled) return;
    enabled = true;
    if (enabledChanges) ++*enabledChanges;
    // A machine disabled from inside one of its own actions leaves its state when that action returns; the
    // restart comes after.
    started = false;
}

void Machine::Disable() {
    if (!enabled) return;
    enabled = false;
    if (enabledChanges) ++*enabledChanges;
    queue.clear();
    if (busy) {
        stopRequested = true;
        return;
    }
    Busy scope(*this);
    Stop();
}

void Machine::Update() {
    if (!enabled || busy) return;
    Busy scope(*this);
    if (!started)
        Start();
    else
        UpdateActions();
    Pump();
}

void Machine::SendEvent(std::string_view event) {
    if (!enabled) return;
    if (busy) {
        queue.emplace_back(event);
        return;
    }
    Busy scope(*this);
    if (!started) Start();
    queue.emplace_back(event);
    Pump();
}

void Machine::OnActionFinished(Action& action) {
    // Finished inside one of the machine's calls: that call's Pump sees it. Finished later (from a
    // callback): the state's "FINISHED" is handled now, like an event from outside.
    if (busy || !enabled || current < 0) return;
    const auto& actions = states[static_cast<std::size_t>(current)];
    bool ours = false;
    for (const auto& a : actions) ours = ours || a.get() == &action;
    if (!ours) return;
    Busy scope(*this);
    Pump();
}

void Machine::Start() {
    started = true;
    Enter(graph_->startState());
}

void Machine::Pump() {
    int handled = 0;
    for (;;) {
        if (stopRequested) {
            stopRequested = false;
            Stop();
            continue;
        }
        if (!enabled) {
            queue.clear();
            return;
        }
        if (!started) {
            // Re-enabled from inside an action: events sent since start the machine now; otherwise it
            // starts on its next update.
            if (queue.empty()) return;
            Start();
            continue;
        }
        if (!queue.empty()) {
            if (++handled > MaxEventsPerCall) {
                Engine::Log::Error("#Fsm# " + Described() + ": more than " + std::to_string(MaxEventsPerCall) +
                                   " events in one call, last \"" + queue.front() + "\" in state \"" +
                                   std::string(currentStateName()) + "\"; the events still waiting are dropped");
                queue.clear();
                return;
            }
            std::string event = std::move(queue.front());
            queue.pop_front();
            Handle(event);
            continue;
        }
        if (current >= 0 && !fullyEntered) {
            // The event that stopped the entry led nowhere: the state's other actions are entered now.
            EnterRest();
            continue;
        }
        if (current >= 0 && !finishedRaised && AllFinished()) {
            finishedRaised = true;
            queue.push_back(finishedEvent);
            continue;
        }
        return;
    }
}

void Machine::Handle(const std::string& event) {
    int target = graph_->FindTransition(current, event);
    if (target < 0) return;
    Exit();
    if (stopRequested || !enabled) return;
    Enter(target);
}

void Machine::Enter(int state) {
    current = state;
    entered = 0;
    fullyEntered = false;
    finishedRaised = false;
    for (auto& action : states[static_cast<std::size_t>(state)]) action->finished = false;
    EnterRest();
}

void Machine::EnterRest() {
    auto& actions = states[static_cast<std::size_t>(current)];
    // Events that were waiting before (sent by the exit of the state left) do not stop this entry.
    const std::size_t waiting = queue.size();
    updatesIdle = false;
    while (entered < actions.size()) {
        Action& action = *actions[entered++];
        action.active = true;
        Call(action, "OnEnter", [&] { action.OnEnter(); });
        if (stopRequested || !enabled || queue.size() > waiting) return;
    }
    fullyEntered = true;
}

void Machine::Exit() {
    if (current < 0) return;
    auto& actions = states[static_cast<std::size_t>(current)];
    // Every entered action gets its exit, whatever the others send or do meanwhile: it may hold something.
    for (std::size_t i = 0; i < entered && i < actions.size(); ++i) {
        Action& action = *actions[i];
        if (!action.active) continue;
        action.active = false;
        Call(action, "OnExit", [&] { action.OnExit(); });
    }
    entered = 0;
    fullyEntered = false;
    updatesIdle = false;
}

void Machine::Stop() {
    Exit();
    current = -1;
    started = false;
    queue.clear();
}

void Machine::UpdateActions() {
    if (current < 0 || updatesIdle) return;
    auto& actions = states[static_cast<std::size_t>(current)];
    bool called = false;
    for (std::size_t i = 0; i < entered && i < actions.size(); ++i) {
        Action& action = *actions[i];
        if (!action.active || action.finished || !action.updates) continue;
        called = true;
        Call(action, "OnUpdate", [&] { action.OnUpdate(); });
        if (stopRequested || !enabled || !queue.empty()) return;
    }
    // Nothing entered here has an update still to run: none will until an action is entered or left.
    if (!called) updatesIdle = true;
}

bool Machine::AllFinished() const {
    for (const auto& action : states[static_cast<std::size_t>(current)])
        if (!action->finished) return false;
    return true;
}

template <class Hook>
void Machine::Call(Action& action, const char* what, Hook hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Engine::Log::Exception("#Fsm# " + Described() + ": action " + action.actionName() + " in state \"" +
                               std::string(currentStateName()) + "\" failed in " + what + ": " + e.what());
    } catch (...) {
        Engine::Log::Exception("#Fsm# " + Described() + ": action " + action.actionName() + " in state \"" +
                               std::string(currentStateName()) + "\" failed in " + what);
    }
}

} // namespace Platform::Fsm
