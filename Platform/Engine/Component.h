#pragma once

#include "Platform/Common/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Platform::Engine {

class Collider;
class SceneObject;
class Transform;
class World;

// A behaviour attached to a scene object. The world calls the hooks: Awake once when the object is first
// active, OnEnable/OnDisable as the component becomes live or not, Start before its first Update, Update and
// LateUpdate each frame while live, OnDestroy once when it goes.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& gameObject() const { return *owner; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed; }

    // "name (Type)".
    std::string ToString() const override;

    template <class T>
    T* GetComponent() const;

    // Expires when the component is destroyed; weak references hold it to tell a dead component.
    std::weak_ptr<const void> aliveHandle() const { return alive; }

    // A copy for Instantiate; components that cannot be copied return nullptr and are left out of clones.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    Component() = default;
    // A copy carries the authored fields only; it belongs to no object until it is added to one.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Another collider began or stopped touching a collider of this object, one of them a trigger (see
    // PhysicsScene); told to every component of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // A component whose Update has nothing to do for a while (its owner drives it) leaves the world's per-frame
    // Update calls until it resumes them; Start still comes first. Either may be called at any time, from
    // inside Update too.
    void PauseUpdates();
    void ResumeUpdates();

private:
    friend class SceneObject;
    friend class World;
    friend class PhysicsScene;

    // Each frame while live (override them as any other hook). These bodies are reached only by a class that
    // has no hook of its own, and tell the world to stop calling it; they are private so that no override can
    // call them and pass for a class without the hook.
    virtual void Update() { updates = false; }
    virtual void LateUpdate() { lateUpdates = false; }

    // Brings the hooks in line with whether the component should be live now.
    void RefreshLiveness();
    void SetLive(bool value);
    void RunStartIfDue();
    void RunDestroy();
    void RunUpdate();
    void RunLateUpdate();
    // Calls one hook with the owner marked as inside its own hooks.
    template <class Hook>
    void InHook(Hook hook);

    SceneObject* owner = nullptr;
    bool enabled_ = true;
    bool awoken = false;
    bool live = false;
    bool started = false;
    bool destroyed = false;
    bool destroyQueued = false;
    // Whether the class may have an Update or LateUpdate of its own (until the base hook is reached).
    bool updates = true;
    bool lateUpdates = true;
    // The order it joined the world in (0 until it has), and whether the world's frame passes hold it.
    std::uint64_t joinOrder = 0;
    bool inUpdatePass = false;
    bool inLatePass = false;
    std::shared_ptr<const char> alive = std::make_shared<const char>('\0');
};

// Gives a component class the Clone that Instantiate uses, through its copy constructor.
template <class Derived, class Base = Component>
class ClonableComponent : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Platform::Engine
