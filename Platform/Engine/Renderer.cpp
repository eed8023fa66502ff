#include "Platform/Engine/Renderer.h"

namespace Platform::Engine {

Renderer::Renderer(const Renderer& other)
    : ClonableComponent<Renderer>(other), sharedMaterial(other.sharedMaterial),
      sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder) {
    // A copy of a renderer with its own material gets its own copy too, never the original's.
    if (other.OwnsMaterial()) {
        sharedMaterial = std::make_shared<Material>(*other.sharedMaterial);
        instance = sharedMaterial;
    }
}

Material* Renderer::material() {
    if (!sharedMaterial) return nullptr;
    if (!OwnsMaterial()) {
        auto copy = std::make_shared<Material>(*sharedMaterial);
        copy->SetName(sharedMaterial->name() + " (Instance)");
        sharedMaterial = std::move(copy);
        instance = sharedMaterial;
    }
    return sharedMaterial.get();
}

} // namespace Platform::Engine
