#pragma once

#include "Platform/Fsm/ValueType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Fsm {

class Action;

// A state-machine graph as read from its file and checked: states with their actions and transitions, the
// variables with their first values, the global transitions and the start state. It never changes once read,
// so every machine made from it shares it.
class Graph {
public:
    // One parameter of an action as the graph gives it: a plain value, a variable (by index), or neither
    // (left out: the action's own default applies).
    struct Parameter {
        std::string name;
        std::optional<Value> value;
        int variable = -1;
    };
    struct ActionEntry {
        std::string name;  // as registered
        std::string place; // where the graph file has it, for messages: "states.Walk.actions[0]"
        std::function<std::unique_ptr<Action>()> make;
        std::vector<Parameter> parameters;
    };
    struct Transition {
        std::string event;
        int target = -1;
    };
    struct State {
        std::string name;
        std::vector<ActionEntry> actions;
        std::vector<Transition> transitions;
    };
    struct Variable {
        std::string name;
        Value initial;
    };
    // A setting for the component that carries the machine (the "machine" member of the file).
    struct Setting {
        std::string name;
        Value value;
    };

    Graph(std::string source, std::vector<State> states, std::vector<Variable> variables,
          std::vector<Transition> globalTransitions, std::vector<Setting> settings, int startState)
        : source_(std::move(source)), states_(std::move(states)), variables_(std::move(variables)),
          global_(std::move(globalTransitions)), settings_(std::move(settings)), start_(startState) {}

    // The file the graph was read from, as its messages name it.
    const std::string& source() const { return source_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Variable>& variables() const { return variables_; }
    const std::vector<Transition>& globalTransitions() const { return global_; }
    const std::vector<Setting>& settings() const { return settings_; }
    int startState() const { return start_; }

    int FindState(std::string_view name) const;
    int FindVariable(std::string_view name) const;
    // The state an event leads to from `state`: the state's own transition first, then a global one; -1 when
    // the event leads nowhere.
    int FindTransition(int state, std::string_view event) const;
    const Value* FindSetting(std::string_view name) const;

private:
    std::string source_;
    std::vector<State> states_;
    std::vector<Variable> variables_;
    std::vector<Transition> global_;
    std::vector<Setting> settings_;
    int start_ = 0;
};

} // namespace Platform::Fsm
