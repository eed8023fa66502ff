#pragma once

#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/ActionParameters.h"
#include "Platform/Fsm/ActionRegistry.h"
#include "Platform/Fsm/Machine.h"

#include <stdexcept>
#include <string>
#include <vector>

// Actions for the tests' fixture graphs. Each writes what happens to it into one journal.
namespace Platform::Fsm::Testing {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Journals its enter, update and exit as "enter:label"; may finish on entry or after some updates, and may
// send an event on entry or on exit.
class Probe final : public Action {
public:
    void Bind(ActionParameters& p) override {
        p.Authored("label", label, "");
        p.Authored("finish", finishOnEnter, false);
        p.Authored("finishAfter", finishAfter, -1);
        p.Bind("onEnter", onEnter);
        p.Bind("onExit", onExit);
    }
    void OnEnter() override {
        updates = 0;
        Journal().push_back("enter:" + label);
        SendEvent(onEnter);
        if (finishOnEnter) Finish();
    }
    void OnUpdate() override {
        Journal().push_back("update:" + label);
        if (finishAfter >= 0 && ++updates >= finishAfter) Finish();
    }
    void OnExit() override {
        Journal().push_back("exit:" + label);
        SendEvent(onExit);
    }

private:
    std::string label;
    bool finishOnEnter = false;
    int finishAfter = -1;
    int updates = 0;
    EventName onEnter;
    EventName onExit;
};

// Sends its event first and stores its value after, as the zone actions do.
class Store final : public Action {
public:
    void Bind(ActionParameters& p) override {
        p.Bind("value", value);
        p.Output("into", into);
        p.Bind("event", event);
    }
    void OnEnter() override {
        SendEvent(event);
        into.Set(value.Value());
        Finish();
    }

private:
    MachineString value;
    MachineString into;
    EventName event;
};

// Journals the value it reads on entry: "seen:value".
class Show final : public Action {
public:
    void Bind(ActionParameters& p) override { p.Bind("value", value); }
    void OnEnter() override {
        Journal().push_back("seen:" + value.Value());
        Finish();
    }

private:
    MachineString value;
};

// Adds one to a variable on entry and finishes.
class Increment final : public Action {
public:
    void Bind(ActionParameters& p) override { p.Output("into", counter); }
    void OnEnter() override {
        counter.Set(counter.Value() + 1);
        Finish();
    }

private:
    MachineInt counter;
};

// Adds one to a variable on every update.
class CountUpdates final : public Action {
public:
    void Bind(ActionParameters& p) override { p.Output("into", counter); }
    void OnUpdate() override { counter.Set(counter.Value() + 1); }

private:
    MachineInt counter;
};

// Waits for the test to finish it or to send an event through it from outside any machine call, as a
// callback (an arrival, the end of an animation) would.
class Latch final : public Action {
public:
    static Latch*& Latest() {
        static Latch* latest = nullptr;
        return latest;
    }
    void OnEnter() override {
        Latest() = this;
        Journal().push_back("enter:latch");
    }
    void OnExit() override { Journal().push_back("exit:latch"); }
    void Send(const std::string& event) { SendEvent(event); }
};

// Journals the member of a fixed list the graph chose: "picked:2".
class Pick final : public Action {
public:
    enum class Method { Random, First, ShortestQueue };
    void Bind(ActionParameters& p) override {
        p.Choice("method", method,
                 {{"Random", Method::Random}, {"First", Method::First}, {"ShortestQueue", Method::ShortestQueue}});
        p.Choice("order", order, {{"Up", 1}, {"Down", -1}}, 1);
    }
    void OnEnter() override {
        Journal().push_back("picked:" + std::to_string(static_cast<int>(method)) + "," + std::to_string(order));
        Finish();
    }

private:
    Method method = Method::Random;
    int order = 0;
};

class Throw final : public Action {
public:
    void OnEnter() override { throw std::runtime_error("probe failure"); }
};

// Disables its own machine from inside its entry.
class DisableSelf final : public Action {
public:
    void OnEnter() override {
        Journal().push_back("enter:disable");
        machine().Disable();
        Journal().push_back(machine().IsEnabled() ? "still enabled" : "disabled");
    }
    void OnExit() override { Journal().push_back("exit:disable"); }
};

// Takes a place from a shared count of free slots on entry and gives it back on exit, as a person's seat
// or queue place is held while the state lasts.
inline int& FreeSlots() {
    static int slots = 0;
    return slots;
}
class HoldSlot final : public Action {
public:
    void OnEnter() override { --FreeSlots(); }
    void OnExit() override { ++FreeSlots(); }
};

inline void RegisterProbeActions() {
    ActionRegistry::Register<Probe>("Probe");
    ActionRegistry::Register<Store>("Store");
    ActionRegistry::Register<Show>("Show");
    ActionRegistry::Register<Increment>("Increment");
    ActionRegistry::Register<CountUpdates>("CountUpdates");
    ActionRegistry::Register<Latch>("Latch");
    ActionRegistry::Register<Pick>("Pick");
    ActionRegistry::Register<Throw>("Throw");
    ActionRegistry::Register<DisableSelf>("DisableSelf");
    ActionRegistry::Register<HoldSlot>("HoldSlot");
}

} // namespace Platform::Fsm::Testing
