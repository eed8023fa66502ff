#pragma once

#include "Platform/DI/IInjectable.h"
#include "Platform/Fsm/MachineValue.h"

#include <string>
#include <string_view>

namespace Platform::Engine {
class SceneObject;
}

namespace Platform::Fsm {

class ActionParameters;
class Machine;

// A custom action: game code that a state of a graph runs. Registered by name (ActionRegistry); a machine
// makes one object per place the graph names it, for the machine's whole life.
//
// OnEnter runs when its state is entered, OnUpdate on every update of the machine while the action is
// entered and not finished, OnExit when the state is left (or the machine disabled) after OnEnter ran.
// Finish() says the action is done: once every action of the state has finished, the machine takes the
// state's "FINISHED" transition. SendEvent sends an event to the action's own machine; sent from inside
// one of these calls it is handled after the call returns, and the state's later actions are not entered.
class Action : public DI::IInjectable {
public:
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    ~Action() override = default;

    // Declares the parameters and binds them (see ActionParameters).
    virtual void Bind(ActionParameters& parameters);
    virtual void OnEnter() {}
    virtual void OnExit() {}
    // Services from the game's container, given when the machine's owner initialises it.
    void Inject(DI::DiContainer& container) override;

    void Finish();
    bool IsFinished() const { return finished; }
    // Between OnEnter and OnExit.
    bool IsActive() const { return active; }

    Machine& machine() const { return *machine_; }
    // The name the graph calls the action by.
    const std::string& actionName() const { return *name_; }
    // The scene object whose machine runs the action; nullptr for a machine outside a scene.
    Engine::SceneObject* owner() const;

protected:
    void SendEvent(std::string_view event);
    // Does nothing for an event the graph left out.
    void SendEvent(const EventName& event);
    // The frame time the machine's clock gives (0 without a clock).
    float DeltaTime() const;
    float UnscaledDeltaTime() const;

private:
    friend class Machine;

    // Private so that an override cannot call it: this body marks a class without the hook, and the
    // machine stops visiting the action until its state is entered again.
    virtual void OnUpdate();

    Machine* machine_ = nullptr;
    const std::string* name_ = nullptr;
    bool active = false;
    bool finished = false;
    // Cleared for good once the class turns out to have no OnUpdate.
    bool updates = true;
};

} // namespace Platform::Fsm
