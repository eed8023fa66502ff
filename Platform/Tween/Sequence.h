#pragma once

#include "Platform/Tween/Tween.h"

#include <functional>

namespace Platform::Engine {
class World;
}

namespace Platform::Tween {

// A timeline of tweens, intervals and callbacks. Items are placed while it is built: Append puts an item at
// the end, Prepend at the start (moving the others later), Join beside the item appended last (same start),
// Insert at a given time. Its items begin in time
// order; a callback at a time runs when the sequence's play reaches it, so callbacks at the start run when
// the sequence starts playing, not when it is built. A frame that passes several items plays each of them to
// its end, in their order. A sequence placed in another plays as part of it.
//
// An item is placed at most once and only before it has begun, and a sequence takes no items once it has
// begun: such placements are refused with a warning ("#Tween# ...").
class Sequence : public Tween {
public:
    Sequence() = default;
    // A new, empty sequence that starts at the world's next tween update.
    static Sequence Create(Engine::World& world);

    Sequence& Append(const Tween& item);
    // Puts the item at the start and everything placed so far after it.
    Sequence& Prepend(const Tween& item);
    Sequence& Join(const Tween& item);
    Sequence& Insert(float at, const Tween& item);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<detail::TweenNode> node) : Tween(std::move(node)) {}
    bool Place(float at, const Tween& item);
};

} // namespace Platform::Tween
