#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace Tamsel::Video::Mediation {

// A rewarded video ended (published by nothing in this game).
struct EndedVideo : Messaging::IMessageBusEvent {};

} // namespace Tamsel::Video::Mediation
