#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform::Engine {
class Component;
class SceneObject;
} // namespace Platform::Engine

namespace Platform::Fields {

// A reference that a file makes to an object of the same scene, or to a component on one, written as a text:
// "Root/Child" (a path of object names from a root of the file), "./Child" or "../Sibling" (relative to the
// object whose component holds the field), optionally followed by ":TypeName" to pick a component by its
// registered type. Resolved once the whole file is read, by whoever reads the file (IReferences).
struct ReferenceRequest {
    std::string text;     // as written
    std::string place;    // where it was written, for messages
    std::string expected; // what it must name, for messages
    std::string field;    // the key of the field that holds it
    bool acyclic = false; // the field's references must not form a cycle
    bool toObject = false;
    // A component reference: picks its target among the candidates (the named object's components, or the
    // named one) and stores it; the chosen one, or nullptr when none is of the field's type.
    std::function<Engine::Component*(const std::vector<Engine::Component*>& candidates)> bindComponent;
    // An object reference: stores the object once it exists.
    std::function<void(Engine::SceneObject& object)> bindObject;
};

// Receives the references met while reading. Files without a scene (settings) have none, and refuse them.
class IReferences {
public:
    virtual ~IReferences() = default;
    virtual void Add(ReferenceRequest request) = 0;
};

} // namespace Platform::Fields
