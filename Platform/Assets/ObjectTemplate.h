#pragma once

#include "Platform/Assets/AssetType.h"
#include "Platform/SceneData/ComponentRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Platform::Engine {
class SceneObject;
class World;
} // namespace Platform::Engine

namespace Platform::Assets {

// A scene-object template kept as an asset: one object of scene data (Data/Scenes/README.md), made into a
// scene only when a copy is asked for. An entry:
//   {"type": "SceneObject", "object": {"name": "goldIcon", "components": [...], "children": [...]}}
class ObjectTemplate {
public:
    ObjectTemplate(std::string name, std::string objectText);

    const std::string& name() const { return name_; }

    // A copy under `parent` (a root of the active scene without one), named after the template with
    // "(Clone)" as the engine names copies. `prepare` runs once the copy exists and before it wakes (its
    // injection goes there). Null, logged, when the template's data is refused by the registry.
    Engine::SceneObject* Instantiate(
        Engine::World& world, Engine::SceneObject* parent,
        const SceneData::ComponentRegistry& registry = SceneData::ComponentRegistry::Global(),
        const std::function<void(Engine::SceneObject&)>& prepare = {}) const;

    // Whether the object or one of its descendants carries a component registered as that C++ type.
    bool HasComponent(const std::type_info& type,
                      const SceneData::ComponentRegistry& registry = SceneData::ComponentRegistry::Global()) const;
    template <class T>
    bool HasComponent(const SceneData::ComponentRegistry& registry = SceneData::ComponentRegistry::Global()) const {
        return HasComponent(typeid(T), registry);
    }

private:
    std::string name_;
    std::string objectText;
};

template <>
struct AssetTraits<ObjectTemplate> {
    static constexpr std::string_view Name = "SceneObject";
    static std::shared_ptr<ObjectTemplate> Read(const AssetData& data, Fields::ReadContext& context);
};

} // namespace Platform::Assets
