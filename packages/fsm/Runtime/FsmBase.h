#pragma once

#include "packages/fsm/Runtime/Primary/IFsm.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/Machine.h"
#include "Platform/Fsm/MachineComponent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Fsm {

// What the scene machine (Fsm) and the loaded machine (AsyncLoadedFsm) share: the hierarchy of machines of
// the same class below the object, the routing of ticks and events to the first enabled one, enabling and
// disabling, and the typed variables of the runtime machine on the same object. `Derived` is the class
// whose components make the hierarchy.
template <class Derived>
class FsmBase : public Platform::Engine::Component, public IFsm, public Platform::DI::IInjectable {
public:
    ~FsmBase() override { ChildrenChanged(); }

    std::string Name() const override { return gameObject().name(); }

    std::string FsmEnabled() const override {
        if (Derived* child = FirstEnabledChild()) return child->Name();
        return "Main";
    }

    std::string ActiveState() const override {
        if (Derived* child = FirstEnabledChild()) return child->Name() + "/" + child->ActiveState();
        Platform::Fsm::Machine* machine = RuntimeMachine();
        return machine && machine->IsEnabled() ? std::string(machine->currentStateName()) : std::string();
    }

    IFsm* Parent() const override { return _parent.Get(); }
    bool IsEnabled() const override { return RuntimeEnabled(); }

    void Dispose() override {
        DisposeInternal();
        Disable();
        for (std::size_t i = 0; i < _children.size(); ++i)
            if (Derived* child = _children[i].Get()) child->Dispose();
    }

    void Tick(float deltaTime) override {
        // The machine ticked last, while no machine of the hierarchy has been enabled, disabled, replaced or
        // destroyed since: the walk down the hierarchy would find it again.
        if (_tickedMachine && _enabledChanges && *_enabledChanges == _tickedChanges) {
            _tickedMachine->Update();
            return;
        }
        _tickedMachine = nullptr;
        Platform::Fsm::Machine* machine = RuntimeMachine();
        if (machine && machine->IsEnabled()) TickEnabled(*machine, deltaTime, this);
    }

    void Enable() override {
        if (Platform::Fsm::Machine* machine = RuntimeMachine()) machine->Enable();
    }

    void Disable() override {
        // By index: a machine's exit actions may enable another machine and so lengthen the list.
        for (std::size_t i = 0; i < _children.size(); ++i)
            if (Derived* child = _children[i].Get(); child && child->RuntimeEnabled()) child->Disable();
        if (Platform::Fsm::Machine* machine = RuntimeMachine()) machine->Disable();
    }

    void SendEvent(std::string_view eventName) override {
        if (Derived* child = FirstEnabledChild()) {
            child->SendEvent(eventName);
            return;
        }
        if (Platform::Fsm::Machine* machine = RuntimeMachine()) machine->SendEvent(eventName);
    }

    void SetGlobalFloat(std::string_view name, float value) override { SetGlobal(&IFsm::SetFloat, name, value); }
    void SetGlobalInt(std::string_view name, std::int32_t value) override { SetGlobal(&IFsm::SetInt, name, value); }
    void SetGlobalString(std::string_view name, std::string_view value) override {
        SetGlobal(&IFsm::SetString, name, value);
    }
    void SetGlobalBool(std::string_view name, bool value) override { SetGlobal(&IFsm::SetBool, name, value); }

    void SetFloat(std::string_view name, float value) override { SetLogged<float>(name, value); }
    void SetInt(std::string_view name, std::int32_t value) override { SetLogged<std::int32_t>(name, value); }
    void SetString(std::string_view name, std::string_view value) override {
        SetLogged<std::string>(name, std::string(value));
    }
    void SetBool(std::string_view name, bool value) override { SetLogged<bool>(name, value); }

    void SetVector3(std::string_view name, float x, float y, float z) override {
        if (auto* v = Variable<glm::vec3>(name)) *v = glm::vec3(x, y, z);
    }
    void SetQuaternion(std::string_view name, float x, float y, float z, float w) override {
        if (auto* v = Variable<glm::quat>(name)) *v = glm::quat(w, x, y, z);
    }
    void SetSceneObject(std::string_view name, Platform::Engine::SceneObject* value) override {
        if (auto* v = Variable<Platform::Fsm::ObjectRef>(name)) *v = Platform::Fsm::ObjectRef(value);
    }

    float GetFloat(std::string_view name) const override { return GetLogged<float>(name); }
    std::int32_t GetInt(std::string_view name) const override { return GetLogged<std::int32_t>(name); }
    std::string GetString(std::string_view name) const override { return GetLogged<std::string>(name); }
    bool GetBool(std::string_view name) const override { return GetLogged<bool>(name); }

    // The container's services reach the graph's actions at initialisation.
    void Inject(Platform::DI::DiContainer& container) override { _container = &container; }

    // The runtime machine on the same object; nullptr when there is no runtime component or it holds none.
    Platform::Fsm::Machine* RuntimeMachine() const {
        Platform::Fsm::MachineComponent* runtime = _fsm.Get();
        return runtime ? runtime->machine() : nullptr;
    }
    // Every machine of the class below this one, in depth-first scene order, found at initialisation.
    std::vector<Derived*> Children() const {
        std::vector<Derived*> alive;
        for (const auto& child : _children)
            if (Derived* c = child.Get()) alive.push_back(c);
        return alive;
    }

    // The runtime leaves the machine to Tick while this is set (the default).
    bool isManualUpdate = true;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("isManualUpdate", &FsmBase::isManualUpdate);
    }

protected:
    FsmBase() = default;
    // A copy carries the authored settings only; it finds its references when it is initialised.
    FsmBase(const FsmBase& other)
        : Component(other), IFsm(other), IInjectable(other), isManualUpdate(other.isManualUpdate) {}

    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}

    // A machine gone from the hierarchy is passed over by the next tick.
    void OnDestroy() override { ChildrenChanged(); }

    // The runtime component on the object, every machine of the class below it (inactive objects included,
    // in depth-first order), the nearest one above; then each machine below does the same.
    void CollectReferences() {
        _fsm = gameObject().template GetComponent<Platform::Fsm::MachineComponent>();
        _children.clear();
        for (const auto& object : gameObject().children())
            for (Derived* child : object->template GetComponentsInChildren<Derived>(true))
                _children.emplace_back(child);
        Platform::Engine::SceneObject* parentObject = gameObject().parent();
        _parent = parentObject ? parentObject->template GetComponentInParent<Derived>() : nullptr;
        // One counter of enabled changes for the whole hierarchy, the topmost machine's.
        if (Derived* above = _parent.Get(); above && above->_enabledChanges)
            _enabledChanges = above->_enabledChanges;
        else if (!_enabledChanges)
            _enabledChanges = std::make_shared<std::uint64_t>(0);
        if (Platform::Fsm::MachineComponent* runtime = _fsm.Get()) runtime->CountEnabledChanges(_enabledChanges);
        ChildrenChanged();
        for (std::size_t i = 0; i < _children.size(); ++i)
            if (Derived* child = _children[i].Get()) child->CollectReferences();
    }

    // After the list of machines below changed: the enabled one is looked for again at the next tick.
    void ChildrenChanged() {
        if (_enabledChanges) ++*_enabledChanges;
    }

    // Initialisation once the references are known: the runtime's update mode, the actions' injection, the
    // machines below, and everything left disabled.
    void InitializeMachines() {
        if (Platform::Fsm::MachineComponent* runtime = _fsm.Get()) runtime->SetManualUpdate(isManualUpdate);
        if (_container)
            if (Platform::Fsm::Machine* machine = RuntimeMachine())
                machine->ForEachAction([this](Platform::Fsm::Action& action) { _container->Inject(action); });
        for (std::size_t i = 0; i < _children.size(); ++i)
            if (Derived* child = _children[i].Get()) child->Initialize();
        Disable();
        InitializeInternal();
    }

    bool RuntimeEnabled() const {
        Platform::Fsm::Machine* machine = RuntimeMachine();
        return machine && machine->IsEnabled();
    }

    Derived* FirstEnabledChild() const {
        for (const auto& child : _children)
            if (Derived* c = child.Get(); c && c->RuntimeEnabled()) return c;
        return nullptr;
    }

    Platform::DI::DiContainer* _container = nullptr;
    Platform::Engine::Ref<Platform::Fsm::MachineComponent> _fsm;
    std::vector<Platform::Engine::Ref<Derived>> _children;
    Platform::Engine::Ref<Derived> _parent;

private:
    static constexpr std::size_t noChild = static_cast<std::size_t>(-1);

    // The first enabled machine below, with its runtime machine (nullptr when none is enabled). Found again only
    // after a machine of the hierarchy was enabled, disabled or replaced, or the list changed, since the last
    // search; else the one found then, unless it has gone or no longer runs.
    Platform::Fsm::Machine* EnabledChildMachine() {
        if (_enabledChanges && *_enabledChanges == _seenChanges) {
            if (_enabledChild == noChild) return nullptr;
            if (Derived* c = _children[_enabledChild].Get())
                if (Platform::Fsm::Machine* m = c->RuntimeMachine(); m && m->IsEnabled()) return m;
        }
        _enabledChild = noChild;
        if (_enabledChanges) _seenChanges = *_enabledChanges;
        for (std::size_t i = 0; i < _children.size(); ++i) {
            Derived* c = _children[i].Get();
            Platform::Fsm::Machine* m = c ? c->RuntimeMachine() : nullptr;
            if (m && m->IsEnabled()) {
                _enabledChild = i;
                return m;
            }
        }
        return nullptr;
    }

    // The tick of an enabled machine: on to the first enabled machine below, else its own update. The machine
    // updated is kept by the machine ticked (`top`) when every machine on the way counts its changes there.
    void TickEnabled(Platform::Fsm::Machine& machine, float deltaTime, FsmBase* top) {
        if (top && _enabledChanges != top->_enabledChanges) top = nullptr;
        if (Platform::Fsm::Machine* childMachine = EnabledChildMachine()) {
            static_cast<FsmBase&>(*_children[_enabledChild].Get()).TickEnabled(*childMachine, deltaTime, top);
            return;
        }
        if (top && top->_enabledChanges) {
            top->_tickedMachine = &machine;
            top->_tickedChanges = *top->_enabledChanges;
        }
        machine.Update();
    }

    std::shared_ptr<std::uint64_t> _enabledChanges;
    std::uint64_t _seenChanges = static_cast<std::uint64_t>(-1);
    std::size_t _enabledChild = noChild;
    // The machine the last Tick reached, and the count of changes then.
    Platform::Fsm::Machine* _tickedMachine = nullptr;
    std::uint64_t _tickedChanges = 0;

    template <class T>
    T* Variable(std::string_view name) const {
        Platform::Fsm::Machine* machine = RuntimeMachine();
        return machine ? machine->Find<T>(name) : nullptr;
    }

    void LogMissing(std::string_view name) const {
        Platform::Engine::Log::Error("Fsm " + Name() + " has no variable named " + std::string(name));
    }

    template <class T>
    void SetLogged(std::string_view name, T value) {
        if (T* v = Variable<T>(name))
            *v = std::move(value);
        else
            LogMissing(name);
    }

    template <class T>
    T GetLogged(std::string_view name) const {
        if (const T* v = Variable<T>(name)) return *v;
        LogMissing(name);
        return T{};
    }

    // Each machine that lacks the variable logs its own line.
    template <class V>
    void SetGlobal(void (IFsm::*set)(std::string_view, V), std::string_view name, V value) {
        (this->*set)(name, value);
        for (std::size_t i = 0; i < _children.size(); ++i)
            if (Derived* child = _children[i].Get()) (child->*set)(name, value);
    }
};

} // namespace Tamsel::Fsm
