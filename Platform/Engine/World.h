#pragma once

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Platform::Engine {

// What changed of an object's place in the tree, as hierarchy handlers hear it (see AddHierarchyHandler).
enum class HierarchyChange {
    Active, // the object was made active or inactive
    Tree,   // the object was made or copied under a parent, moved or reordered, or given a component; or a child
            // of it is going
};

// Where a frame handler runs within a frame (see Step). Input comes first: the UI's input modules deliver the
// pointer's events there, before anything else of the frame moves.
enum class FramePhase { Input, Update, AfterUpdate, LateUpdate, EndOfFrame };

// The engine: scenes and their objects, the frame clock and the frame loop. A test makes its own world and
// steps it; the game runner makes one and runs it.
class World {
public:
    enum class ClockMode {
        Simulated, // every frame lasts exactly one frame step; as fast as it can go
        RealTime,  // frames are paced to the target frame rate and measured on the wall clock
    };

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }

    // Scenes. The world starts with one loaded, active scene named "Main" and the scene of objects kept
    // across scene changes.
    Scene& CreateScene(std::string name);
    Scene* GetSceneByName(std::string_view name) const;
    Scene& activeScene() const { return *active; }
    void SetActiveScene(Scene& scene);
    // Destroys the scene's objects and forgets it. The active scene falls back to the first one left.
    void UnloadScene(Scene& scene);
    std::vector<Scene*> scenes() const;
    Scene& dontDestroyOnLoadScene() const { return *persistent; }
    void DontDestroyOnLoad(SceneObject& object);

    // Objects. A new object without a parent is a root of the active scene.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A new root of the given scene (a scene being loaded, or the scene of objects kept across changes).
    SceneObject& CreateObject(std::string name, Scene& scene);
    // A copy of `original` and its descendants, with the components that can be cloned.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // The same, with `prepare` run on the copy once it is in place but before any of its hooks (Awake,
    // OnEnable): the copy is injected there, so that it wakes with its collaborators set.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent,
                             const std::function<void(SceneObject&)>& prepare);
    // Destruction at the end of the frame, the way game code does it.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Destruction now. Refused (logged) while a hook of the object or of one below it runs: that hook
    // would return into a freed object.
    void DestroyImmediate(SceneObject& object);

    // An active object by name, or by path from a root ("Root/Child").
    SceneObject* Find(std::string_view nameOrPath) const;
    std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : scenes())
            for (SceneObject* root : scene->GetRootGameObjects())
                if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* scene : scenes())
            for (SceneObject* root : scene->GetRootGameObjects())
                for (T* c : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
        return found;
    }

    // The frame loop. A real-time frame lasts at least `realTimePace` seconds of wall time, the frame step when 0,
    // and as long as the wall clock measured: a runner that waits for a reply from outside sets a short pace, so
    // that the reply is taken up as soon as it comes rather than a frame step later.
    void SetClockMode(ClockMode mode, double realTimePace = 0.0);
    ClockMode clockMode() const { return clockMode_; }
    // Seconds per frame at the target frame rate (60 frames per second when none is set).
    double frameStep() const;
    // One frame: the clock advances; Input handlers; Update handlers; Start and Update of live components; AfterUpdate
    // handlers; LateUpdate of components; LateUpdate handlers; the destructions asked for; EndOfFrame handlers.
    void Step();
    void Run(int frames);
    // Steps until the condition holds or maxFrames have run; returns whether it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    // Handlers are called in the order they were added within their phase; removal is safe at any time.
    int AddFrameHandler(std::function<void()> handler, FramePhase phase = FramePhase::Update);
    void RemoveFrameHandler(int id);

    // Hierarchy handlers hear, at once, the object whose place in the tree changed: an object made under a
    // parent or copied there (the new object), made active or inactive, moved to another parent or to another
    // place among its siblings (the object, and its old parent when it had one), given a component, or the
    // parent of an object destroyed (before it goes). The UI lays itself out again from these. Removal is safe
    // at any time.
    int AddHierarchyHandler(std::function<void(SceneObject&, HierarchyChange)> handler);
    void RemoveHierarchyHandler(int id);

    // A service of a layer above that lives exactly as long as this world (the routine scheduler): one object
    // per type, made from the world on first use; when the world ends they go before its objects, the latest
    // made first.
    template <class T>
    T& Extension() {
        for (auto& [type, object] : extensions)
            if (type == std::type_index(typeid(T))) return *static_cast<T*>(object.get());
        auto object = std::make_shared<T>(*this);
        T& ref = *object;
        extensions.emplace_back(std::type_index(typeid(T)), std::move(object));
        return ref;
    }
    // The extension of that type when it has been made, without making it.
    template <class T>
    T* FindExtension() const {
        for (const auto& [type, object] : extensions)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(object.get());
        return nullptr;
    }

private:
    friend class Component;
    friend class SceneObject;

    struct Handler {
        int id;
        FramePhase phase;
        std::function<void()> call;
        bool removed = false;
    };
    // The frame passes: the Start and Update pass, and the LateUpdate pass. Each holds the live components
    // that still have something to do there, in the order they joined the world; a component leaves when it is
    // no longer live or has nothing more to do (it has started and its class has no such hook), and rejoins in
    // its place when it is live again, so that a frame costs what the live hooks cost. A leaving component's
    // entry is cleared; the passes close up at the end of the frame.
    struct PassEntry {
        std::uint64_t order;
        Component* component;
    };
    struct Pass {
        std::vector<PassEntry> entries;
        // The entry being visited while the pass runs; entries joining before it move it on.
        std::size_t cursor = 0;
        bool gaps = false;
        void Join(std::uint64_t order, Component* component);
        void Leave(std::uint64_t order);
        void CloseGaps();
        std::vector<PassEntry>::iterator Find(std::uint64_t order);
    };

    void RegisterComponent(Component& component);
    void JoinPasses(Component& component);
    void LeavePasses(Component& component);
    void LeaveUpdatePass(Component& component);
    void RunUpdatePass(std::uint64_t joinedBefore);
    void RunLatePass(std::uint64_t joinedBefore);
    void RunHandlers(FramePhase phase);
    void HierarchyChanged(SceneObject& object, HierarchyChange change = HierarchyChange::Tree);
    void FlushDestroyQueue();
    void DestroyExtensions();
    void DestroyNow(SceneObject& object);
    std::unique_ptr<SceneObject> CloneTree(const SceneObject& original, Scene& scene);

    Time time_;
    ClockMode clockMode_ = ClockMode::Simulated;
    double realTimePace_ = 0.0;
    std::chrono::steady_clock::time_point lastFrame;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    Pass updatePass;
    Pass latePass;
    std::uint64_t nextJoinOrder = 1;
    std::vector<Ref<SceneObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    std::vector<std::unique_ptr<Handler>> handlers;
    bool handlersRemoved = false;
    int nextHandlerId = 1;
    struct HierarchyHandler {
        int id;
        std::function<void(SceneObject&, HierarchyChange)> call;
        bool removed = false;
    };
    std::vector<HierarchyHandler> hierarchyHandlers;
    int hierarchyNotifying = 0;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> extensions;
};

} // namespace Platform::Engine
