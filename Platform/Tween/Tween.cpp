#include "Platform/Tween/Tween.h"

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
    if (node) node->onStart.push_back(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (node) node->onComplete.push_back(std::move(callback));
    return *this;
}

void Tween::Kill(bool complete) {
    if (!node || node->Done()) return;
    if (complete) node->Finish();
    node->killed = !node->completed;
}

bool Tween::IsActive() const { return node && !node->Done(); }
bool Tween::IsComplete() const { return node && node->completed; }
bool Tween::IsPlaying() const { return IsActive() && node->begun; }
float Tween::Duration() const { return node ? node->duration : 0.0f; }

} // namespace Platform::Tween
