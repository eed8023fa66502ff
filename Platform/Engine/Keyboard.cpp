#include "Platform/Engine/Keyboard.h"

#include "Platform/Engine/World.h"

namespace Platform::Engine {

Keyboard::Keyboard(World& world) : world(&world) {
    // Before the components' Updates, so that every one of them sees the same keys in a frame.
    frameHandler = world.AddFrameHandler(
        [this] {
            down = std::move(pressed);
            pressed.clear();
        },
        FramePhase::Update);
}

Keyboard::~Keyboard() { world->RemoveFrameHandler(frameHandler); }

Keyboard& Keyboard::Of(World& world) { return world.Extension<Keyboard>(); }

void Keyboard::Press(std::string_view key) { pressed.emplace(key); }

bool Keyboard::GetKeyDown(std::string_view key) const { return down.find(key) != down.end(); }

} // namespace Platform::Engine
