#pragma once

#include "Platform/SceneManagement/AsyncOperation.h"
#include "Platform/SceneManagement/LoadSceneMode.h"

#include <deque>
#include <functional>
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

namespace Platform::SceneManagement {

// The engine's scene loading: scenes are made from scene data files (Data/Scenes/<name>.json, read through the
// component registry), loaded at once or over a few frames, alone or beside the loaded ones, and unloaded over
// a frame. A loaded scene's components are injected through the container chosen for the scene before any of
// their hooks run. A file that is refused (see SceneDataReader) loads nothing and changes nothing: the error
// is logged ("#Scenes# ...").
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
    // Where scene data comes from (the data folder's Scenes/ unless set).
    void SetSource(Source source);
    // The project's container, through which scenes are injected (no injection while there is none).
    void SetProjectContainer(DI::DiContainer* container);
    // Frames an asynchronous load takes, its progress rising evenly to 1 on the last (3 unless set, at least 1).
    void SetAsyncLoadFrames(int frames);

    // Loads a scene now. False when its data is missing or refused; nothing changes then.
    bool LoadScene(std::string_view name, LoadSceneMode mode);
    // Starts loading a scene; loads and unloads run one after another in the order asked. A refused scene
    // gives an operation that is done and failed at once.
    std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    // Starts unloading a loaded scene; nullptr when no scene of that name is loaded.
    std::shared_ptr<const AsyncOperation> UnloadSceneAsync(std::string_view name);

    // The objects of a scene data file made into the scene of objects kept across scene changes (the
    // project's own objects), injected like a scene's. `prepare` runs once they exist and before they are
    // injected: bindings of the objects themselves go there. Empty when the data is refused.
    std::vector<Engine::SceneObject*> InstantiatePersistent(
        std::string_view name, const std::function<void(const std::vector<Engine::SceneObject*>&)>& prepare = {});

    bool IsLoaded(std::string_view name) const;
    Engine::Scene& GetActiveScene() const;

    // The container through which a scene's components are injected. The one place that chooses it: every
    // scene is injected through the project container for now.
    DI::DiContainer* ContainerFor(const Engine::Scene& scene) const;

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

    std::unique_ptr<SceneData::PreparedScene> Prepare(std::string_view name) const;
    bool Activate(SceneData::PreparedScene& prepared, const std::string& name, LoadSceneMode mode);
    bool Inject(SceneData::PreparedScene& prepared, Engine::Scene& scene, const std::vector<Engine::SceneObject*>& roots);
    void OnFrame();

    Engine::World* world_;
    const SceneData::ComponentRegistry* registry;
    Source source;
    DI::DiContainer* projectContainer = nullptr;
    int asyncLoadFrames = 3;
    std::deque<Pending> pending;
    int frameHandler = 0;
    int unusedAssetUnloads = 0;
    int garbageCollections = 0;
};

} // namespace Platform::SceneManagement
