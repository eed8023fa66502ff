#pragma once

#include "Platform/Engine/Material.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Materials {

// Swaps the shared materials of a fixed set of renderers and puts the originals back. A renderer whose
// current material's name holds one of the excluded words keeps it, through every change.
class MaterialChanger {
public:
    using MaterialPtr = std::shared_ptr<Platform::Engine::Material>;

    // Records each renderer's shared material as its original.
    explicit MaterialChanger(const std::vector<Platform::Engine::Renderer*>& renderers);

    void ChangeMaterial(const MaterialPtr& material, const std::vector<std::string>& materialsExcludedWords);
    void ResetMaterial();

    // Only inside the renderer list.
    void SaveOriginalMaterial(std::size_t index, const MaterialPtr& material);
    MaterialPtr GetOriginalMaterial(std::size_t index) const;
    static void SetMaterial(Platform::Engine::Renderer* renderer, const MaterialPtr& material);
    static bool ShouldBeExcluded(const Platform::Engine::Material* material, const std::vector<std::string>& words);

    std::size_t rendererCount() const { return renderers.size(); }

private:
    std::vector<Platform::Engine::Ref<Platform::Engine::Renderer>> renderers;
    std::vector<MaterialPtr> originalMaterials;
};

} // namespace Tamsel::Materials
