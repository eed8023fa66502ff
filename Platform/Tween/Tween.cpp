/*
 * Passes each call on a handle to the node it shares with its copies, so a change made through one
 * copy shows in all of them. Setters return the handle for chaining, and an empty handle ignores
 * them. Kill and Complete rely on the node's Finish to play what is left.
 */
#include "Platform/Tween/Tween.h"

#include "Platform/Engine/Log.h"
#include "Platform/Tween/TweenNode.h"

#include <algorithm>

namespace Platform::Tween {

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (node) {
        node->ease = ease;
        node->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (node) node->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode) {
    if (node) node->timeMode = mode;
    return *this;
}

Tween& Tween::SetLink(std::weak_ptr<const void> target) {
    if (node) {
        // A weak pointer that was never set also reads as expired, so without this flag an
        // unlinked tween would die at once.
        node->linked = true;
        node->link = std::move(target);
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (node) node->target = target;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // Callbacks add up and run in the order given; a later call replaces none.
    if (node) node->onStart.push_back(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (node) node->onComplete.push_back(std::move(callback));
    return *this;
}

Tween& Tween::SetId(std::string value) {
    if (node) node->id = std::move(value);
    return *this;
}

const std::string& Tween::id() const {
    // Static because the result is a reference, which must stay valid for an empty handle.
    static const std::string none;
    return node ? node->id : none;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!node) return *this;
    if (node->kind == detail::TweenNode::Kind::Sequence) {
        Platform::Engine::Log::Warning("#Tween# A sequence does not loop; its loops are left out");
        return *this;
    }
    if (node->begun) return *this;
    // A count of 0 becomes 1, and -5 becomes -1.
    node->loops = loops < 0 ? -1 : std::max(1, loops);
    node->loopType = type;
    return *this;
}

void Tween::Kill(bool complete) {
    if (!node || node->Done()) return;
    if (complete) node->Finish();
    // Finish may stop short when the link has expired; the node then counts as killed, never as
    // both killed and complete.
    node->killed = !node->completed;
}

void Tween::Complete(bool withCallbacks) {
    if (!node || node->Done()) return;
    node->Finish(withCallbacks);
    node->killed = !node->completed;
}

bool Tween::IsActive() const { return node && !node->Done(); }
bool Tween::IsComplete() const { return node && node->completed; }
bool Tween::IsPlaying() const { return IsActive() && node->begun; }
float Tween::Duration() const { return node ? node->duration : 0.0f; }

} // namespace Platform::Tween
