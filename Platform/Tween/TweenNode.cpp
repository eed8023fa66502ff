#include "Platform/Tween/TweenNode.h"

#include <algorithm>
#include <cmath>

namespace Platform::Tween::detail {

void TweenNode::Run(const std::vector<std::function<void()>>& calls) {
    // A copy: a callback may add callbacks to the item it belongs to.
    const auto snapshot = calls;
    for (const auto& call : snapshot)
        if (call) call();
}

void TweenNode::Begin(bool callbacks) {
    begun = true;
    if (kind == Kind::Value && capture) capture();
    if (!callbacks) return;
    if (kind == Kind::Callback && callback) callback();
    Run(onStart);
}

float TweenNode::Progress(float local, bool atEnd) const {
    if (duration <= 0.0f) return loops > 0 && loopType == LoopType::Yoyo && loops % 2 == 0 ? 0.0f : 1.0f;
    float loop = std::floor(local / duration);
    float progress = local / duration - loop;
    if (atEnd) {
        // The end of the loop it is in: the last one, or the current one of a tween that loops forever.
        loop = loops > 0 ? static_cast<float>(loops - 1) : std::max(0.0f, std::ceil(local / duration) - 1.0f);
        progress = 1.0f;
    }
    const bool back = loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1;
    return back ? 1.0f - progress : progress;
}

void TweenNode::PlayTo(float local, bool callbacks) {
    switch (kind) {
    case Kind::Value:
        if (apply) apply(Evaluate(ease, Progress(local, false), overshoot));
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
            if (!item.begun) item.Begin(callbacks);
            if (item.Done()) continue;
            if (rel >= item.LoopsLength())
                item.Finish(callbacks);
            else
                item.PlayTo(rel, callbacks);
        }
        break;
    }
}

void TweenNode::Finish(bool callbacks) {
    if (Done()) return;
    if (LinkGone()) {
        killed = true;
        return;
    }
    if (!begun) Begin(callbacks);
    if (Done()) return;
    if (kind == Kind::Value) {
        if (apply) apply(Evaluate(ease, Progress(std::max(0.0f, elapsed - delay), true), overshoot));
    } else {
        PlayTo(LoopsLength(), callbacks);
        // An item placed after others ends where their float lengths add up, which the sequence's own length
        // may fall a hair short of: a finished sequence has finished every item it holds.
        for (std::size_t i = 0; i < entries.size() && !killed; ++i)
            if (!entries[i].node->Done()) entries[i].node->Finish(callbacks);
    }
    if (killed) return;
    completed = true;
    if (callbacks) Run(onComplete);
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
    if (loops > 0 && local >= LoopsLength()) {
        Finish();
        return true;
    }
    if (loops < 0 && duration <= 0.0f) return false;
    PlayTo(local);
    return Done();
}

} // namespace Platform::Tween::detail
