/*
 * Runs a widget's life as fixed steps around virtual hooks, with one flag pairing each
 * subscription with its removal.
 */
#include "Core/Game/UI/BaseWidget.h"

namespace Tamsel::Core::UI {

void BaseWidget::Initialize() {
    TimeElapsed = 0.0f;
    InitializeInternal();
    SubscribeToEvents();
}

void BaseWidget::SubscribeToEvents() {
    if (_isSubscribedToEvents) UnSubscribeToEventsInternal();
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void BaseWidget::UnSubscribeToEvents() {
    if (!_isSubscribedToEvents) return;
    UnSubscribeToEventsInternal();
    _isSubscribedToEvents = false;
}

void BaseWidget::Tick(float deltaTime) {
    TimeElapsed += deltaTime;
    TickInternal(deltaTime);
}

void BaseWidget::Dispose() {
    // Events are cut off before DisposeInternal runs, so its overrides need not unsubscribe.
    UnSubscribeToEvents();
    DisposeInternal();
}

} // namespace Tamsel::Core::UI
