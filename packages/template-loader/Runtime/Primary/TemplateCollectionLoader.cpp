/*
 * Keeps at most one copy of a template shown under a container object. A load forms a name from
 * prefix and suffix, returns the current instance if it bears that name, and otherwise unloads it,
 * looks the template up and places a copy. The container and the instance may be destroyed by
 * others, so both references are read again and checked for null before use. The asynchronous load
 * leaves lookup and placing to a frame handler, which first checks through a shared handle that
 * the loader still exists.
 */
#include "packages/template-loader/Runtime/Primary/TemplateCollectionLoader.h"

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneInjection/SceneInjection.h"

#include <utility>

namespace Tamsel::TemplateCollection {

namespace {

// The template at the path, or nullptr with the reason logged.
const Platform::Engine::SceneObject* FindTemplate(Platform::Engine::World& world, const std::string& path) {
    // Checked before the lookup, so a refused path never reaches the template store. The message
    // also tells a refused path from one that merely has no template.
    if (!Platform::Engine::Resources::IsSafePath(path)) {
        Platform::Engine::Log::Error("#TemplateLoader# refused the template path \"" + path +
                                     "\": folders and prefixes name resources, not files");
        return nullptr;
    }
    const Platform::Engine::SceneObject* original = Platform::Engine::Templates::Of(world).Load(path);
    if (!original) Platform::Engine::Log::Error("#TemplateLoader# no template at \"" + path + "\"");
    return original;
}

} // namespace

// Hands on the factory's container as the injector. Loaders keep it as a plain pointer, so the
// container must outlive them.
std::unique_ptr<TemplateCollectionLoader> TemplateCollectionLoader::Factory::Create(
    std::string folderPath, std::string prefix, Platform::Engine::SceneObject& containerInScene) {
    return std::make_unique<TemplateCollectionLoader>(std::move(folderPath), std::move(prefix), containerInScene,
                                                      container);
}

// The self handle points back at this object, and weak copies of it expire once the loader is
// destroyed. The name is generated in the body because it reads prefix_, which the initializer
// list has set by then.
TemplateCollectionLoader::TemplateCollectionLoader(std::string folderPath, std::string prefix,
                                                   Platform::Engine::SceneObject& containerInScene,
                                                   Platform::DI::DiContainer* injector)
    : folderPath_(std::move(folderPath)), prefix_(std::move(prefix)), containerInScene(&containerInScene),
      injector(injector), self(std::make_shared<TemplateCollectionLoader*>(this)) {
    // Every name holds an empty prefix: such a loader would take the container's first child for its own.
    if (prefix_.empty()) return;
    // Only a name this loader makes: a room placed inside ("ReceptionBooth_01" in "Reception") is no level of it,
    // and taking it would destroy it at the first load.
    const std::string named = GenerateTemplateName("");
    // The prefix "Room" gives "Room_" here, so "Room_02" is adopted and "RoomBooth_01" is not. A
    // destroyed child can stay in the list until the world steps, hence the check for it.
    for (const auto& child : containerInScene.children())
        if (!child->isDestroyed() && child->name().starts_with(named)) {
            instance = child.get();
            break;
        }
}

// Does not call Unload: an owner who wants the shown instance gone calls Dispose first.
TemplateCollectionLoader::~TemplateCollectionLoader() = default;

// "Room" and "Room_" with suffix "03" both give "Room_03". An empty suffix gives the bare start
// that the constructor looks for.
std::string TemplateCollectionLoader::GenerateTemplateName(const std::string& suffix) const {
    if (!prefix_.empty() && prefix_.back() == '_') return prefix_ + suffix;
    return prefix_ + "_" + suffix;
}

// "Zones/" and "Zones" lead to the same path, and an empty folder adds no leading slash.
std::string TemplateCollectionLoader::GenerateFullTemplatePath(const std::string& suffix) const {
    std::string path = folderPath_;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + GenerateTemplateName(suffix);
}

// The reference is cleared at once, so the loader shows nothing even while the destroyed object is
// still listed under its parent.
void TemplateCollectionLoader::Unload() {
    if (Platform::Engine::SceneObject* shown = instance.Get()) shown->world().Destroy(*shown);
    instance = {};
}

Platform::Engine::SceneObject* TemplateCollectionLoader::Load(const std::string& suffix) {
    Platform::Engine::SceneObject* shown = instance.Get();
    if (shown && shown->name() == GenerateTemplateName(suffix)) return shown;
    // Unloading comes before the lookup, which is why a missing template leaves nothing shown
    // instead of the previous instance.
    Unload();
    Platform::Engine::SceneObject* container = containerInScene.Get();
    if (!container) return nullptr;
    const std::string path = GenerateFullTemplatePath(suffix);
    return Place(FindTemplate(container->world(), path));
}

Platform::Async::Task<Platform::Engine::SceneObject*> TemplateCollectionLoader::LoadAsync(std::string suffix) {
    Platform::Engine::SceneObject* shown = instance.Get();
    // A suffix already shown gives a completed task and waits for no frame.
    if (shown && shown->name() == GenerateTemplateName(suffix))
        return Platform::Async::Task<Platform::Engine::SceneObject*>::FromResult(shown);
    Unload();
    Platform::Engine::SceneObject* container = containerInScene.Get();
    if (!container) return Platform::Async::Task<Platform::Engine::SceneObject*>::FromResult(nullptr);

    Platform::Async::TaskCompletionSource<Platform::Engine::SceneObject*> completion;
    Platform::Engine::World& world = container->world();
    // The handler needs its own id to remove itself, but the id exists only once AddFrameHandler
    // has returned. The shared integer carries it into the lambda.
    auto handler = std::make_shared<int>(0);
    std::weak_ptr<TemplateCollectionLoader*> loader = self;
    // Frame handlers added now first run in the next frame's updates.
    *handler = world.AddFrameHandler(
        [&world, handler, completion, loader, path = GenerateFullTemplatePath(suffix)]() mutable {
            // Removed first, so the handler runs once whichever branch follows.
            world.RemoveFrameHandler(*handler);
            // The lock tells whether the loader still exists; it does not keep the loader alive.
            // The task is completed in either case, so nobody waits on it forever.
            std::shared_ptr<TemplateCollectionLoader*> alive = loader.lock();
            if (!alive) {
                completion.SetResult(nullptr);
                return;
            }
            TemplateCollectionLoader& self = **alive;
            // Another load may have shown something meanwhile: this one replaces it.
            self.Unload();
            // A missing template passes through Place as nullptr and becomes the task's result.
            completion.SetResult(self.Place(FindTemplate(world, path)));
        },
        Platform::Engine::FramePhase::Update);
    return completion.GetTask();
}

Platform::Engine::SceneObject* TemplateCollectionLoader::Place(const Platform::Engine::SceneObject* original) {
    Platform::Engine::SceneObject* container = containerInScene.Get();
    if (!original || !container) return nullptr;
    // The copy is made directly under the container. With a null injector it is a plain copy.
    Platform::Engine::SceneObject& copy =
        Platform::DI::SceneInjection::InstantiatePrefab(injector, *original, container);
    // Overrides whatever position and rotation the template was saved with; the quaternion lists w
    // first, so this one is no rotation.
    copy.transform().localPosition = glm::vec3(0.0f);
    copy.transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The exact name matters: Load compares it to decide whether the instance can stay, and a
    // later loader adopts by it.
    copy.SetName(original->name());
    instance = &copy;
    return &copy;
}

} // namespace Tamsel::TemplateCollection
