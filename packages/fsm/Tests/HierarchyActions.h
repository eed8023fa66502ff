#pragma once

#include "packages/fsm/Runtime/AsyncLoadedFsm.h"
#include "packages/fsm/Runtime/FsmTemplates.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Fsm/Tests/ProbeActions.h"

#include <string>

// Actions and a machine class for the hierarchy tests: entering and leaving sub-machines the way the
// people's machines do, and an action that uses an injected service.
namespace Tamsel::Fsm::Testing {

using Platform::Fsm::Testing::Journal;

// Enables the named sub-machine of its own machine and finishes.
class GoToSub final : public Platform::Fsm::Action {
public:
    void Bind(Platform::Fsm::ActionParameters& p) override { p.Authored("name", name); }
    void OnEnter() override {
        owner()->GetComponent<AsyncLoadedFsm>()->EnableSubFsm(name);
        Finish();
    }

private:
    std::string name;
};

// Disables its own machine, then tells the root of the hierarchy "RETURN_TO_PARENT".
class ReturnToParent final : public Platform::Fsm::Action {
public:
    void OnEnter() override {
        AsyncLoadedFsm* self = owner()->GetComponent<AsyncLoadedFsm>();
        self->Disable();
        IFsm* root = self;
        while (root->Parent()) root = root->Parent();
        root->SendEvent("RETURN_TO_PARENT");
        Finish();
    }
};

struct Greeter {
    std::string text = "hello";
};

class Greet final : public Platform::Fsm::Action {
public:
    void Inject(Platform::DI::DiContainer& container) override { greeter = container.TryResolve<Greeter>(); }
    void OnEnter() override {
        Journal().push_back(greeter ? greeter->text : "no greeter");
        Finish();
    }

private:
    Greeter* greeter = nullptr;
};

// A loaded machine of the game's own class: it counts the controllers handed to it.
class RecordingFsm final : public Platform::Engine::ClonableComponent<RecordingFsm, AsyncLoadedFsm> {
public:
    void SetReferences(Platform::Object* value) override {
        AsyncLoadedFsm::SetReferences(value);
        ++references;
    }
    int references = 0;
};

inline void RegisterHierarchyActions() {
    Platform::Fsm::Testing::RegisterProbeActions();
    Platform::Fsm::ActionRegistry::Register<GoToSub>("GoToSub");
    Platform::Fsm::ActionRegistry::Register<ReturnToParent>("ReturnToParent");
    Platform::Fsm::ActionRegistry::Register<Greet>("Greet");
    FsmTemplates::RegisterMachineClass<RecordingFsm>("RecordingFsm");
}

// A test fixture's first member: the actions are registered (and the journal emptied) before the members
// after it read their graphs.
struct Registration {
    Registration() {
        RegisterHierarchyActions();
        Journal().clear();
    }
};

} // namespace Tamsel::Fsm::Testing
