#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Common/IDisposable.h"
#include "Platform/Engine/SceneObject.h"

#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::TemplateCollection {

// Shows one template of a collection under a container object. The templates of a collection share a resource
// folder and a name prefix and differ by a suffix ("03", "Building", a look's number): Load(suffix) replaces
// the instance shown by a copy of the template at folder/prefix_suffix, or keeps it when it is already that
// one. Folder and prefix come from scene data: they name resources, and a path that could leave them finds
// nothing.
class TemplateCollectionLoader : public Platform::IDisposable {
public:
    // Makes loaders through the container, whose copies then receive injection.
    class Factory {
    public:
        explicit Factory(Platform::DI::DiContainer& container) : container(&container) {}
        virtual ~Factory() = default;
        virtual std::unique_ptr<TemplateCollectionLoader> Create(std::string folderPath, std::string prefix,
                                                                 Platform::Engine::SceneObject& containerInScene);

    private:
        Platform::DI::DiContainer* container;
    };

    // Adopts the first child of the container, in child order, whose name holds the prefix: an instance that
    // the author left in the scene (none for an empty prefix). Copies are plain when there is no injector.
    TemplateCollectionLoader(std::string folderPath, std::string prefix,
                             Platform::Engine::SceneObject& containerInScene,
                             Platform::DI::DiContainer* injector = nullptr);
    ~TemplateCollectionLoader() override;
    TemplateCollectionLoader(const TemplateCollectionLoader&) = delete;
    TemplateCollectionLoader& operator=(const TemplateCollectionLoader&) = delete;

    // The instance of that suffix: the one shown when it has the template's name, else a new copy at local
    // position zero with no rotation, named exactly like its template. nullptr, with the path logged and
    // nothing shown, when there is no such template.
    Platform::Engine::SceneObject* Load(const std::string& suffix);
    // The same with the template read on a later frame; the instance shown goes at once.
    Platform::Async::Task<Platform::Engine::SceneObject*> LoadAsync(std::string suffix);
    // Destroys the instance shown, if any.
    void Unload();
    void Dispose() override { Unload(); }

    // prefix, "_" unless the prefix ends with one, suffix.
    std::string GenerateTemplateName(const std::string& suffix) const;
    // folderPath, "/" when the folder is not empty and does not end with one, the template's name.
    std::string GenerateFullTemplatePath(const std::string& suffix) const;
    static bool IsEditorModeActive() { return false; }

    Platform::Engine::SceneObject* InstanceInScene() const { return instance.Get(); }
    const std::string& folderPath() const { return folderPath_; }
    const std::string& prefix() const { return prefix_; }

private:
    Platform::Engine::SceneObject* Place(const Platform::Engine::SceneObject* original);

    std::string folderPath_;
    std::string prefix_;
    Platform::Engine::Ref<Platform::Engine::SceneObject> containerInScene;
    Platform::DI::DiContainer* injector;
    Platform::Engine::Ref<Platform::Engine::SceneObject> instance;
    // A load under way when the loader goes finds it gone through this.
    std::shared_ptr<TemplateCollectionLoader*> self;
};

} // namespace Tamsel::TemplateCollection
