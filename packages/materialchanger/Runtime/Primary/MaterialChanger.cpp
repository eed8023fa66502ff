/*
 * Holds two lists of equal length, where entry i of one is a renderer and entry i of the other the
 * material it had at construction. Changes test the excluded words against the current material,
 * while a reset writes the recorded ones back without asking for words.
 */
#include "packages/materialchanger/Runtime/Primary/MaterialChanger.h"

namespace Tamsel::Materials {

MaterialChanger::MaterialChanger(const std::vector<Platform::Engine::Renderer*>& list)
    : renderers(list.begin(), list.end()), originalMaterials(list.size()) {
    // A null renderer still takes a slot, so the indexes of both lists keep matching.
    for (std::size_t i = 0; i < list.size(); ++i) SaveOriginalMaterial(i, list[i] ? list[i]->sharedMaterial : nullptr);
}

void MaterialChanger::ChangeMaterial(const MaterialPtr& material, const std::vector<std::string>& words) {
    for (const auto& ref : renderers) {
        Platform::Engine::Renderer* renderer = ref.Get();
        // A renderer destroyed since construction comes back null from its reference and is passed
        // over.
        if (!renderer || ShouldBeExcluded(renderer->sharedMaterial.get(), words)) continue;
        SetMaterial(renderer, material);
    }
}

void MaterialChanger::ResetMaterial() {
    for (std::size_t i = 0; i < renderers.size(); ++i) SetMaterial(renderers[i].Get(), GetOriginalMaterial(i));
}

void MaterialChanger::SaveOriginalMaterial(std::size_t index, const MaterialPtr& material) {
    if (index < originalMaterials.size()) originalMaterials[index] = material;
}

MaterialChanger::MaterialPtr MaterialChanger::GetOriginalMaterial(std::size_t index) const {
    return index < originalMaterials.size() ? originalMaterials[index] : nullptr;
}

void MaterialChanger::SetMaterial(Platform::Engine::Renderer* renderer, const MaterialPtr& material) {
    if (renderer) renderer->sharedMaterial = material;
}

bool MaterialChanger::ShouldBeExcluded(const Platform::Engine::Material* material,
                                       const std::vector<std::string>& words) {
    // A renderer without a material is not excluded, so a change gives it one.
    if (!material || words.empty()) return false;
    // A word matches anywhere in the name and by exact case: "shadow" is found in "Floor_shadow"
    // but not in "Shadow".
    for (const std::string& word : words)
        if (material->name().find(word) != std::string::npos) return true;
    return false;
}

} // namespace Tamsel::Materials
