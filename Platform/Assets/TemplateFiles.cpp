/*
 * Connects a world's templates to asset files: the source set here loads the file at a path,
 * instantiates it and returns the object, or null when either step fails.
 */
#include "Platform/Assets/TemplateFiles.h"

#include "Platform/Assets/BuiltinResources.h"
#include "Platform/Assets/ObjectTemplate.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/World.h"

namespace Platform::Assets {

void UseTemplateFiles(Engine::World& world, const SceneData::ComponentRegistry& registry) {
    // The lambda keeps only a reference, so the registry must outlive the last use of this source.
    Engine::Templates::Of(world).SetSource(
        [&registry](Engine::Templates& templates, std::string_view path) -> Engine::SceneObject* {
            std::shared_ptr<ObjectTemplate> file = BuiltinResources::Load<ObjectTemplate>(path);
            if (!file) return nullptr;
            // Made under the inactive holder, the template never wakes.
            Engine::SceneObject* made = file->Instantiate(templates.world(), &templates.holder(), registry);
            // Instantiate names its copy with a "(Clone)" ending; this puts the file's own name
            // back.
            if (made) made->SetName(file->name());
            return made;
        });
}

} // namespace Platform::Assets
