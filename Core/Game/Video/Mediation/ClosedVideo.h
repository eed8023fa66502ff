#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

#include <string>
#include <utility>

namespace Tamsel::Video::Mediation {

// A rewarded video closed; `type` is the kind of ad ("Rewarded Video").
struct ClosedVideo : Messaging::IMessageBusEvent {
    explicit ClosedVideo(std::string type) : type(std::move(type)) {}
    std::string type;
};

} // namespace Tamsel::Video::Mediation
