/*
 * Keeps the tree of scene objects: a parent owns its children, a scene owns its roots, and an
 * object owns its components. A move takes the owning pointer out of one list, puts it into
 * another and tells the world through HierarchyChanged. Where activity may have changed,
 * RefreshLivenessTree walks the subtree so that components can react. Destruction has two stages:
 * RunDestroyTree runs the hooks and marks the objects, and the memory goes with the owning
 * pointer.
 */
#include "Platform/Engine/SceneObject.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/World.h"

#include <algorithm>

namespace Platform::Engine {

SceneObject::SceneObject(World& world, Scene& scene, std::string name)
    : world_(&world), scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children go first, then the components, so that no hook sees a half-destroyed parent.
    children_.clear();
    components_.clear();
}

// An object is active only if it and all its ancestors are switched on; destroyed is checked on
// this object alone.
bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return !destroyed;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value || destroyed) return;
    activeSelf_ = value;
    world_->HierarchyChanged(*this, HierarchyChange::Active);
    RefreshLivenessTree();
}

void SceneObject::RefreshLivenessTree() {
    // Index loops: a hook may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLiveness();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshLivenessTree();
}

// Children finish before their parent, and the flag is set after the hooks, so during them this
// object does not yet count as destroyed.
void SceneObject::RunDestroyTree() {
    if (destroyed) return;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyTree();
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
    destroyed = true;
    alive.reset();
}

bool SceneObject::HookRunningInTree() const {
    if (hooksRunning > 0) return true;
    for (const auto& child : children_)
        if (child->HookRunningInTree()) return true;
    return false;
}

void SceneObject::SetSceneTree(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneTree(scene);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || destroyed) return;
    // A parent inside this object's own subtree would make a cycle.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("#Engine# " + name_ + " cannot be placed under " + newParent->name() +
                   ", which is itself or below it; it stays where it is");
        return;
    }

    // Read before the move, while the old parent still applies, to be restored below.
    const glm::vec3 worldPosition = transform_.position();
    const glm::quat worldRotation = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy();

    SceneObject* oldParent = parent_;
    std::unique_ptr<SceneObject> self = Detach();
    // Null when the list does not hold this object; nothing has been changed yet.
    if (!self) return;
    if (oldParent) world_->HierarchyChanged(*oldParent);
    parent_ = newParent;
    if (newParent) {
        if (newParent->scene_ != scene_) SetSceneTree(newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots.push_back(std::move(self));
    }

    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
        // Local scale is world scale over parent scale: 3 under a parent of 2 becomes 1.5. An axis
        // the parent scales to 0 gets 0 instead of a division by zero.
        auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        transform_.localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                 div(worldScale.z, parentScale.z)};
    }
    world_->HierarchyChanged(*this);
    // This happens when an active object is placed under an inactive parent: its components must
    // be refreshed even though activeSelf_ did not change.
    if (wasActive != activeInHierarchy()) RefreshLivenessTree();
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are passed over, so "a//b" and "/a/b" find the same as "a/b".
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        // The first undestroyed match in sibling order is taken, with no return to a later child
        // of the same name if the rest of the path fails.
        for (const auto& child : current->children_)
            if (!child->destroyed && child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    // An empty path ends where it began and counts as not found.
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

int SceneObject::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots;
    int current = GetSiblingIndex();
    if (current < 0) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The index applies after removal: in A, B, C, moving A to 2 gives B, C, A. A negative or too
    // large index means the end.
    if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
    siblings.insert(siblings.begin() + index, std::move(self));
    if (index != current) world_->HierarchyChanged(*this);
}

bool SceneObject::IsChildOf(const SceneObject& other) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    AttachComponent(std::move(component));
    return ref;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner = this;
    components_.push_back(std::move(component));
    world_->HierarchyChanged(*this);
    world_->RegisterComponent(ref);
    // Comes last because it may run hooks, which then find the component owned, listed and
    // registered.
    ref.RefreshLiveness();
}

std::string SceneObject::ToString() const { return name_ + " (SceneObject)"; }

} // namespace Platform::Engine
