#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

#include <string>
#include <utility>

namespace Tamsel::Core {

// Every boot step of a step manager has completed (on the plain bus).
struct LoadingEndEvent : Messaging::IMessageBusEvent {
    LoadingEndEvent(float endTime, float delta, std::string scene)
        : endTime(endTime), delta(delta), scene(std::move(scene)) {}
    float endTime;     // seconds since the application started
    float delta;       // seconds since the manager started
    std::string scene; // the active scene when loading ended
};

} // namespace Tamsel::Core
