/*
 * Keeps a scene object as JSON text and builds a fresh copy from it on each request. The asset
 * reader cuts the "object" value out of the entry and stores it as text; Instantiate wraps that
 * text as a one-object scene, builds it, adjusts the copy and then wakes it. HasComponent searches
 * the same text without building anything.
 */
#include "Platform/Assets/ObjectTemplate.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/SceneDataReader.h"

#include <nlohmann/json.hpp>

namespace Platform::Assets {

namespace {

struct TemplateEntry {
    Fields::Value object;

    static void DescribeFields(Fields::Fields<TemplateEntry>& f) { f("object", &TemplateEntry::object).Required(); }
};

// Walks the object and its children depth first. Component names the registry does not know are
// passed over, and the type must match exactly: a component derived from it does not count.
bool CarriesType(const nlohmann::json& object, const std::type_info& type,
                 const SceneData::ComponentRegistry& registry) {
    if (auto components = object.find("components"); components != object.end() && components->is_array())
        for (const auto& component : *components)
            if (auto name = component.find("type"); name != component.end() && name->is_string())
                if (const auto* registered = registry.Find(name->get<std::string>());
                    registered && *registered->type == type)
                    return true;
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (const auto& child : *children)
            if (child.is_object() && CarriesType(child, type, registry)) return true;
    return false;
}

} // namespace

ObjectTemplate::ObjectTemplate(std::string name, std::string objectText)
    : name_(std::move(name)), objectText(std::move(objectText)) {}

Engine::SceneObject* ObjectTemplate::Instantiate(Engine::World& world, Engine::SceneObject* parent,
                                                 const SceneData::ComponentRegistry& registry,
                                                 const std::function<void(Engine::SceneObject&)>& prepare) const {
    const std::string label = "template " + name_;
    SceneData::SceneDataReader::Result read =
        SceneData::SceneDataReader::Read("{\"objects\": [" + objectText + "]}", label, registry);
    if (!read.scene) {
        Engine::Log::Error("#Assets# " + read.error);
        return nullptr;
    }
    // A parent that belongs to a scene decides the scene; otherwise the active one is used.
    Engine::Scene& scene = parent && parent->scene() ? *parent->scene() : world.activeScene();
    std::vector<Engine::SceneObject*> roots = read.scene->Build(world, scene);
    Engine::SceneObject* copy = roots.empty() ? nullptr : roots.front();
    if (copy) {
        copy->SetName(name_ + "(Clone)");
        if (parent) copy->SetParent(parent, false);
        if (prepare) prepare(*copy);
    }
    // Waking comes last so that the copy wakes with its final name, its parent and whatever
    // prepare set up already in place.
    read.scene->Wake();
    return copy;
}

bool ObjectTemplate::HasComponent(const std::type_info& type, const SceneData::ComponentRegistry& registry) const {
    nlohmann::json object = nlohmann::json::parse(objectText, nullptr, false);
    return object.is_object() && CarriesType(object, type, registry);
}

std::shared_ptr<ObjectTemplate> AssetTraits<ObjectTemplate>::Read(const AssetData& data, Fields::ReadContext& context) {
    TemplateEntry entry;
    if (!ReadEntryFields(entry, data, context)) return nullptr;
    if (entry.object.kind() != Fields::Value::Kind::Object) {
        auto scope = context.Key("object");
        context.Fail("must be an object, got " + entry.object.Describe());
        return nullptr;
    }
    // The fields have already been read, but the constructor wants text, so the entry is parsed
    // again and only its "object" value is dumped.
    const nlohmann::json whole = nlohmann::json::parse(data.text, nullptr, false);
    auto object = whole.is_object() ? whole.find("object") : whole.end();
    if (object == whole.end()) {
        context.Fail("the entry is not JSON");
        return nullptr;
    }
    // The object's own name wins over the file's: an entry in gold.json whose object is named
    // "goldIcon" makes copies called "goldIcon(Clone)".
    std::string name(data.name);
    if (auto named = object->find("name"); named != object->end() && named->is_string())
        name = named->get<std::string>();
    return std::make_shared<ObjectTemplate>(std::move(name), object->dump());
}

} // namespace Platform::Assets
