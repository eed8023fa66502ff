#pragma once

#include "Platform/Common/Object.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {

class Scene;
class World;

// An object of a scene: a name, a tag, a layer, an active flag, a transform, components and children.
// Parents own their children and scenes own their roots; everything else refers to objects, and holds a
// weak reference (Ref) where an object may be destroyed under it.
class SceneObject final : public Object {
public:
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    World& world() const { return *world_; }
    Scene* scene() const { return scene_; }

    const std::string& name() const { return name_; }
    void SetName(std::string value) { name_ = std::move(value); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag_ == value; }
    int layer() const { return layer_; }
    void SetLayer(int value) { layer_ = value; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool isDestroyed() const { return destroyed; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    // nullptr makes the object a root of its scene; a parent in another scene moves it there.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    // A descendant by "child/grandchild" path, inactive ones included; nullptr when absent.
    SceneObject* FindChild(std::string_view path) const;
    int GetSiblingIndex() const;
    // A negative or too large index puts the object last.
    void SetSiblingIndex(int index);
    // Whether `other` is this object or one of its ancestors.
    bool IsChildOf(const SceneObject& other) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->isDestroyed())
                if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (!c->isDestroyed())
                if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }

    // This object first, then its descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }

    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    // Expires when the object is destroyed.
    std::weak_ptr<const void> aliveHandle() const { return alive; }

    // "name (SceneObject)".
    std::string ToString() const override;

private:
    friend class World;
    friend class Scene;
    friend class Component;

    SceneObject(World& world, Scene& scene, std::string name);

    // Whether a hook of a component of this object or of an object below it is running now.
    bool HookRunningInTree() const;

    void AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* c : GetComponents<T>()) found.push_back(c);
        for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
    }
    // Hooks after the object's active state in the hierarchy may have changed.
    void RefreshLivenessTree();
    // OnDisable/OnDestroy for this subtree, children first; marks everything destroyed.
    void RunDestroyTree();
    void SetSceneTree(Scene* scene);
    std::unique_ptr<SceneObject> Detach();

    World* world_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed = false;
    bool destroyQueued = false;
    // Hooks of this object's components running now (nested hooks count each).
    int hooksRunning = 0;
    Transform transform_{*this};
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const char> alive = std::make_shared<const char>('\0');
};

template <class T>
T* Component::GetComponent() const {
    return owner ? owner->GetComponent<T>() : nullptr;
}

// A weak reference to a scene object or component: Get() is nullptr once it has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : ptr(target), handle(target ? target->aliveHandle() : std::weak_ptr<const void>()) {}

    T* Get() const { return handle.expired() ? nullptr : ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* ptr = nullptr;
    std::weak_ptr<const void> handle;
};

} // namespace Platform::Engine
