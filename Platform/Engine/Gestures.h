#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <map>

namespace Platform::Engine {

class World;

// A finished simple tap: where on the screen (pixels from the bottom-left corner), and whether it fell on a
// UI element.
struct SimpleTap {
    glm::vec2 position{0.0f};
    bool overUI = false;
};

// The touch gestures of one world, as far as the game listens to them: simple taps. Front ends and tests
// tap a screen point; whether it falls on the UI is the UI's answer (the event system's, see
// SetPointerOverUIQuery), asked when the tap comes. The listeners hear it at once, in the order they were
// added. One per world: Gestures::Of(world).
class Gestures {
public:
    explicit Gestures(World&) {}
    static Gestures& Of(World& world);

    int AddSimpleTapListener(std::function<void(const SimpleTap&)> listener);
    void RemoveSimpleTapListener(int id) { listeners.erase(id); }
    std::size_t simpleTapListenerCount() const { return listeners.size(); }

    void Tap(glm::vec2 position);

    // Whether a screen point is over a UI element; without one set, nothing is.
    void SetPointerOverUIQuery(std::function<bool(glm::vec2)> query) { overUI = std::move(query); }

private:
    std::map<int, std::function<void(const SimpleTap&)>> listeners;
    std::function<bool(glm::vec2)> overUI;
    int nextId = 1;
};

} // namespace Platform::Engine
