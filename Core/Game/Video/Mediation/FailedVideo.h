#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace Tamsel::Video::Mediation {

// A rewarded video could not be shown.
struct FailedVideo : Messaging::IMessageBusEvent {};

} // namespace Tamsel::Video::Mediation
