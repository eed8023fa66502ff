#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace Platform::Engine {

class World;

// The primary pointer (the first touch, or the left mouse button) as the frames see it. Front ends and tests
// press, move and release it between frames or from a frame's hooks; a press or a release shows in the frame
// after it: GetPointerDown (or GetPointerUp) is true for that one frame, GetPointer from the frame the press
// shows until the frame the release shows. A press and a release before the same frame show as both, and the
// pointer is not held then. One per world: Input::Of(world).
class Input {
public:
    explicit Input(World& world);
    static Input& Of(World& world);

    // Driving. A press while pressed, or a release while released, changes nothing but the position.
    void PressPointer(glm::vec2 position);
    void MovePointer(glm::vec2 position);
    void ReleasePointer();
    void ReleasePointer(glm::vec2 position);

    // Reading, for the current frame.
    bool GetPointerDown() const;
    bool GetPointerUp() const;
    bool GetPointer() const;
    glm::vec2 pointerPosition() const { return position; }

private:
    std::int64_t Frame() const;

    World* world;
    glm::vec2 position{0.0f};
    bool pressed = false;
    // The frames at which the last press and the last release show; -1 for none.
    std::int64_t downFrame = -1;
    std::int64_t upFrame = -1;
};

} // namespace Platform::Engine
