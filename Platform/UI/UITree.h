#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/DrawItem.h"

#include <glm/vec2.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class World;
} // namespace Platform::Engine

namespace Platform::UI {

// What tests and front ends do with the UI: find an element by its path of object names, tap, hold and drag
// it as a finger would, press the back key, read what it shows, and take the whole drawn tree as a list or
// as text. A tap goes where a player's would: the pointer goes down at the centre of the element's box and
// comes up a frame later, through the raycast and the event system's input module, so a test that taps
// proves that a player could reach what it taps. The gestures step the world's frames.
class UITree {
public:
    enum class TapResult {
        Tapped,          // the element (or one above it) took the press
        Dragged,         // the drag went to the receiver (a scroll view)
        NotFound,        // no object at that path
        Inactive,        // the object is not active in the hierarchy
        NoEventSystem,   // the world has no live event system
        NothingToTap,    // nothing at the centre takes taps (no raycast target, or no handler)
        Blocked,         // another element lies on top there (see blocker)
        Filtered,        // the input module held the press, the release or the click back
        NotInteractable, // the receiver is switched off, or a canvas group above says so
    };

    struct Outcome {
        TapResult result = TapResult::NotFound;
        // The object that took it: the click's, else the release's or the press's; for a drag, its receiver.
        Engine::Ref<Engine::SceneObject> receiver;
        // What lay on top, when blocked.
        std::string blocker;

        bool operator==(TapResult other) const { return result == other; }
        // "tapped Ok", "blocked by Backdrop", "not found", ...
        std::string ToString() const;
        friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome);
    };

    // The object at "Root/Child/Grandchild": a root of any loaded scene (objects kept across scene changes
    // included) by name, then children by name; the first match. Inactive objects only when asked.
    static Engine::SceneObject* Find(const Engine::World& world, std::string_view path, bool includeInactive = false);

    // Press and release at the centre of the object's box, a frame apart.
    static Outcome Tap(Engine::World& world, std::string_view path);
    static Outcome Tap(Engine::SceneObject& object);
    // Pressed there for that many seconds of frames (the press's frame the first), then released.
    static Outcome Hold(Engine::World& world, std::string_view path, float seconds);
    // Pressed there, moved by `delta` pixels over `frames` frames, then released.
    static Outcome Drag(Engine::World& world, std::string_view path, glm::vec2 delta, int frames = 10);
    // A finger at a screen point: the pointer goes down there, the engine's simple tap comes (which the city
    // ignores when the point is over the UI), and the pointer comes up.
    static void TapAt(Engine::World& world, glm::vec2 point);
    // The back key (Escape) goes down for one frame.
    static void PressBack(Engine::World& world);

    // What the object at the path shows (inactive ones too): its text, its sprite (or raw image's texture),
    // its value (a slider's; a toggle's, 1 on and 0 off; a scroll view's vertical position; an image's fill);
    // empty when it has none.
    static std::string TextOf(const Engine::World& world, std::string_view path);
    static std::string SpriteOf(const Engine::World& world, std::string_view path);
    static std::optional<float> ValueOf(const Engine::World& world, std::string_view path);
    // Active in the hierarchy and not transparent through its canvas groups.
    static bool IsShown(const Engine::World& world, std::string_view path);
    // The centre of the object's box on the screen, where a tap on it goes.
    static glm::vec2 CentreOf(Engine::SceneObject& object);

    // Every active object of every live canvas, in drawing order (the first is drawn first): by sorting
    // layer, sorting order, then the tree. One walk, which a renderer takes as its draw list.
    static std::vector<DrawItem> DrawList(Engine::World& world);
    // The draw list as text: a line per canvas that sorts on its own ("canvas <path> <layer> <order>"), then
    // a line per object indented by its depth: its name, its kind, its box on the screen [x y width height],
    // then what shows: text "...", sprite "...", value, alpha below 1, "off" when it takes no taps, "clipped"
    // when a mask hides all of it.
    static std::string Dump(Engine::World& world);

    static std::string_view ToString(TapResult result);
};

} // namespace Platform::UI
