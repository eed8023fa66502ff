#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

#include <string>
#include <utility>

namespace Tamsel::Video::Mediation {

// A rewarded video opened; `type` is the kind of ad ("Rewarded Video").
struct StartedVideo : Messaging::IMessageBusEvent {
    explicit StartedVideo(std::string type) : type(std::move(type)) {}
    std::string type;
};

} // namespace Tamsel::Video::Mediation
