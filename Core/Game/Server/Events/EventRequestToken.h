#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace Tamsel::Core {

// Published by the local-notification service when it starts; the push-token sender hears it.
class EventRequestToken : public Messaging::IMessageBusEvent {};

} // namespace Tamsel::Core
