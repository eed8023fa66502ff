#pragma once

#include "Core/Game/Analytics/IEvent.h"

namespace Tamsel::Analytics {

// Sent once after a new account has been registered.
class CompleteRegistrationEvent final : public EventBase<CompleteRegistrationEvent> {};

} // namespace Tamsel::Analytics
