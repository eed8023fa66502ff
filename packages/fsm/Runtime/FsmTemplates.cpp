/*
 * Turns the graph at a path into an inactive object to copy from, and remembers that object by
 * path. Load looks in the cache before reading, LoadAsync once its graph has arrived, and both
 * leave the building to Make, which stores an object only when every step succeeded. The class
 * table is one static shared by all worlds, while the cache and the holder belong to one instance.
 * Cached references can go empty, so a lookup tests the reference as well as the key.
 */
#include "packages/fsm/Runtime/FsmTemplates.h"

#include "packages/fsm/Runtime/AsyncLoadedFsm.h"
#include "packages/fsm/Runtime/Fsm.h"

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/MachineComponent.h"

#include <utility>

namespace Tamsel::Fsm {

namespace {

const std::string defaultClass = "AsyncLoadedFsm";

std::map<std::string, FsmTemplates::ClassMaker, std::less<>>& Classes() {
    static std::map<std::string, FsmTemplates::ClassMaker, std::less<>> classes = [] {
        std::map<std::string, FsmTemplates::ClassMaker, std::less<>> builtIn;
        // The tag carries nothing but a type, from which each maker gets the component class it
        // adds.
        auto add = [&builtIn](std::string name, auto tag) {
            using T = typename decltype(tag)::type;
            builtIn.emplace(std::move(name),
                            [](Platform::Engine::SceneObject& object, const Platform::Fsm::Graph& graph,
                               std::string& problem) { return object.AddComponent<T>().ReadSettings(graph, problem); });
        };
        add("Fsm", std::type_identity<Fsm>{});
        add(defaultClass, std::type_identity<AsyncLoadedFsm>{});
        return builtIn;
    }();
    return classes;
}

std::string LastPart(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

// The lasting owner of this shared pointer is the object itself, so the weak copies held by
// pending loads expire with it.
FsmTemplates::FsmTemplates(Platform::Engine::World& world)
    : world(&world), self(std::make_shared<FsmTemplates*>(this)) {}

FsmTemplates::~FsmTemplates() = default;

FsmTemplates& FsmTemplates::Of(Platform::Engine::World& world) { return world.Extension<FsmTemplates>(); }

void FsmTemplates::RegisterMachineClass(std::string name, ClassMaker maker) {
    // A name already present is replaced, the built-in ones included, since Classes() fills those
    // in before it returns the table.
    Classes().insert_or_assign(std::move(name), std::move(maker));
}

// True means there is something to load, not that Load will succeed: Make can still turn down the
// graph's class or its settings.
bool FsmTemplates::Exists(std::string_view path) const {
    auto found = templates.find(path);
    return (found != templates.end() && found->second.Get()) || Platform::Fsm::GraphLoader::Exists(path);
}

Platform::Engine::SceneObject* FsmTemplates::Load(std::string_view path) {
    auto found = templates.find(path);
    if (found != templates.end() && found->second.Get()) return found->second.Get();
    return Make(path, Platform::Fsm::GraphLoader::Load(path));
}

Platform::Async::Task<Platform::Engine::SceneObject*> FsmTemplates::LoadAsync(std::string path) {
    Platform::Async::TaskCompletionSource<Platform::Engine::SceneObject*> completion;
    std::weak_ptr<FsmTemplates*> library = self;
    Platform::Fsm::GraphLoader::LoadAsync(*world, path)
        .ContinueWith(
            [library, completion, path](const Platform::Async::Task<Platform::Fsm::GraphLoader::Result>& load) mutable {
                std::shared_ptr<FsmTemplates*> alive = library.lock();
                if (!alive || !load.IsSucceeded()) {
                    completion.SetResult(nullptr);
                    return;
                }
                FsmTemplates& templates = **alive;
                // The cache is searched after the read because another load of the same path may
                // have filled it meanwhile; making a second template would displace the first.
                auto found = templates.templates.find(path);
                if (found != templates.templates.end() && found->second.Get())
                    completion.SetResult(found->second.Get());
                else
                    completion.SetResult(templates.Make(path, load.Result()));
            });
    return completion.GetTask();
}

Platform::Engine::SceneObject* FsmTemplates::Make(std::string_view path,
                                                  const Platform::Fsm::GraphLoader::Result& load) {
    if (!load.graph) {
        if (load.status == Platform::Fsm::GraphLoader::Status::Refused)
            Platform::Engine::Log::Error("#Fsm# " + load.error);
        return nullptr;
    }
    const Platform::Fsm::Graph& graph = *load.graph;
    std::string className = defaultClass;
    if (const Platform::Fsm::Value* named = graph.FindSetting("class")) {
        // Only an absent setting falls back to the default class. A value of another type or an
        // unknown name fails, and does so before any object exists that would need removing.
        const std::string* text = std::get_if<std::string>(named);
        if (!text) {
            Platform::Engine::Log::Error("#Fsm# " + graph.source() + ": machine.class: expected a class name");
            return nullptr;
        }
        className = *text;
    }
    auto maker = Classes().find(className);
    if (maker == Classes().end()) {
        Platform::Engine::Log::Error("#Fsm# " + graph.source() + ": machine.class: unknown machine class \"" +
                                     className + "\"");
        return nullptr;
    }

    // Made on first need, and again if the earlier holder has been destroyed.
    if (!holder.Get()) {
        Platform::Engine::SceneObject& made = world->CreateObject("FsmTemplates");
        made.SetActive(false);
        world->DontDestroyOnLoad(made);
        holder = &made;
    }
    Platform::Engine::SceneObject& object = world->CreateObject(LastPart(path), holder.Get());
    object.SetActive(false);
    object.AddComponent<Platform::Fsm::MachineComponent>(load.graph);
    std::string problem;
    // A template whose settings are refused is removed at once and never cached, so the next load
    // of the path starts afresh.
    if (!maker->second(object, graph, problem)) {
        Platform::Engine::Log::Error("#Fsm# " + problem);
        world->DestroyImmediate(object);
        return nullptr;
    }
    // Assigning matters here: a plain insert would keep an entry whose object is gone, and the
    // path would be built again on every load.
    templates.insert_or_assign(std::string(path), &object);
    return &object;
}

} // namespace Tamsel::Fsm
