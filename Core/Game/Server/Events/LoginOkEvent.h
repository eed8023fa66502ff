#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace Tamsel::Core {

// Published by the login step when login or registration succeeds; the sign-in step's link check and the
// push services hear it.
class LoginOkEvent : public Messaging::IMessageBusEvent {};

} // namespace Tamsel::Core
