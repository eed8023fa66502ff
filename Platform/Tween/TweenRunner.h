#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class World;
}

namespace Platform::Tween {

namespace detail {
struct TweenNode;
}

// Plays the top-level tweens of one world, once a frame at the start of the frame's updates, each on its own
// clock. A tween made during an update waits for the next one. One per world: TweenRunner::Of(world).
class TweenRunner {
public:
    explicit TweenRunner(Engine::World& world);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    static TweenRunner& Of(Engine::World& world);

    // The tweens it still plays.
    std::size_t ActiveCount() const;
    // Plays every tween to its end (values and callbacks), as many passes as the callbacks need.
    void CompleteAll();
    // Stops every tween where it is.
    void KillAll();
    // Stops the top-level tweens of that target where they are; returns how many were running.
    int KillTarget(const void* target);
    // The running top-level tweens with that id: played to their end (with or without their callbacks), or
    // stopped where they are; returns how many. Tweens that these make meanwhile are left alone.
    int CompleteId(std::string_view id, bool withCallbacks);
    int KillId(std::string_view id);

    void Add(std::shared_ptr<detail::TweenNode> node);

private:
    void Update();

    Engine::World* world;
    std::vector<std::shared_ptr<detail::TweenNode>> nodes;
    int handler = 0;
};

} // namespace Platform::Tween
