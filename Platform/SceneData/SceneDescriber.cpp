/*
 * Writes live scene objects as text, walking each tree parent first and building a line for the
 * object and one for each component. All three entry points end in the same walk: a world is
 * written scene by scene, a scene root by root. The registry supplies names and fields, so
 * registered components are shown with the fields that scene data can set. Destroyed children and
 * components are left out.
 */
#include "Platform/SceneData/SceneDescriber.h"

#include "Platform/Common/TypeName.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"

#include <glm/gtc/quaternion.hpp>

#include <typeinfo>

namespace Platform::SceneData {

namespace {

// The one walk of both forms: a line for the object, then its children in order.
void Walk(std::string& out, const Engine::SceneObject& object, int depth,
          const std::function<void(std::string&, const Engine::SceneObject&, const std::string& indent)>& line) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    line(out, object, indent);
    // Skipping a destroyed child skips everything below it too. The object the walk starts with is
    // not checked.
    for (const auto& child : object.children())
        if (!child->isDestroyed()) Walk(out, *child, depth + 1, line);
}

// Writes w first, so no rotation reads [1, 0, 0, 0].
std::string Quaternion(const glm::quat& q) {
    return "[" + Fields::NumberText(q.w) + ", " + Fields::NumberText(q.x) + ", " + Fields::NumberText(q.y) + ", " +
           Fields::NumberText(q.z) + "]";
}

void FullLine(std::string& out, const Engine::SceneObject& object, const std::string& indent,
              const ComponentRegistry& registry) {
    const Engine::Transform& t = object.transform();
    out += indent + object.name() + " tag=" + object.tag() + " layer=" + std::to_string(object.layer()) +
           " active=" + (object.activeSelf() ? "true" : "false") + " position=" + Fields::FieldText(t.localPosition) +
           " rotation=" + Quaternion(t.localRotation) + " scale=" + Fields::FieldText(t.localScale) + "\n";
    for (const auto& component : object.components()) {
        if (component->isDestroyed()) continue;
        // typeid on a reference to a polymorphic object gives its actual class, which is what the
        // registry is searched for.
        Engine::Component& c = *component;
        const ComponentRegistry::Type* type = registry.FindByType(typeid(c));
        out += indent + "  - " + (type ? type->name : Fields::detail::ShortTypeName(DemangledName(typeid(c)))) +
               " enabled=" + (c.enabled() ? "true" : "false");
        // A component without listed fields ends after its enabled flag, with no colon.
        if (type && !type->fields->fields.empty()) out += ": " + type->fields->Text(type->record(c));
        out += "\n";
    }
}

} // namespace

std::string SceneDescriber::Describe(const Engine::SceneObject& root, const ComponentRegistry& registry) {
    std::string out;
    Walk(out, root, 0, [&registry](std::string& text, const Engine::SceneObject& object, const std::string& indent) {
        FullLine(text, object, indent, registry);
    });
    return out;
}

std::string SceneDescriber::Describe(const Engine::Scene& scene, const ComponentRegistry& registry) {
    std::string out = "scene " + scene.name() + "\n";
    for (Engine::SceneObject* root : scene.GetRootGameObjects()) out += Describe(*root, registry);
    return out;
}

std::string SceneDescriber::DescribeWorld(const Engine::World& world, const ComponentRegistry& registry) {
    std::string out;
    // Held back from the loop and added after it, so that it comes last and appears only once.
    const Engine::Scene* kept = &world.dontDestroyOnLoadScene();
    for (Engine::Scene* scene : world.scenes())
        if (scene != kept) out += Describe(*scene, registry);
    return out + Describe(*kept, registry);
}

} // namespace Platform::SceneData
