#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Common/IDisposable.h"
#include "Platform/Engine/SceneObject.h"

#include <map>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Fsm {

class AsyncLoadedFsm;

// Makes the sub-machines of a loaded machine by name from templates under one resource folder
// (folderPath/prefix + name), places them under a container object and keeps them by name. It adopts the
// sub-machines already under the container (named prefix + name) when it is made.
class SubFSMLoader : public Platform::IDisposable {
public:
    // Makes loaders through the container, which it hands to them so that their copies receive injection.
    class Factory {
    public:
        explicit Factory(Platform::DI::DiContainer& container) : container(&container) {}
        std::unique_ptr<SubFSMLoader> Create(std::string folderPath, std::string prefix,
                                             Platform::Engine::SceneObject& containerInScene);

    private:
        Platform::DI::DiContainer* container;
    };

    SubFSMLoader(std::string folderPath, std::string prefix, Platform::Engine::SceneObject& containerInScene,
                 Platform::DI::DiContainer* diContainer);
    ~SubFSMLoader() override;
    SubFSMLoader(const SubFSMLoader&) = delete;
    SubFSMLoader& operator=(const SubFSMLoader&) = delete;

    // The instance of that name: the one made or adopted before, else a new one from its template,
    // initialised (and so disabled). nullptr, with the full template path logged, when there is no template.
    AsyncLoadedFsm* Load(const std::string& name);
    // The same with the template read on a later frame; an instance known at the call is given at once.
    Platform::Async::Task<AsyncLoadedFsm*> LoadAsync(const std::string& name);
    bool Exists(const std::string& suffix) const;
    std::string GenerateFullTemplatePath(const std::string& suffix) const;
    // A copy of the template under the container, named exactly like the template.
    static Platform::Engine::SceneObject& Instantiate(const Platform::Engine::SceneObject& original,
                                                      Platform::Engine::SceneObject& container,
                                                      Platform::DI::DiContainer* diContainer);

    std::map<std::string, Platform::Engine::Ref<AsyncLoadedFsm>>& InstancesInScene() { return instances; }
    // Does nothing: the instances belong to the scene.
    void Dispose() override {}

    const std::string folderPath;
    const std::string prefix;

private:
    AsyncLoadedFsm* Find(const std::string& name);
    AsyncLoadedFsm* Place(const Platform::Engine::SceneObject& original, const std::string& name,
                          const std::string& path);

    Platform::Engine::Ref<Platform::Engine::SceneObject> containerInScene;
    Platform::DI::DiContainer* diContainer;
    std::map<std::string, Platform::Engine::Ref<AsyncLoadedFsm>> instances;
    // Loads still under way when the loader goes find it gone through this.
    std::shared_ptr<SubFSMLoader*> self;
};

} // namespace Tamsel::Fsm
