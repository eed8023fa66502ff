#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace Tamsel::Core {

// A step manager has started (on the plain bus).
struct LoadingStartEvent : Messaging::IMessageBusEvent {
    explicit LoadingStartEvent(float startTime) : startTime(startTime) {}
    float startTime; // seconds since the application started
};

} // namespace Tamsel::Core
