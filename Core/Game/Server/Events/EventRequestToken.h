#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace Tamsel::Core {

// An event of the global bus that nothing publishes yet: the push token's handlers are installed on it as on a
// login (the push controller and the local notifications listen).
class EventRequestToken : public Messaging::IMessageBusEvent {};

} // namespace Tamsel::Core
