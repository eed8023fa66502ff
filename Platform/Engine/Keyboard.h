#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Platform::Engine {

class World;

// The keys of a keyboard, pressed by tests and front ends: a key pressed now is down during the next frame
// only, as the engine reports a key that went down in that frame. Keys are named as the engine names them
// ("1", "2", "space"). One per world: World::Extension<Keyboard>().
class Keyboard {
public:
    explicit Keyboard(World& world);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    static Keyboard& Of(World& world);

    void Press(std::string_view key);
    // Whether the key went down in this frame.
    bool GetKeyDown(std::string_view key) const;

private:
    World* world;
    int frameHandler = 0;
    std::set<std::string, std::less<>> pressed;
    std::set<std::string, std::less<>> down;
};

} // namespace Platform::Engine
