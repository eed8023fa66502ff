#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace Tamsel::Video::Mediation {

// A video opened (published by nothing in this game).
struct OpenedVideo : Messaging::IMessageBusEvent {};

} // namespace Tamsel::Video::Mediation
