/*
 * Owns the scenes and their object trees and moves them forward one frame at a time. Step advances
 * the clock, then alternates handler phases with two component passes, and carries out the queued
 * destructions once both passes are over. Components reach the passes through RegisterComponent
 * and JoinPasses, and the join order given at registration fixes their place there. Hooks and
 * handlers may change the world while it iterates, so removals mark or clear entries first and
 * erase them later. Tree changes are announced through HierarchyChanged as they happen.
 */
#include "Platform/Engine/World.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <thread>

namespace Platform::Engine {

World::World() {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, "Main")));
    // The raw pointer outlives growth of scenes_, because the vector moves only the unique_ptrs
    // and not the scenes they own.
    active = scenes_.back().get();
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, "DontDestroyOnLoad")));
    persistent = scenes_.back().get();
    lastFrame = std::chrono::steady_clock::now();
}

World::~World() {
    // Extensions go first, while every object still exists (a routine's frame may refer to them); any that the
    // objects' hooks make again go last.
    DestroyExtensions();
    // Hooks run while every object still exists, then the objects go.
    for (auto& scene : scenes_)
        for (auto& root : scene->roots) root->RunDestroyTree();
    scenes_.clear();
    DestroyExtensions();
}

void World::DestroyExtensions() {
    while (!extensions.empty()) {
        // The entry is taken out of the list before its object dies at the end of the loop body. A
        // destructor that looks up or makes an extension therefore meets a consistent list, and
        // one made there is destroyed by a later turn of the loop.
        std::shared_ptr<void> last = std::move(extensions.back().second);
        extensions.pop_back();
    }
}

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name))));
    return *scenes_.back();
}

Scene* World::GetSceneByName(std::string_view name) const {
    for (const auto& scene : scenes_)
        if (scene->name_ == name && scene.get() != persistent) return scene.get();
    return nullptr;
}

void World::SetActiveScene(Scene& scene) {
    if (&scene != persistent) active = &scene;
}

// The scene must belong to this world, since the search result is used without a check. Destroy
// hooks run while the scene is still listed and its objects still exist.
void World::UnloadScene(Scene& scene) {
    if (&scene == persistent) return;
    for (auto& root : scene.roots) root->RunDestroyTree();
    scene.loaded = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    // Ownership moves to a local, so the scene and its objects are freed only on return, after
    // `active` has been pointed elsewhere.
    std::unique_ptr<Scene> doomed = std::move(*it);
    scenes_.erase(it);
    if (active == &scene) {
        active = nullptr;
        for (auto& s : scenes_)
            if (s.get() != persistent) {
                active = s.get();
                break;
            }
        if (!active) {
            // Only the persistent scene is left, and it may not become active. A fresh scene keeps
            // `active` non-null, which activeScene and CreateObject rely on when they dereference
            // it.
            scenes_.insert(scenes_.begin(), std::unique_ptr<Scene>(new Scene(*this, "Main")));
            active = scenes_.front().get();
        }
    }
}

std::vector<Scene*> World::scenes() const {
    std::vector<Scene*> result;
    for (const auto& scene : scenes_) result.push_back(scene.get());
    return result;
}

void World::DontDestroyOnLoad(SceneObject& object) {
    // Only roots move; a child goes with its root, as on the platform.
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene() == persistent) return;
    std::unique_ptr<SceneObject> owned = root->Detach();
    if (!owned) return;
    // The whole subtree is told its new scene before the persistent scene takes over ownership of
    // the root.
    root->SetSceneTree(persistent);
    persistent->roots.push_back(std::move(owned));
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    // A child takes its parent's scene, even when another scene is active.
    Scene& scene = parent ? *parent->scene() : *active;
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, scene, std::move(name)));
    SceneObject& ref = *object;
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(object));
        HierarchyChanged(ref);
    } else {
        scene.roots.push_back(std::move(object));
    }
    return ref;
}

SceneObject& World::CreateObject(std::string name, Scene& scene) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, scene, std::move(name)));
    SceneObject& ref = *object;
    scene.roots.push_back(std::move(object));
    return ref;
}

// Builds a detached copy: the caller attaches it to a parent or a scene's roots and registers its
// components. Destroyed components and children are skipped, and a component whose Clone gives
// null costs a warning but does not stop the copy.
std::unique_ptr<SceneObject> World::CloneTree(const SceneObject& original, Scene& scene) {
    auto copy = std::unique_ptr<SceneObject>(new SceneObject(*this, scene, original.name_));
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.CopyPose(original.transform_);
    for (const auto& component : original.components_) {
        if (component->isDestroyed()) continue;
        std::unique_ptr<Component> clone = component->Clone();
        if (!clone) {
            Log::Warning("Instantiate: " + component->ToString() + " cannot be cloned and is left out");
            continue;
        }
        clone->owner = copy.get();
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : original.children_) {
        if (child->isDestroyed()) continue;
        auto childCopy = CloneTree(*child, scene);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
    return Instantiate(original, parent, nullptr);
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent,
                                const std::function<void(SceneObject&)>& prepare) {
    Scene& scene = parent ? *parent->scene() : *active;
    std::unique_ptr<SceneObject> copy = CloneTree(original, scene);
    SceneObject& ref = *copy;
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(copy));
    } else {
        scene.roots.push_back(std::move(copy));
    }
    if (prepare) prepare(ref);
    // Components join the frame loop and get their hooks only once the whole copy is in place.
    std::function<void(SceneObject&)> registerTree = [&](SceneObject& o) {
        // Registration goes parent before children, so components of the copied root get lower
        // join orders and come earlier in both frame passes than those of its descendants.
        for (auto& c : o.components_) RegisterComponent(*c);
        for (auto& child : o.children_) registerTree(*child);
    };
    registerTree(ref);
    if (parent) HierarchyChanged(ref);
    ref.RefreshLivenessTree();
    return ref;
}

// Asking twice has no further effect, as the flag is set on the first request. The queue holds a
// Ref rather than a pointer, and FlushDestroyQueue skips one whose target is already gone.
void World::Destroy(SceneObject& object) {
    if (object.destroyed || object.destroyQueued) return;
    object.destroyQueued = true;
    destroyQueue.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroyed || component.destroyQueued) return;
    component.destroyQueued = true;
    componentDestroyQueue.emplace_back(&component);
}

void World::DestroyImmediate(SceneObject& object) {
    if (object.destroyed) return;
    // The hook that asks would return into a freed object.
    if (object.HookRunningInTree()) {
        Log::Error("#Engine# " + object.name() +
                   " cannot be destroyed at once from inside a hook of its own or of an object below it; use Destroy");
        return;
    }
    DestroyNow(object);
}

void World::DestroyNow(SceneObject& object) {
    // The parent is told first, while the object is still attached and its hooks have not run. A
    // parent that is itself destroyed is not announced.
    if (SceneObject* parent = object.parent(); parent && !parent->destroyed) HierarchyChanged(*parent);
    object.RunDestroyTree();
    std::unique_ptr<SceneObject> owned = object.Detach();
    // `owned` frees the subtree here.
}

void World::FlushDestroyQueue() {
    // Destroying can queue more destructions from OnDestroy hooks; run until the queues are empty.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        // The queue is moved into a local because OnDestroy hooks may append to the member during
        // the loop. Those additions are picked up by the next turn of the outer loop, still within
        // this flush. The clear is needed since a moved-from vector has no guaranteed contents.
        auto components = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            SceneObject& owner = c->gameObject();
            c->RunDestroy();
            // The owner holds the component by unique_ptr, so this erase frees it; `c` must not be
            // used afterwards.
            std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get()) DestroyNow(*o);
    }
}

SceneObject* World::Find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    // For "Root/Child/Leaf" this gives "Root", and FindChild later receives "Child/Leaf". Without
    // a slash the position is npos and `first` is the whole name.
    std::string_view first = nameOrPath.substr(0, slash);
    for (Scene* scene : scenes())
        for (SceneObject* root : scene->GetRootGameObjects()) {
            if (slash != std::string_view::npos) {
                if (root->name() != first || !root->activeInHierarchy()) continue;
                SceneObject* found = root->FindChild(nameOrPath.substr(slash + 1));
                if (found && found->activeInHierarchy()) return found;
                // Another root may have the same name, so a failed path moves on to the next root
                // instead of ending the search.
                continue;
            }
            // Depth first through active objects.
            std::function<SceneObject*(SceneObject*)> search = [&](SceneObject* o) -> SceneObject* {
                if (!o->activeInHierarchy()) return nullptr;
                if (o->name() == nameOrPath) return o;
                for (const auto& child : o->children())
                    if (SceneObject* f = search(child.get())) return f;
                return nullptr;
            };
            if (SceneObject* found = search(root)) return found;
        }
    return nullptr;
}

std::vector<SceneObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    std::function<void(SceneObject*)> collect = [&](SceneObject* o) {
        // An inactive object ends the descent here, since nothing below it can be active in the
        // hierarchy. Matches come out parent before children, scene by scene.
        if (!o->activeInHierarchy()) return;
        if (o->tag() == tag) found.push_back(o);
        for (const auto& child : o->children()) collect(child.get());
    };
    for (Scene* scene : scenes())
        for (SceneObject* root : scene->GetRootGameObjects()) collect(root);
    return found;
}

void World::SetClockMode(ClockMode mode, double realTimePace) {
    clockMode_ = mode;
    realTimePace_ = realTimePace;
    // Restarting the measurement keeps the time spent before the switch out of the first real-time
    // frame.
    lastFrame = std::chrono::steady_clock::now();
}

double World::frameStep() const {
    int rate = Application::targetFrameRate();
    return 1.0 / (rate > 0 ? rate : 60);
}

void World::Step() {
    double seconds = frameStep();
    if (clockMode_ == ClockMode::RealTime) {
        auto deadline = lastFrame + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(realTimePace_ > 0.0 ? realTimePace_ : seconds));
        // When the last frame overran, the deadline has passed and this returns at once. At 60
        // frames per second with no pace set, a frame that took 25 ms misses its 16.7 ms deadline,
        // and the clock then advances by about 0.025 s.
        std::this_thread::sleep_until(deadline);
        auto now = std::chrono::steady_clock::now();
        seconds = std::chrono::duration<double>(now - lastFrame).count();
        lastFrame = now;
    }
    time_.Advance(seconds);

    RunHandlers(FramePhase::Input);
    RunHandlers(FramePhase::Update);
    // Components that join during this frame wait for the next one.
    const std::uint64_t joinedBefore = nextJoinOrder;
    RunUpdatePass(joinedBefore);
    RunHandlers(FramePhase::AfterUpdate);
    RunLatePass(joinedBefore);
    RunHandlers(FramePhase::LateUpdate);
    FlushDestroyQueue();
    // Erasing entries shifts the ones behind them, so it waits until both passes are done and no
    // cursor is in use. Coming after the flush, it also sweeps up entries cleared during
    // destruction.
    updatePass.CloseGaps();
    latePass.CloseGaps();
    RunHandlers(FramePhase::EndOfFrame);
}

// Entries are read by index each time: a hook may make a component join (moving the entries) or leave
// (clearing its entry).
void World::RunUpdatePass(std::uint64_t joinedBefore) {
    auto& entries = updatePass.entries;
    // The loop counter is the pass's own cursor, so that Join can push it along when it inserts an
    // entry at or before the visited one. Entries are sorted by join order, so the loop can stop
    // at the first newcomer.
    std::size_t& i = updatePass.cursor;
    for (i = 0; i < entries.size() && entries[i].order < joinedBefore; ++i) {
        Component* c = entries[i].component;
        if (!c) continue;
        c->RunStartIfDue();
        // Start may have made the component leave, which clears its entry, or even destroyed it.
        // The pointer is compared with the entry before it is used again, here and after Update.
        if (entries[i].component != c) continue;
        // Paused before its Start: it was kept for the Start only.
        if (c->updates) c->RunUpdate();
        if (entries[i].component == c && c->started && !c->updates) LeaveUpdatePass(*c);
    }
}

void World::RunLatePass(std::uint64_t joinedBefore) {
    auto& entries = latePass.entries;
    std::size_t& i = latePass.cursor;
    for (i = 0; i < entries.size() && entries[i].order < joinedBefore; ++i) {
        Component* c = entries[i].component;
        // A component made live after the update pass has not had its Start yet. It stays in this
        // pass and gets its first LateUpdate in a later frame, after Start.
        if (!c || !c->started) continue;
        c->RunLateUpdate();
        if (entries[i].component == c && !c->lateUpdates) {
            c->inLatePass = false;
            latePass.Leave(c->joinOrder);
        }
    }
}

void World::Run(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

// The condition is tested before each frame and once after the last, so maxFrames of 3 allows
// three steps and four tests, and 0 tests once without stepping.
bool World::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

int World::AddFrameHandler(std::function<void()> handler, FramePhase phase) {
    int id = nextHandlerId++;
    // Each handler has its own allocation, so the one being called stays put when it adds others
    // and the vector grows.
    handlers.push_back(std::make_unique<Handler>(Handler{id, phase, std::move(handler)}));
    return id;
}

void World::RemoveFrameHandler(int id) {
    for (auto& h : handlers)
        if (h->id == id) {
            // Only marked here, because the handler may be the one now running; erasing it would
            // destroy the function under its own call. RunHandlers erases it after its loop.
            h->removed = true;
            handlersRemoved = true;
        }
}

void World::RunHandlers(FramePhase phase) {
    // The count is fixed up front, so a handler added during this phase is first called the next
    // time the phase runs.
    const std::size_t count = handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Handler* h = handlers[i].get();
        if (h->phase == phase && !h->removed) h->call();
    }
    if (!handlersRemoved) return;
    handlersRemoved = false;
    std::erase_if(handlers, [](const auto& h) { return h->removed; });
}

int World::AddHierarchyHandler(std::function<void(SceneObject&, HierarchyChange)> handler) {
    const int id = nextHandlerId++;
    hierarchyHandlers.push_back({id, std::move(handler)});
    return id;
}

void World::RemoveHierarchyHandler(int id) {
    for (HierarchyHandler& h : hierarchyHandlers)
        if (h.id == id) h.removed = true;
    if (hierarchyNotifying == 0) std::erase_if(hierarchyHandlers, [](const HierarchyHandler& h) { return h.removed; });
}

void World::HierarchyChanged(SceneObject& object, HierarchyChange change) {
    // By index over the handlers there were: a handler may add or remove handlers (removed ones are only
    // marked while a notice is under way).
    ++hierarchyNotifying;
    const std::size_t count = hierarchyHandlers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (hierarchyHandlers[i].removed) continue;
        // A copy: a handler added now may move the list under the call.
        const std::function<void(SceneObject&, HierarchyChange)> call = hierarchyHandlers[i].call;
        call(object, change);
    }
    // Notices can nest: a handler that creates an object under a parent starts another one, taking
    // the count from 1 to 2 and back. Only the outermost notice erases, so no outer loop loses the
    // indexes it is walking.
    if (--hierarchyNotifying == 0)
        std::erase_if(hierarchyHandlers, [](const HierarchyHandler& h) { return h.removed; });
}

void World::RegisterComponent(Component& component) {
    // Orders start at 1 and are never reused, which leaves 0 to mean unregistered and keeps each
    // pass entry's key unique.
    component.joinOrder = nextJoinOrder++;
    if (component.live) JoinPasses(component);
}

void World::JoinPasses(Component& component) {
    if (component.joinOrder == 0) return; // not in the world yet: it joins when registered
    // A component that has not started needs this pass for its Start even if it has no Update. The
    // flag prevents a second entry.
    if (!component.inUpdatePass && (!component.started || component.updates)) {
        component.inUpdatePass = true;
        updatePass.Join(component.joinOrder, &component);
    }
    if (!component.inLatePass && component.lateUpdates) {
        component.inLatePass = true;
        latePass.Join(component.joinOrder, &component);
    }
}

void World::LeavePasses(Component& component) {
    LeaveUpdatePass(component);
    if (component.inLatePass) {
        component.inLatePass = false;
        latePass.Leave(component.joinOrder);
    }
}

void World::LeaveUpdatePass(Component& component) {
    if (!component.inUpdatePass) return;
    component.inUpdatePass = false;
    updatePass.Leave(component.joinOrder);
}

// The binary search needs entries sorted by order. Cleared entries keep their order, so they
// remain valid search points.
std::vector<World::PassEntry>::iterator World::Pass::Find(std::uint64_t order) {
    return std::lower_bound(entries.begin(), entries.end(), order,
                            [](const PassEntry& e, std::uint64_t o) { return e.order < o; });
}

void World::Pass::Join(std::uint64_t order, Component* component) {
    // Mostly a new component, joining last.
    if (entries.empty() || entries.back().order < order) {
        entries.push_back({order, component});
        return;
    }
    auto it = Find(order);
    if (it != entries.end() && it->order == order) {
        it->component = component; // it left during this frame: back in its cleared entry
        return;
    }
    const auto index = static_cast<std::size_t>(it - entries.begin());
    entries.insert(it, {order, component});
    // Keeps the cursor on the entry being visited. With orders 3 and 8 and the cursor at 1 on 8,
    // joining 5 inserts at index 1 and moves the cursor to 2; without that, 8 would be visited
    // twice. Outside a run the shift does no harm, as each pass starts again from 0.
    if (index <= cursor) ++cursor;
}

void World::Pass::Leave(std::uint64_t order) {
    auto it = Find(order);
    if (it == entries.end() || it->order != order) return;
    // The entry is cleared rather than erased, so indexes hold for a running pass and the
    // component can return to the same place before the gaps are closed.
    it->component = nullptr;
    gaps = true;
}

void World::Pass::CloseGaps() {
    if (!gaps) return;
    gaps = false;
    std::erase_if(entries, [](const PassEntry& e) { return e.component == nullptr; });
}

} // namespace Platform::Engine
