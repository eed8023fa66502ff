#pragma once

#include "Platform/SceneManagement/AsyncOperation.h"
#include "Platform/SceneManagement/LoadSceneMode.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Platform::Engine {
class Scene;
class SceneObject;
class World;
} // namespace Platform::Engine

namespace Platform::SceneData {
class ComponentRegistry;
class PreparedScene;
} // namespace Platform::SceneData

namespace Platform::Contexts {
class InstallerRegistry;
class SceneContainer;
} // namespace Platform::Contexts

namespace Platform::SceneManagement {

// The engine's scene loading: scenes are made from scene data files (Data/Scenes/<name>.json, read through the
// component registry), loaded at once or over a few frames, alone or beside the loaded ones, and unloaded over
// a frame. A file that is refused (see SceneDataReader) loads nothing and changes nothing: the error is logged
// ("#Scenes# ...").
//
// Contexts: while there is a project container, every scene gets a context of its own when it loads (a
// Contexts::SceneContainer under the project container, filled by the installers its SceneContext names):
// the scene's objects are made, its context is built, its components are injected through it (all before any
// OnInjected), the objects wake, and then the context is initialised (once the project container is) and
// ticked each frame. When the scene is unloaded its context is disposed, then its objects go, then the
// context's services are freed. A scene whose context cannot be built or whose components cannot be injected
// is not loaded. A replacing load builds the new scene before the old ones go. Scenes are unloaded through
// the scene manager (never World::UnloadScene directly), so that their contexts go with them.
//
// One per world: SceneManager::Of(world).
class SceneManager {
public:
    struct SceneText {
        std::string text;
        std::string file; // as messages name it
    };
    // Finds the data of a scene by name; nullopt when there is none.
    using Source = std::function<std::optional<SceneText>(std::string_view sceneName)>;

    explicit SceneManager(Engine::World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Of(Engine::World& world);
    Engine::World& world() const { return *world_; }

    // The registry that names component types (ComponentRegistry::Global() unless set).
    void SetRegistry(const SceneData::ComponentRegistry& registry);
    const SceneData::ComponentRegistry& componentRegistry() const { return *registry; }
    // Where scene data comes from (FromDataFolder unless set).
    void SetSource(Source source);
    // The scene of that name in the data folder's Scenes/; nullopt when there is none or the name is unsafe.
    static std::optional<SceneText> FromDataFolder(std::string_view name);
    // The project's container: the parent of the scenes' contexts, and the container of the objects kept
    // across scene changes (no contexts and no injection while there is none).
    void SetProjectContainer(DI::DiContainer* container);
    DI::DiContainer* projectContainer() const { return projectContainer_; }
    // A scene of that name loaded from now on has its context under `parent` instead of the project's
    // container (a scene staged over another one and served by its bindings); null restores the project's.
    // `parent` must outlive the scene.
    void SetParentContainer(const std::string& sceneName, DI::DiContainer* parent);
    // The registry that names installer types (InstallerRegistry::Global() unless set).
    void SetInstallerRegistry(const Contexts::InstallerRegistry& registry);
    // Frames an asynchronous load takes, its progress rising evenly to 1 on the last (3 unless set, at least 1).
    void SetAsyncLoadFrames(int frames);

    // Loads a scene now. False when its data is missing or refused; nothing changes then.
    bool LoadScene(std::string_view name, LoadSceneMode mode);
    // Starts loading a scene; loads and unloads run one after another in the order asked. A refused scene
    // gives an operation that is done and failed at once.
    std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    // Starts unloading a loaded scene; nullptr when no scene of that name is loaded.
    std::shared_ptr<const AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Unloads every loaded scene now, with its context (the end of the program); pending loads are dropped.
    void UnloadAllScenes();

    // The objects of a scene data file made into the scene of objects kept across scene changes (the
    // project's own objects), injected through the project container. `prepare` runs once they exist: bindings
    // of the objects themselves go there; then the installers of the file's SceneContext install into the
    // project container, and the objects are injected and wake. Made before the project container is built.
    // Empty when the data is refused or the objects cannot be injected.
    std::vector<Engine::SceneObject*> InstantiatePersistent(
        std::string_view name, const std::function<void(const std::vector<Engine::SceneObject*>&)>& prepare = {});

    bool IsLoaded(std::string_view name) const;
    Engine::Scene& GetActiveScene() const;

    // The container through which a scene's components are injected: the scene's own context, or the project
    // container for the scene of objects kept across scene changes (and for a scene loaded while there was no
    // project container: none). The one place that chooses it.
    DI::DiContainer* ContainerFor(const Engine::Scene& scene) const;
    // Initialises the contexts of loaded scenes that wait for the project container's initialisation (done
    // each frame too; the project context calls it right after its own).
    void InitializeSceneContexts();

    // Freeing assets that nothing refers to, and collecting garbage: nothing to free here, so only counted.
    void UnloadUnusedAssets() { ++unusedAssetUnloads; }
    void CollectGarbage() { ++garbageCollections; }
    int unusedAssetUnloadCount() const { return unusedAssetUnloads; }
    int garbageCollectionCount() const { return garbageCollections; }

private:
    struct Pending {
        std::shared_ptr<AsyncOperation> operation;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::unique_ptr<SceneData::PreparedScene> scene; // null for an unload
        int frames = 0;
    };

    struct Context {
        Engine::Scene* scene;
        std::unique_ptr<Contexts::SceneContainer> container;
    };

    std::unique_ptr<SceneData::PreparedScene> Prepare(std::string_view name) const;
    bool Activate(SceneData::PreparedScene& prepared, const std::string& name, LoadSceneMode mode);
    bool Inject(SceneData::PreparedScene& prepared, Engine::Scene& scene,
                const std::vector<Engine::SceneObject*>& roots);
    // The scene's context disposed, its objects destroyed, then the context freed.
    void Unload(Engine::Scene& scene);
    void OnFrame();

    Engine::World* world_;
    const SceneData::ComponentRegistry* registry;
    Source source;
    const Contexts::InstallerRegistry* installers;
    DI::DiContainer* projectContainer_ = nullptr;
    std::map<std::string, DI::DiContainer*, std::less<>> parents;
    std::vector<Context> contexts;
    int asyncLoadFrames = 3;
    std::deque<Pending> pending;
    int frameHandler = 0;
    int unusedAssetUnloads = 0;
    int garbageCollections = 0;
};

} // namespace Platform::SceneManagement
