#include "Platform/Tween/TweenNode.h"

#include <algorithm>

namespace Platform::Tween::detail {

void TweenNode::Run(const std::vector<std::function<void()>>& calls) {
    // A copy: a callback may add callbacks to the item it belongs to.
    const auto snapshot = calls;
    for (const auto& call : snapshot)
        if (call) call();
}

void TweenNode::Begin() {
    begun = true;
    if (kind == Kind::Value && capture) capture();
    if (kind == Kind::Callback && callback) callback();
    Run(onStart);
}

void TweenNode::PlayTo(float local) {
    switch (kind) {
    case Kind::Value:
        if (apply) apply(Evaluate(ease, duration > 0.0f ? local / duration : 1.0f, overshoot));
        break;
    case Kind::Callback: break;
    case Kind::Sequence:
        // By index: an item's callback may place nothing here (placing into a playing sequence is refused),
        // but it may kill this sequence, which ends the pass.
        for (std::size_t i = 0; i < entries.size() && !killed; ++i) {
            TweenNode& item = *entries[i].node;
            if (item.Done()) continue;
            if (item.LinkGone()) {
                item.killed = true;
                continue;
            }
            const float rel = local - entries[i].at - item.delay;
            if (rel < 0.0f) continue;
            if (!item.begun) item.Begin();
            if (item.Done()) continue;
            if (rel >= item.duration)
                item.Finish();
            else
                item.PlayTo(rel);
        }
        break;
    }
}

void TweenNode::Finish() {
    if (Done()) return;
    if (LinkGone()) {
        killed = true;
        return;
    }
    if (!begun) Begin();
    if (Done()) return;
    PlayTo(duration);
    if (killed) return;
    completed = true;
    Run(onComplete);
}

bool TweenNode::Advance(float dt) {
    if (Done()) return true;
    if (LinkGone()) {
        killed = true;
        return true;
    }
    elapsed += std::max(0.0f, dt);
    const float local = elapsed - delay;
    if (local < 0.0f) return false;
    if (!begun) Begin();
    if (Done()) return true;
    if (local >= duration) {
        Finish();
        return true;
    }
    PlayTo(local);
    return Done();
}

} // namespace Platform::Tween::detail
