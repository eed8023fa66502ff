#pragma once

// A machine of one state that runs the action under test, with a state named after each event the action may
// send, so the state the machine ends in tells which event came.

#include "Platform/DI/DiContainer.h"
#include "Platform/Fsm/GraphReader.h"
#include "Platform/Fsm/Machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Zones::Testing {

struct OneStateMachine {
    // `action` is the action's JSON object; `variables` the graph's variables member (an object).
    OneStateMachine(const std::string& action, const std::string& variables, Platform::DI::DiContainer& container,
                    const std::vector<std::string>& events = {"YES", "NO", "OTHER"},
                    const std::function<void(Platform::Fsm::Action&)>& prepare = {}) {
        std::string on, states;
        for (const std::string& event : events) {
            on += (on.empty() ? "" : ", ") + ("\"" + event + "\": \"" + event + "\"");
            states += ", \"" + event + "\": {}";
        }
        const std::string text = "{\"variables\": " + variables + ", \"states\": {\"Act\": {\"actions\": " + action +
                                 ", \"on\": {" + on + "}}" + states + "}}";
        auto read = Platform::Fsm::GraphReader::Read(text, "OneState.json");
        EXPECT_TRUE(read.graph) << read.error;
        if (!read.graph) return;
        machine = std::make_unique<Platform::Fsm::Machine>(read.graph);
        machine->ForEachAction([&](Platform::Fsm::Action& a) {
            a.Inject(container);
            if (prepare) prepare(a);
        });
    }
    // Enters the action's state (again when it ran before) and gives the state the machine is in after.
    std::string Run() {
        if (!machine) return "no machine";
        machine->Disable();
        machine->Enable();
        machine->Update();
        return std::string(machine->currentStateName());
    }
    std::string State() const { return std::string(machine->currentStateName()); }
    template <class T>
    T Get(const char* name) const {
        const T* value = machine->Find<T>(name);
        return value ? *value : T{};
    }
    template <class T>
    void Set(const char* name, T value) {
        if (T* held = machine->Find<T>(name)) *held = std::move(value);
    }

    std::unique_ptr<Platform::Fsm::Machine> machine;
};

} // namespace Tamsel::Zones::Testing
