#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Material.h"

#include <memory>
#include <string>

namespace Platform::Engine {

// Draws its object with a material; headless, it records which. `sharedMaterial` is the asset itself,
// shared with every renderer that uses it; `material()` is this renderer's own copy, made on first use,
// so that properties set through it touch no other object.
class Renderer : public ClonableComponent<Renderer> {
public:
    Renderer() = default;
    explicit Renderer(std::shared_ptr<Material> material) : sharedMaterial(std::move(material)) {}

    std::shared_ptr<Material> sharedMaterial;
    // Where it draws among the UI and the other renderers: by sorting layer ("Default", "UI"), then order.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The renderer's own copy of its material ("name (Instance)"); none while it has no material.
    Material* material();

    Renderer(const Renderer& other);

private:
    // The copy material() made, while it is still the one in use.
    std::weak_ptr<const Material> instance;
    bool OwnsMaterial() const { return sharedMaterial && instance.lock() == sharedMaterial; }
};

} // namespace Platform::Engine
