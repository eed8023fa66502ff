/*
 * Turns the text of a scene file into a PreparedScene, or into one message that says why not. The
 * text is parsed into a document, read into a tree of entries, and flattened depth first into the
 * scene's object list, where each component is created and its fields are read. References met on
 * the way are only collected; they are resolved once all objects are listed, and the edges this
 * yields are then searched for cycles. The first failure ends the run, and the half-filled scene
 * is dropped.
 */
#include "Platform/SceneData/SceneDataReader.h"

#include "Platform/Fields/Document.h"
#include "Platform/Fields/Fields.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace Platform::SceneData {

namespace {

using Fields::ReadContext;
using Fields::Value;

// The file's shape, read strictly like any record; components stay as written until their type is known.
struct ObjectEntry {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    std::vector<Value> components;
    std::vector<ObjectEntry> children;

    static void DescribeFields(Fields::Fields<ObjectEntry>& f) {
        f("name", &ObjectEntry::name).Required().NotEmpty();
        f("tag", &ObjectEntry::tag).NotEmpty();
        f("layer", &ObjectEntry::layer).Range(0, 31);
        f("active", &ObjectEntry::active);
        f("position", &ObjectEntry::position);
        f("rotation", &ObjectEntry::rotation);
        f("scale", &ObjectEntry::scale);
        f("components", &ObjectEntry::components);
        f("children", &ObjectEntry::children);
        // FindObject would split a name such as 'A/B' into two steps, and Resolve would take what
        // follows a ':' for a component type, so no reference could reach such an object.
        f.Check([](const ObjectEntry& o) -> std::optional<std::string> {
            if (o.name.find_first_of("/:") != std::string::npos)
                return "the name '" + o.name + "' holds '/' or ':', which references use to separate names";
            return std::nullopt;
        });
    }
};

struct SceneEntry {
    std::vector<ObjectEntry> objects;

    static void DescribeFields(Fields::Fields<SceneEntry>& f) { f("objects", &SceneEntry::objects).Required(); }
};

// Reads one file into a PreparedScene, collecting references to resolve at the end.
class Reader : public Fields::IReferences {
public:
    // The context gets this reader as its IReferences, which is how reading a reference field
    // leads back to Add. The registry and the object list are held by reference and must outlive
    // the reader.
    Reader(std::string_view file, const ComponentRegistry& registry, std::vector<PreparedScene::Object>& objects)
        : file(file), registry(registry), objects(objects), context(this) {}

    // Returns nothing on success and the finished message on failure. The order is fixed: objects,
    // then references, then cycles, since each stage uses what the one before it filled in.
    std::optional<std::string> Run(Value root) {
        SceneEntry entry;
        if (!Fields::ReadRecord(entry, root, context)) return Refuse(context.error());
        {
            // The guards are named locals so that their part of the place lasts for the whole
            // scope. Nested calls add to it, which gives messages like
            // objects[1].children[0].components[0].
            auto key = context.Key("objects");
            for (std::size_t i = 0; i < entry.objects.size(); ++i) {
                auto index = context.Index(i);
                if (!AddObject(entry.objects[i], PreparedScene::npos)) return Refuse(context.error());
            }
        }
        // A reference may name an object further down the file, so none can be resolved before the
        // loop above has ended.
        for (Pending& pending : references)
            if (std::optional<std::string> failure = Resolve(pending)) return Refuse(*failure);
        return FindCycle();
    }

    // Called while AddComponent reads a component's fields. The request is stored with the
    // component being read at that moment, because relative paths and cycle edges start from it.
    void Add(Fields::ReferenceRequest request) override {
        references.push_back(Pending{std::move(request), currentObject, currentComponent});
    }

    std::vector<PreparedScene::ObjectBinding> objectBindings;

private:
    // Indices, not pointers: the object list still grows after a request is stored, and the
    // component enters its object's list only after all its fields are read.
    struct Pending {
        Fields::ReferenceRequest request;
        std::size_t object;
        std::size_t component;
    };
    // Component addresses can be kept here because each component is owned through a unique_ptr
    // and does not move when the lists do.
    struct Edge {
        const Engine::Component* from;
        const Engine::Component* to;
    };

    std::string Refuse(const std::string& what) const { return file + ": " + what; }

    // Appends the object, then its components, then its children by recursion, so a parent always
    // gets a lower index than its children. Build relies on that. For Root with Child, Child with
    // Grand, and then Other, the indices are 0 to 3 and the parents npos, 0, 1, npos. False means
    // that the context holds the error.
    bool AddObject(const ObjectEntry& entry, std::size_t parent) {
        // Kept as an index because the recursion below appends to the same vector, which may move
        // its elements.
        const std::size_t index = objects.size();
        {
            PreparedScene::Object object;
            object.name = entry.name;
            object.tag = entry.tag;
            object.layer = entry.layer;
            object.active = entry.active;
            object.position = entry.position;
            object.rotation = entry.rotation;
            object.scale = entry.scale;
            object.parent = parent;
            // The parent's path is complete by now, so a grandchild gets 'Root/Child/Grand'. Cycle
            // messages name objects by this path.
            object.path = parent == PreparedScene::npos ? entry.name : objects[parent].path + "/" + entry.name;
            objects.push_back(std::move(object));
        }
        {
            auto key = context.Key("components");
            for (std::size_t j = 0; j < entry.components.size(); ++j) {
                auto at = context.Index(j);
                if (!AddComponent(index, entry.components[j])) return false;
            }
        }
        auto key = context.Key("children");
        for (std::size_t k = 0; k < entry.children.size(); ++k) {
            auto at = context.Index(k);
            if (!AddObject(entry.children[k], index)) return false;
        }
        return true;
    }

    // Finds the type first, since it decides which fields are allowed, then creates the component
    // and reads the fields into it. The component joins the object only when everything was read;
    // on failure it is destroyed here.
    bool AddComponent(std::size_t object, Value value) {
        if (value.kind() != Value::Kind::Object)
            return context.Fail("expected an object (a component), got " + value.Describe());
        std::optional<Value> typeValue = value.Find("type");
        if (!typeValue) return context.Fail("missing field 'type'");
        if (typeValue->kind() != Value::Kind::Text)
            return context.Fail("'type' must be a text, got " + typeValue->Describe());
        const std::string typeName = typeValue->AsText();
        const ComponentRegistry::Type* type = registry.Find(typeName);
        if (!type) return context.Fail("unknown component type '" + typeName + "'");
        // From here on messages carry the type name, as in 'components[0] (Beacon)'. The failures
        // above come before the type is known and go without it.
        auto label = context.Label(typeName);

        bool enabled = true;
        // 'enabled' belongs to every component and not to the fields of its type, so it is read by
        // hand. When it is left out the component is enabled.
        if (std::optional<Value> enabledValue = value.Find("enabled")) {
            auto key = context.Key("enabled");
            if (!Fields::Codec<bool>::Read(*enabledValue, enabled, context)) return false;
        }
        std::unique_ptr<Engine::Component> component = type->create();
        component->SetEnabled(enabled);
        currentObject = object;
        // The index the component will have once it is pushed below. Both values must be set
        // before the fields are read, because Add copies them into each request.
        currentComponent = objects[object].components.size();
        // 'type' and 'enabled' are passed along as already handled, or they would be refused as
        // unknown fields of the component.
        if (!type->fields->Read(type->record(*component), value, context, {"type", "enabled"})) return false;
        objects[object].components.push_back(std::move(component));
        // Must stay in step with components: Resolve and Describe use one index for both lists.
        objects[object].componentTypes.push_back(typeName);
        return true;
    }

    // The object a path names, or a message.
    std::optional<std::size_t> FindObject(const std::string& path, std::size_t from, std::string& failure) const {
        // 'Root/Child' becomes 'Root' and 'Child'. An empty path gives one empty part, so front()
        // below has something to read; since object names must not be empty, that part matches
        // nothing.
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (true) {
            std::size_t slash = path.find('/', start);
            parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        // Only the first part decides. './Child' starts at the object that holds the reference,
        // while 'Root/Child' starts at the top of the file. In a path that is not relative, '.'
        // and '..' are looked up like ordinary names.
        const bool relative = parts.front() == "." || parts.front() == "..";
        std::optional<std::size_t> current;
        if (relative) current = from;
        for (const std::string& part : parts) {
            if (part == "." && relative) continue;
            if (part == ".." && relative) {
                // A root has no parent to go to, so '../B' from a root does not reach its
                // neighbour B; plain 'B' does.
                if (!current || objects[*current].parent == PreparedScene::npos) {
                    failure = "'" + path + "' goes above the top of the file";
                    return std::nullopt;
                }
                current = objects[*current].parent;
                continue;
            }
            // With no current object the parent is npos, the value roots carry, so the first part
            // of an absolute path is matched against the roots.
            const std::size_t parent = current ? *current : PreparedScene::npos;
            std::optional<std::size_t> found;
            int matches = 0;
            // The scan goes on after the first match in order to count. Siblings may share a name
            // as long as no reference has to choose between them.
            for (std::size_t i = 0; i < objects.size(); ++i)
                if (objects[i].parent == parent && objects[i].name == part) {
                    if (!found) found = i;
                    ++matches;
                }
            if (matches == 0) {
                failure = "'" + path + "' names no object";
                return std::nullopt;
            }
            if (matches > 1) {
                failure = "'" + path + "' is ambiguous: " + std::to_string(matches) + " objects are named '" + part +
                          "' there";
                return std::nullopt;
            }
            current = found;
        }
        if (!current) failure = "'" + path + "' names no object";
        return current;
    }

    // Returns nothing when the reference is bound or queued for Build, otherwise the message with
    // the file and the place of the reference.
    std::optional<std::string> Resolve(Pending& pending) {
        const Fields::ReferenceRequest& request = pending.request;
        auto fail = [&](const std::string& what) { return Refuse(request.place + ": " + what); };

        std::string path = request.text;
        std::string typeName;
        // './Child/Grand:Beacon' splits into the path './Child/Grand' and the type 'Beacon'.
        // Without a colon the type stays empty and any component of the target may be offered.
        if (auto colon = path.rfind(':'); colon != std::string::npos) {
            typeName = path.substr(colon + 1);
            path = path.substr(0, colon);
            if (!registry.Find(typeName))
                return fail("'" + request.text + "': unknown component type '" + typeName + "'");
        }
        std::string failure;
        std::optional<std::size_t> target = FindObject(path, pending.object, failure);
        if (!target) return fail(failure);

        // Scene objects do not exist until Build, so their binding is queued. Component references
        // can be bound right away, because Build moves the owning pointers and the components keep
        // their addresses.
        if (request.toObject) {
            if (!typeName.empty()) return fail("'" + request.text + "' must name an object, not a component");
            objectBindings.push_back(PreparedScene::ObjectBinding{*target, request.bindObject});
            return std::nullopt;
        }
        std::vector<Engine::Component*> candidates;
        const PreparedScene::Object& object = objects[*target];
        for (std::size_t i = 0; i < object.components.size(); ++i)
            if (typeName.empty() || object.componentTypes[i] == typeName)
                candidates.push_back(object.components[i].get());
        // The request chooses among the candidates, which are in file order, and gives null when
        // none fits. 'B:Marker' for a Beacon field offers only the Marker, so it fails even if B
        // has a Beacon too.
        Engine::Component* chosen = request.bindComponent(candidates);
        if (!chosen) return fail("'" + request.text + "' has no " + request.expected);
        // Edges are grouped by field, so a loop that closes only by way of two different fields is
        // not reported.
        if (request.acyclic)
            edges[request.field].push_back(Edge{objects[pending.object].components[pending.component].get(), chosen});
        return std::nullopt;
    }

    // Searches all objects for the address, as an edge holds nothing else. It is used only to word
    // a cycle message.
    std::string Describe(const Engine::Component* component) const {
        for (const PreparedScene::Object& o : objects)
            for (std::size_t i = 0; i < o.components.size(); ++i)
                if (o.components[i].get() == component) return o.path + " (" + o.componentTypes[i] + ")";
        return "?";
    }

    // A cycle through the references of an acyclic field, as a message.
    std::optional<std::string> FindCycle() const {
        for (const auto& entry : edges) {
            const std::string& field = entry.first;
            const std::vector<Edge>& list = entry.second;
            // Open is a component on the path being followed, Done one whose references were all
            // followed without finding a cycle. Reaching an Open one closes a cycle; reaching a
            // Done one only means a shared target.
            enum class Mark { None, Open, Done };
            // Looking up a component for the first time inserts it with the zero value, which is
            // Mark::None, so None must stay first in the enum.
            std::map<const Engine::Component*, Mark> marks;
            std::vector<const Engine::Component*> stack;
            std::optional<std::string> found;
            std::function<bool(const Engine::Component*)> visit = [&](const Engine::Component* node) {
                marks[node] = Mark::Open;
                stack.push_back(node);
                for (const Edge& e : list) {
                    if (e.from != node) continue;
                    Mark m = marks[e.to];
                    if (m == Mark::Open) {
                        std::string text;
                        // Starts the text where the cycle starts and leaves out what merely led
                        // there. With the stack A, C, B and an edge from B to A, it reads 'A -> C
                        // -> B -> A'.
                        auto start = std::find(stack.begin(), stack.end(), e.to);
                        for (auto it = start; it != stack.end(); ++it) text += Describe(*it) + " -> ";
                        found = Refuse("cycle through '" + field + "': " + text + Describe(e.to));
                        return true;
                    }
                    if (m == Mark::None && visit(e.to)) return true;
                }
                stack.pop_back();
                marks[node] = Mark::Done;
                return false;
            };
            // Starting from the sources of edges is enough, since a component with no outgoing
            // edge cannot be part of a cycle.
            for (const Edge& e : list)
                if (marks[e.from] == Mark::None && visit(e.from)) return found;
        }
        return std::nullopt;
    }

    std::string file;
    const ComponentRegistry& registry;
    std::vector<PreparedScene::Object>& objects;
    ReadContext context;
    std::vector<Pending> references;
    std::map<std::string, std::vector<Edge>> edges;
    std::size_t currentObject = 0;
    std::size_t currentComponent = 0;
};

} // namespace

SceneDataReader::Result SceneDataReader::Read(std::string_view text, std::string_view file,
                                              const ComponentRegistry& registry) {
    Result result;
    std::string parseError;
    std::optional<Fields::Document> document = Fields::Document::Parse(text, parseError);
    if (!document) {
        result.error = std::string(file) + ": " + parseError;
        return result;
    }
    // The constructor is private and open to this class as a friend, but not to std::make_unique.
    std::unique_ptr<PreparedScene> scene(new PreparedScene());
    scene->file_ = std::string(file);
    Reader reader(file, registry, scene->objects);
    // The scene is still held by the local pointer, so returning here destroys it and leaves
    // result.scene null.
    if (std::optional<std::string> failure = reader.Run(document->Root())) {
        result.error = *failure;
        return result;
    }
    scene->objectBindings = std::move(reader.objectBindings);
    result.scene = std::move(scene);
    return result;
}

} // namespace Platform::SceneData
