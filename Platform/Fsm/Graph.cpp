/*
 * Finds states, variables, settings and transitions by scanning their vectors in order; names must
 * match exactly and the first match wins.
 */
#include "Platform/Fsm/Graph.h"

namespace Platform::Fsm {

namespace {

template <class Items>
int IndexByName(const Items& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

int Find(const std::vector<Graph::Transition>& transitions, std::string_view event) {
    for (const Graph::Transition& t : transitions)
        if (t.event == event) return t.target;
    return -1;
}

} // namespace

int Graph::FindState(std::string_view name) const { return IndexByName(states_, name); }

int Graph::FindVariable(std::string_view name) const { return IndexByName(variables_, name); }

// If both the state and the global list have "HIT", the state's target is returned. A state index
// out of range, such as -1, skips straight to the global transitions.
int Graph::FindTransition(int state, std::string_view event) const {
    if (state >= 0 && state < static_cast<int>(states_.size())) {
        int target = Find(states_[static_cast<std::size_t>(state)].transitions, event);
        if (target >= 0) return target;
    }
    return Find(global_, event);
}

// The pointer leads into the graph's own settings, so it must not be used after the graph is gone.
const Value* Graph::FindSetting(std::string_view name) const {
    int index = IndexByName(settings_, name);
    return index < 0 ? nullptr : &settings_[static_cast<std::size_t>(index)].value;
}

} // namespace Platform::Fsm
