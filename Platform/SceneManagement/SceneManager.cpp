/*
 * Turns scene data into live scenes and takes them down again. Prepare reads the data without
 * touching the world; Activate then builds the objects, gives the scene its container, injects,
 * removes the old scenes if asked, and wakes the new one. LoadScene does both in one call, while
 * LoadSceneAsync prepares at once and leaves activation to OnFrame, which serves the pending queue
 * from the front. The contexts list ties each scene to its container, and loading, injection and
 * unloading all rely on it.
 */
#include "Platform/SceneManagement/SceneManager.h"

#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/Contexts/SceneContainer.h"
#include "Platform/Contexts/SceneContext.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"

#include <algorithm>

namespace Platform::SceneManagement {

// The name "Menu" is read from "Scenes/Menu.json" and appears in messages as
// "Data/Scenes/Menu.json". The path is checked with the name already in it, before anything is
// read.
std::optional<SceneManager::SceneText> SceneManager::FromDataFolder(std::string_view name) {
    const std::string path = "Scenes/" + std::string(name) + ".json";
    if (!Engine::Resources::IsSafePath(path)) return std::nullopt;
    std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    return SceneManager::SceneText{std::move(*text), "Data/" + path};
}

SceneManager::SceneManager(Engine::World& world)
    : world_(&world), registry(&SceneData::ComponentRegistry::Global()), source(FromDataFolder),
      installers(&Contexts::InstallerRegistry::Global()) {
    // The handler captures this, so its id is kept for the destructor to remove it.
    frameHandler = world.AddFrameHandler([this] { OnFrame(); }, Engine::FramePhase::Update);
}

SceneManager::~SceneManager() {
    world_->RemoveFrameHandler(frameHandler);
    // The world ends: scenes with contexts go now, so that their objects go before their services.
    while (!contexts.empty()) {
        Engine::Scene* scene = contexts.back().scene;
        // A scene the world no longer has must not reach Unload, so only its entry is dropped.
        // Either branch removes an entry, which is what ends the loop.
        const std::vector<Engine::Scene*> loaded = world_->scenes();
        if (std::find(loaded.begin(), loaded.end(), scene) != loaded.end())
            Unload(*scene);
        else
            contexts.pop_back();
    }
}

SceneManager& SceneManager::Of(Engine::World& world) { return world.Extension<SceneManager>(); }

void SceneManager::SetRegistry(const SceneData::ComponentRegistry& value) { registry = &value; }
// An empty function brings back the data folder, so that Prepare can call source without a check.
void SceneManager::SetSource(Source value) { source = value ? std::move(value) : Source(FromDataFolder); }
void SceneManager::SetProjectContainer(DI::DiContainer* container) { projectContainer_ = container; }

// Activate looks the parent up while loading, so a change here leaves scenes already loaded as
// they are.
void SceneManager::SetParentContainer(const std::string& sceneName, DI::DiContainer* parent) {
    if (parent)
        parents[sceneName] = parent;
    else
        parents.erase(sceneName);
}
void SceneManager::SetInstallerRegistry(const Contexts::InstallerRegistry& value) { installers = &value; }
// Zero or a negative count becomes 1: the load then activates on the first frame that serves it.
void SceneManager::SetAsyncLoadFrames(int frames) { asyncLoadFrames = std::max(1, frames); }

// A scene's own context is looked for first. Null means there is nothing to inject through, which
// Inject counts as success.
DI::DiContainer* SceneManager::ContainerFor(const Engine::Scene& scene) const {
    for (const Context& context : contexts)
        if (context.scene == &scene) return &context.container->container();
    if (&scene == &world_->dontDestroyOnLoadScene()) return projectContainer_;
    return nullptr;
}

void SceneManager::InitializeSceneContexts() {
    // Goes by index and reads the size again on each pass, so the loop still holds if initialising
    // a context loads a scene and the list grows.
    for (std::size_t i = 0; i < contexts.size(); ++i) {
        Contexts::SceneContainer& context = *contexts[i].container;
        if (context.isInitialized()) continue;
        // A failure is logged for its own scene, and the loop goes on to the others.
        try {
            context.TryInitialize();
        } catch (const DI::ResolveError& e) {
            Engine::Log::Error("#Scenes# The context of the scene '" + contexts[i].scene->name() +
                               "' cannot be initialised: " + e.what());
        }
    }
}

// Null means the data is missing or was refused. Either way the error is logged here, so callers
// only pass the failure on.
std::unique_ptr<SceneData::PreparedScene> SceneManager::Prepare(std::string_view name) const {
    std::optional<SceneText> data = source(name);
    if (!data) {
        Engine::Log::Error("#Scenes# There is no scene data for the scene '" + std::string(name) + "'");
        return nullptr;
    }
    SceneData::SceneDataReader::Result read = SceneData::SceneDataReader::Read(data->text, data->file, *registry);
    if (!read.scene) Engine::Log::Error("#Scenes# " + read.error);
    return std::move(read.scene);
}

// On false some components may already be injected, so the caller has to remove the objects:
// Activate unloads the scene, InstantiatePersistent destroys the roots.
bool SceneManager::Inject(SceneData::PreparedScene& prepared, Engine::Scene& scene,
                          const std::vector<Engine::SceneObject*>& roots) {
    DI::DiContainer* container = ContainerFor(scene);
    if (!container) return true;
    try {
        // The whole scene together: every component is injected before any OnInjected runs.
        container->Batch([&] {
            for (Engine::SceneObject* root : roots) DI::SceneInjection::InjectGameObject(*container, *root);
        });
    } catch (const DI::ResolveError& e) {
        Engine::Log::Error("#Scenes# " + prepared.file() + ": the scene cannot be injected: " + e.what());
        return false;
    }
    return true;
}

void SceneManager::Unload(Engine::Scene& scene) {
    auto it = std::find_if(contexts.begin(), contexts.end(), [&](const Context& c) { return c.scene == &scene; });
    std::unique_ptr<Contexts::SceneContainer> context;
    if (it != contexts.end()) {
        // Moved into a local before the entry is erased: the container leaves the list at once but
        // lives until this method returns, after the scene's objects are gone.
        context = std::move(it->container);
        contexts.erase(it);
        context->Dispose();
    }
    world_->UnloadScene(scene);
}

void SceneManager::UnloadAllScenes() {
    // Emptied first, so that no load asked for earlier brings a scene back on a later frame.
    pending.clear();
    for (Engine::Scene* scene : world_->scenes())
        if (scene != &world_->dontDestroyOnLoadScene()) Unload(*scene);
}

bool SceneManager::Activate(SceneData::PreparedScene& prepared, const std::string& name, LoadSceneMode mode) {
    Engine::World& world = *world_;
    Engine::Scene& scene = world.CreateScene(name);
    std::vector<Engine::SceneObject*> roots = prepared.Build(world, scene);
    if (projectContainer_) {
        // An entry for this scene name takes the place of the project container as parent. Without
        // a project container the whole block is skipped, entries included.
        auto parent = parents.find(name);
        DI::DiContainer& parentContainer = parent != parents.end() ? *parent->second : *projectContainer_;
        std::string error;
        std::unique_ptr<Contexts::SceneContainer> context =
            Contexts::SceneContainer::Create(world, parentContainer, roots, *installers, error);
        if (!context) {
            Engine::Log::Error("#Scenes# " + prepared.file() + ": " + error);
            // The scene has no entry in contexts yet, so the world can unload it directly.
            world.UnloadScene(scene);
            return false;
        }
        // Has to come before Inject, which finds the container through ContainerFor and so through
        // this list. Otherwise the scene would pass as one without a container and wake
        // uninjected.
        contexts.push_back(Context{&scene, std::move(context)});
    }
    if (!Inject(prepared, scene, roots)) {
        // Nothing has woken yet: the half-made scene goes without a hook.
        Unload(scene);
        return false;
    }
    // The old scenes go only after the last step that can refuse the new one, so a failed load
    // leaves them in place. They go before Wake, so the new objects wake without them. An additive
    // load leaves the active scene unchanged.
    if (mode == LoadSceneMode::Single) {
        for (Engine::Scene* other : world.scenes())
            if (other != &scene && other != &world.dontDestroyOnLoadScene()) Unload(*other);
        world.SetActiveScene(scene);
    }
    prepared.Wake();
    InitializeSceneContexts();
    return true;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    std::unique_ptr<SceneData::PreparedScene> prepared = Prepare(name);
    return prepared && Activate(*prepared, std::string(name), mode);
}

// The data is read during this call and only activation is put off. Refused data never enters the
// queue.
std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    std::unique_ptr<SceneData::PreparedScene> prepared = Prepare(name);
    if (!prepared) {
        operation->progress_ = 1.0f;
        operation->done = true;
        operation->failed_ = true;
        return operation;
    }
    pending.push_back(Pending{operation, std::string(name), mode, std::move(prepared), 0});
    return operation;
}

// The name is checked now and again when its turn comes, since a load queued earlier may have
// replaced the scene by then. The null scene marks the entry as an unload, for which OnFrame
// ignores the mode.
std::shared_ptr<const AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (!IsLoaded(name)) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    pending.push_back(Pending{operation, std::string(name), LoadSceneMode::Single, nullptr, 0});
    return operation;
}

void SceneManager::OnFrame() {
    InitializeSceneContexts();
    if (pending.empty()) return;
    Pending& head = pending.front();
    AsyncOperation& operation = *head.operation;
    if (head.scene) {
        // Frames count only at the head of the queue. With 3 frames, progress goes 1/3, 2/3, then
        // 1 on activation; two loads queued together on an empty queue finish on the third and
        // sixth frames.
        ++head.frames;
        if (head.frames < asyncLoadFrames) {
            operation.progress_ = static_cast<float>(head.frames) / static_cast<float>(asyncLoadFrames);
            return;
        }
        // Taken off the queue first: waking components may ask for more loads.
        Pending done = std::move(head);
        pending.pop_front();
        // The local entry keeps the operation and the prepared scene alive while Activate runs.
        // The done flag is set last, once the outcome is known.
        done.operation->failed_ = !Activate(*done.scene, done.name, done.mode);
        done.operation->progress_ = 1.0f;
        done.operation->done = true;
        return;
    }
    Pending done = std::move(head);
    pending.pop_front();
    // An unload takes effect on the first frame it reaches the head. If the scene has gone
    // meanwhile, the operation ends as done and failed.
    Engine::Scene* scene = world_->GetSceneByName(done.name);
    if (scene && scene->isLoaded())
        Unload(*scene);
    else
        done.operation->failed_ = true;
    done.operation->progress_ = 1.0f;
    done.operation->done = true;
}

std::vector<Engine::SceneObject*> SceneManager::InstantiatePersistent(
    std::string_view name, const std::function<void(const std::vector<Engine::SceneObject*>&)>& prepare) {
    std::unique_ptr<SceneData::PreparedScene> prepared = Prepare(name);
    if (!prepared) return {};
    Engine::Scene& persistent = world_->dontDestroyOnLoadScene();
    std::vector<Engine::SceneObject*> roots = prepared->Build(*world_, persistent);
    if (prepare) prepare(roots);
    bool made = true;
    if (projectContainer_) {
        Contexts::SceneContext* context = nullptr;
        std::string error;
        try {
            // InstallBindings runs only if the search succeeded and found a context. A file
            // without one is no error: its objects are still injected.
            made = Contexts::SceneContext::FindIn(roots, context, error) &&
                   (!context || context->InstallBindings(*projectContainer_, *installers, error));
        } catch (const DI::ResolveError& e) {
            made = false;
            error = e.what();
        }
        if (!made) Engine::Log::Error("#Scenes# " + prepared->file() + ": " + error);
    }
    if (!made || !Inject(*prepared, persistent, roots)) {
        // Only the roots made here are destroyed, because the persistent scene also holds objects
        // from elsewhere and has to stay.
        for (Engine::SceneObject* root : roots) world_->DestroyImmediate(*root);
        return {};
    }
    prepared->Wake();
    return roots;
}

// A scene the world finds by name but does not report as loaded counts as absent.
bool SceneManager::IsLoaded(std::string_view name) const {
    Engine::Scene* scene = world_->GetSceneByName(name);
    return scene && scene->isLoaded();
}

Engine::Scene& SceneManager::GetActiveScene() const { return world_->activeScene(); }

} // namespace Platform::SceneManagement
