#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace Tamsel::Core {

// Published after a successful registration or login call, once the profile has been filled.
class EventUserLoaded : public Messaging::IMessageBusEvent {};

} // namespace Tamsel::Core
