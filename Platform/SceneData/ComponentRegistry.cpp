/*
 * Keeps two tables searched from the front by name or by class: component types, held by each
 * registry, and state behaviours, held by the Global() registry alone. Add and AddBehaviour keep
 * names unique within their table. A lookup sees only what was registered before it, so modules
 * register before data naming their classes is read.
 */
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
    // Only equal names clash, so one class may be added under two names: Find then knows both, and
    // FindByType gives the earlier entry.
    for (const Type& known : types) {
        if (known.name != type.name) continue;
        // Compares the type_info objects, not their addresses, as the language does not promise
        // one address per type.
        if (*known.type == *type.type) return true;
        Engine::Log::Error("#SceneData# The component type name '" + type.name + "' is taken by " +
                           DemangledName(*known.type) + "; " + DemangledName(*type.type) + " cannot have it");
        return false;
    }
    // Growing the vector can move its entries, so a pointer from Find or FindByType must not be
    // kept across a later registration.
    types.push_back(std::move(type));
    return true;
}

bool ComponentRegistry::AddBehaviour(Behaviour behaviour) {
    // The forwarded call goes no further, since there this equals &Global().
    if (this != &Global()) return Global().AddBehaviour(std::move(behaviour));
    for (const Behaviour& known : behaviours) {
        if (known.name != behaviour.name) continue;
        if (*known.type == *behaviour.type) return true;
        Engine::Log::Error("#SceneData# The state behaviour name '" + behaviour.name + "' is taken by " +
                           DemangledName(*known.type) + "; " + DemangledName(*behaviour.type) + " cannot have it");
        return false;
    }
    behaviours.push_back(std::move(behaviour));
    return true;
}

std::shared_ptr<Engine::StateMachineBehaviour> ComponentRegistry::CreateBehaviour(std::string_view name) const {
    // This local hides the member of the same name, so the process's table is read even when
    // another registry is asked.
    const std::vector<Behaviour>& behaviours = Global().behaviours;
    for (const Behaviour& b : behaviours)
        if (b.name == name) return b.create();
    return nullptr;
}

std::string ComponentRegistry::BehaviourName(const Engine::StateMachineBehaviour& behaviour) const {
    const std::vector<Behaviour>& behaviours = Global().behaviours;
    for (const Behaviour& b : behaviours)
        if (*b.type == typeid(behaviour)) return b.name;
    return {};
}

std::vector<std::string> ComponentRegistry::BehaviourNames() const {
    const std::vector<Behaviour>& behaviours = Global().behaviours;
    std::vector<std::string> names;
    for (const Behaviour& b : behaviours) names.push_back(b.name);
    return names;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) const {
    for (const Type& t : types)
        if (t.name == name) return &t;
    return nullptr;
}

// The match is exact: a class derived from a registered one gives nullptr unless it is registered
// itself.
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
