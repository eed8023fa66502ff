/*
 * Turns presses and releases into per-frame answers by storing the frame number at which each one
 * shows and comparing it with the world's current frame.
 */
#include "Platform/Engine/Input.h"

#include "Platform/Engine/World.h"

namespace Platform::Engine {

Input::Input(World& w) : world(&w) {}

Input& Input::Of(World& world) { return world.Extension<Input>(); }

std::int64_t Input::Frame() const { return world->time().frameCount(); }

void Input::PressPointer(glm::vec2 at) {
    position = at;
    if (pressed) return;
    pressed = true;
    // A press made during frame 7 shows in frame 8.
    downFrame = Frame() + 1;
}

void Input::MovePointer(glm::vec2 at) { position = at; }

void Input::ReleasePointer() {
    if (!pressed) return;
    pressed = false;
    upFrame = Frame() + 1;
}

void Input::ReleasePointer(glm::vec2 at) {
    position = at;
    ReleasePointer();
}

bool Input::GetPointerDown() const { return downFrame == Frame(); }

bool Input::GetPointerUp() const { return upFrame == Frame(); }

bool Input::GetPointer() const {
    const std::int64_t now = Frame();
    // No press yet, or one that shows only in the next frame.
    if (downFrame < 0 || downFrame > now) return false;
    // Released: held until the frame the release shows, unless both show in the same frame.
    return pressed || now < upFrame;
}

} // namespace Platform::Engine
