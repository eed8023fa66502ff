/*
 * Resolves a short name to one live machine under a container object. Load and LoadAsync ask Find
 * first, then fetch a template from the FsmTemplates of the container's world, and Place copies
 * it, initialises the machine and records it. The map starts with machines found in the scene and
 * holds references, not ownership, so an entry can outlast its machine until Find drops it. The
 * container may vanish as well, and is therefore looked up anew for each load and each placement.
 */
#include "packages/fsm/Runtime/SubFSMLoader.h"

#include "packages/fsm/Runtime/AsyncLoadedFsm.h"
#include "packages/fsm/Runtime/FsmTemplates.h"
#include "packages/fsm/Runtime/SceneObjectUtils.h"

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Log.h"

#include <utility>

namespace Tamsel::Fsm {

namespace {

// The name with every occurrence of the prefix taken out.
std::string WithoutPrefix(std::string name, const std::string& prefix) {
    // An empty prefix matches at every position and erases nothing, so the loop below would never
    // end.
    if (prefix.empty()) return name;
    // The search goes on from the cut, not from the start: with prefix "ab", "aabb" becomes "ab"
    // and stays so.
    for (std::size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at))
        name.erase(at, prefix.size());
    return name;
}

void LogMissing(const std::string& path) {
    Platform::Engine::Log::Error("#Fsm# no sub-machine template at \"" + path + "\"");
}

} // namespace

std::unique_ptr<SubFSMLoader> SubFSMLoader::Factory::Create(std::string folderPath, std::string prefix,
                                                            Platform::Engine::SceneObject& containerInScene) {
    return std::make_unique<SubFSMLoader>(std::move(folderPath), std::move(prefix), containerInScene, container);
}

SubFSMLoader::SubFSMLoader(std::string folderPath, std::string prefix, Platform::Engine::SceneObject& containerInScene,
                           Platform::DI::DiContainer* diContainer)
    : folderPath(std::move(folderPath)), prefix(std::move(prefix)), containerInScene(&containerInScene),
      diContainer(diContainer), self(std::make_shared<SubFSMLoader*>(this)) {
    // The parameter named prefix has been moved from by now, so the body must read the member
    // through this.
    for (const auto& child : containerInScene.children()) {
        // The prefix may stand anywhere in the name. With "Shop_", a child "Shop_Buy" is kept as
        // "Buy"; with an empty prefix every child passes and its whole name is the key.
        if (child->name().find(this->prefix) == std::string::npos) continue;
        // An object without a loaded machine is not adopted: its name would otherwise never load.
        AsyncLoadedFsm* machine = child->GetComponent<AsyncLoadedFsm>();
        if (!machine) continue;
        // An adopted machine is recorded as it stands; Initialize is called here only for copies
        // made by Place.
        instances.emplace(WithoutPrefix(child->name(), this->prefix), machine); // the first with a key wins
    }
}

SubFSMLoader::~SubFSMLoader() = default;

std::string SubFSMLoader::GenerateFullTemplatePath(const std::string& suffix) const {
    // Folder "ui", prefix "Shop_" and suffix "Buy" give "ui/Shop_Buy", as does "ui/". An empty
    // folder gives a leading slash.
    std::string path = folderPath;
    if (path.empty() || path.back() != '/') path += "/";
    return path + prefix + suffix;
}

bool SubFSMLoader::Exists(const std::string& suffix) const {
    const Platform::Engine::SceneObject* container = containerInScene.Get();
    // Asks about the template only: a machine already in the map does not count, and without a
    // container the answer is false.
    return container && FsmTemplates::Of(container->world()).Exists(GenerateFullTemplatePath(suffix));
}

Platform::Engine::SceneObject& SubFSMLoader::Instantiate(const Platform::Engine::SceneObject& original,
                                                         Platform::Engine::SceneObject& container,
                                                         Platform::DI::DiContainer* diContainer) {
    Platform::Engine::SceneObject& copy = SceneObjectUtils::InstantiateWithInjection(original, container, diContainer);
    // The template's name is the last part of its path, prefix included, which is what the
    // constructor looks for when another loader adopts the children of this container.
    copy.SetName(original.name());
    return copy;
}

AsyncLoadedFsm* SubFSMLoader::Find(const std::string& name) {
    auto found = instances.find(name);
    if (found == instances.end()) return nullptr;
    // One destroyed by someone else is made again rather than handed out dead.
    if (AsyncLoadedFsm* machine = found->second.Get()) return machine;
    instances.erase(found);
    return nullptr;
}

AsyncLoadedFsm* SubFSMLoader::Load(const std::string& name) {
    if (AsyncLoadedFsm* known = Find(name)) return known;
    const std::string path = GenerateFullTemplatePath(name);
    Platform::Engine::SceneObject* container = containerInScene.Get();
    // A container that is gone ends in the same log line as a missing template.
    Platform::Engine::SceneObject* original = container ? FsmTemplates::Of(container->world()).Load(path) : nullptr;
    if (!original) {
        LogMissing(path);
        return nullptr;
    }
    return Place(*original, name, path);
}

Platform::Async::Task<AsyncLoadedFsm*> SubFSMLoader::LoadAsync(const std::string& name) {
    if (AsyncLoadedFsm* known = Find(name)) return Platform::Async::Task<AsyncLoadedFsm*>::FromResult(known);
    const std::string path = GenerateFullTemplatePath(name);
    Platform::Engine::SceneObject* container = containerInScene.Get();
    if (!container) {
        LogMissing(path);
        return Platform::Async::Task<AsyncLoadedFsm*>::FromResult(nullptr);
    }
    Platform::Async::TaskCompletionSource<AsyncLoadedFsm*> completion;
    // The read may outlast both the loader and the caller's string, so the continuation holds the
    // loader weakly and has its own copies of name and path.
    std::weak_ptr<SubFSMLoader*> loader = self;
    FsmTemplates::Of(container->world())
        .LoadAsync(path)
        .ContinueWith([loader, completion, name,
                       path](const Platform::Async::Task<Platform::Engine::SceneObject*>& load) mutable {
            std::shared_ptr<SubFSMLoader*> alive = loader.lock();
            if (!alive) {
                completion.SetResult(nullptr);
                return;
            }
            SubFSMLoader& self = **alive;
            Platform::Engine::SceneObject* original = load.IsSucceeded() ? load.Result() : nullptr;
            if (!original) {
                LogMissing(path);
                completion.SetResult(nullptr);
                return;
            }
            // Another load of the same name may have finished first: one instance per name.
            if (AsyncLoadedFsm* known = self.Find(name)) {
                completion.SetResult(known);
                return;
            }
            completion.SetResult(self.Place(*original, name, path));
        });
    return completion.GetTask();
}

AsyncLoadedFsm* SubFSMLoader::Place(const Platform::Engine::SceneObject& original, const std::string& name,
                                    const std::string& path) {
    Platform::Engine::SceneObject* container = containerInScene.Get();
    // The container can disappear while a template is being read; this case gives nullptr without
    // a log line.
    if (!container) return nullptr;
    Platform::Engine::SceneObject& copy = Instantiate(original, *container, diContainer);
    AsyncLoadedFsm* machine = copy.GetComponent<AsyncLoadedFsm>();
    // The graph chooses the machine class, so a valid template may lack this component. The copy
    // is destroyed so that no stray object stays under the container.
    if (!machine) {
        Platform::Engine::Log::Error("#Fsm# the template \"" + path + "\" carries no loaded machine");
        SceneObjectUtils::Destroy(copy);
        return nullptr;
    }
    machine->Initialize();
    // Recorded only after Initialize, and by assignment, so a dead entry under the same name is
    // replaced.
    instances[name] = machine;
    return machine;
}

} // namespace Tamsel::Fsm
