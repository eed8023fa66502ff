#pragma once

#include <string>
#include <string_view>

namespace Platform::Engine {
class SceneObject;
class World;
} // namespace Platform::Engine

namespace Platform::UI {

// What tests and front ends do with the UI tree: find an element by its path of object names, tap it, and
// read the tree as text.
class UITree {
public:
    enum class TapResult {
        Tapped,
        NotFound,        // no object at that path
        Inactive,        // the object is not active in the hierarchy
        NothingToTap,    // no enabled button or toggle on the object
        NotInteractable, // switched off, or a canvas group above says so
        Blocked,         // a canvas group above lets no taps through
    };

    // The object at "Root/Child/Grandchild": a root of any loaded scene (objects kept across scene changes
    // included) by name, then children by name; the first match. Inactive objects only when asked.
    static Engine::SceneObject* Find(const Engine::World& world, std::string_view path, bool includeInactive = false);

    // A tap on the object's first enabled button or toggle, as a player's finger would do it.
    static TapResult Tap(Engine::SceneObject& object);
    static TapResult Tap(const Engine::World& world, std::string_view path);

    // The text of the Text component on the object at the path (inactive ones too); empty when there is none.
    static std::string TextOf(const Engine::World& world, std::string_view path);

    // The subtree as text, one object per line, indented by depth: its name, "(inactive)" when it is, and its
    // elements: text "..." , button, toggle on/off, slider value, image sprite, group alpha.
    static std::string Describe(const Engine::SceneObject& root);

    static std::string_view ToString(TapResult result);
};

} // namespace Platform::UI
