#pragma once

#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TimeMode.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::Tween {

// How a looping tween starts each loop again: from its start (Restart), or from where the last loop ended,
// going back (Yoyo).
enum class LoopType { Restart, Yoyo };

namespace detail {
struct TweenNode;
}

// A handle to a piece of motion: a value tween made by Tweens (Tweens.h) or a Sequence. A tween starts by
// itself at the world's next tween update (once a frame, before the components' updates) unless it is placed
// in a sequence first, and then plays as part of it. It reads its start value when it begins (after its
// delay), so a tween made now moves from wherever the value is then. On its last update it writes its end
// value exactly and is done. Handles are cheap to copy and all refer to the same tween; an empty handle does
// nothing. Main thread only.
class Tween {
public:
    Tween() = default;

    bool IsValid() const { return static_cast<bool>(node); }

    // Settings; they take effect only before the tween begins. The ease has no effect on a sequence.
    Tween& SetEase(Ease ease, float overshoot = DefaultOvershoot);
    Tween& SetDelay(float seconds);
    // Only a top-level tween's clock counts: a tween in a sequence plays on the sequence's.
    Tween& SetTimeMode(TimeMode mode);
    // The tween dies, unplayed from then on and without its completion callbacks, once the handle expires:
    // tie it to what it moves (a component's or a scene object's aliveHandle()).
    Tween& SetLink(std::weak_ptr<const void> target);
    // What the tween moves, so that Tweens::Kill can stop every tween of it; the transform tweens set it.
    Tween& SetTarget(const void* target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // A name that Tweens::CompleteById and KillById find it by (several tweens may share one).
    Tween& SetId(std::string id);
    const std::string& id() const;
    // A value tween plays `loops` times (-1: until it is killed or completed), each loop from its start or,
    // with Yoyo, back and forth; an even count of yoyo loops ends where it began. A sequence does not loop
    // (it is refused with a warning), and a tween that loops forever plays its loop once inside a sequence.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);

    // Stops the tween where it is; with `complete`, plays it to its end first (values, callbacks).
    void Kill(bool complete = false);
    // Plays the tween to its end at once: its values, and with `withCallbacks` its callbacks (the start and
    // completion callbacks and a sequence's callback items); without, only the values. A tween that loops
    // forever ends at the end of the loop it is in.
    void Complete(bool withCallbacks = true);

    // Neither killed nor complete.
    bool IsActive() const;
    bool IsComplete() const;
    // Begun and still active.
    bool IsPlaying() const;
    // The length in seconds without the delay.
    float Duration() const;

protected:
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : node(std::move(node)) {}
    std::shared_ptr<detail::TweenNode> node;

    friend class Sequence;
    friend class Tweens;
};

} // namespace Platform::Tween
