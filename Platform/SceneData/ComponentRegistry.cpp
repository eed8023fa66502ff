#include "Platform/SceneData/ComponentRegistry.h"

#include "Platform/Engine/Log.h"

namespace Platform::SceneData {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Add(Type type) {
    if (type.name.empty() || type.name.find_first_of(":/") != std::string::npos) {
        Engine::Log::Error("#SceneData# A component type cannot be registered as '" + type.name +
                           "': a name is not empty and holds no ':' or '/'");
        return false;
    }
    for (const Type& known : types) {
        if (known.name != type.name) continue;
        if (*known.type == *type.type) return true;
        Engine::Log::Error("#SceneData# The component type name '" + type.name + "' is taken by " +
                           DemangledName(*known.type) + "; " + DemangledName(*type.type) + " cannot have it");
        return false;
    }
    types.push_back(std::move(type));
    return true;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) const {
    for (const Type& t : types)
        if (t.name == name) return &t;
    return nullptr;
}

const ComponentRegistry::Type* ComponentRegistry::FindByType(const std::type_info& type) const {
    for (const Type& t : types)
        if (*t.type == type) return &t;
    return nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const Type& t : types) names.push_back(t.name);
    return names;
}

} // namespace Platform::SceneData
