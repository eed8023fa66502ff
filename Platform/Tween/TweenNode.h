#pragma once

#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TimeMode.h"
#include "Platform/Tween/Tween.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Tween::detail {

// One item of motion: a value tween, a callback, or a sequence of items placed on a timeline. Top-level items
// are advanced by the world's runner; items placed in a sequence are played by it. Internal to the module.
struct TweenNode {
    enum class Kind { Value, Callback, Sequence };
    struct Entry {
        float at;
        std::shared_ptr<TweenNode> node;
    };

    explicit TweenNode(Kind kind) : kind(kind) {}

    Kind kind;
    float duration = 0.0f; // the item's own length; a sequence's is the end of its last item
    float delay = 0.0f;
    Ease ease = DefaultEase;
    float overshoot = DefaultOvershoot;
    TimeMode timeMode = TimeMode::Game;
    bool linked = false;
    std::weak_ptr<const void> link;
    const void* target = nullptr; // what the tween moves, for killing every tween of one target
    std::string id;
    int loops = 1; // -1: forever
    LoopType loopType = LoopType::Restart;

    std::function<void()> capture;          // a value tween: reads its start value when it begins
    std::function<void(float eased)> apply; // a value tween: writes the value at that eased progress
    std::function<void()> callback;         // a callback item
    std::vector<Entry> entries;             // a sequence's items, in the order placed
    float lastPlacedAt = 0.0f;              // where the last appended item starts (Join places there)

    std::vector<std::function<void()>> onStart;
    std::vector<std::function<void()>> onComplete;

    float elapsed = 0.0f; // played time, delay included (top-level items)
    bool begun = false;
    bool completed = false;
    bool killed = false;
    bool nested = false; // placed in a sequence: the runner no longer advances it

    bool Done() const { return completed || killed; }
    bool LinkGone() const { return linked && link.expired(); }
    // The loops' length: all of them, or one for a tween that loops forever (as a sequence places it).
    float LoopsLength() const { return loops > 0 ? duration * static_cast<float>(loops) : duration; }
    // The delay and the loops.
    float Length() const { return delay + LoopsLength(); }

    // Advances a top-level item by `dt` seconds; true once it is done.
    bool Advance(float dt);
    // Plays the item to its end at once; without callbacks, only its values.
    void Finish(bool callbacks = true);

private:
    void Begin(bool callbacks = true);
    // The item at `local` seconds of its own loops (0 to their length); a sequence plays its items up to
    // there.
    void PlayTo(float local, bool callbacks = true);
    // A value tween's progress (0 to 1, before the ease) at `local` seconds of its loops; at the end, that
    // of the end of the last loop (of the current one, for one that loops forever).
    float Progress(float local, bool atEnd) const;
    static void Run(const std::vector<std::function<void()>>& calls);
};

} // namespace Platform::Tween::detail
