#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace Tamsel::Core {

// Published by the login step when login or registration fails.
class LoginErrorEvent : public Messaging::IMessageBusEvent {
public:
    LoginErrorEvent(int result, int errorCode) : result(result), errorCode(errorCode) {}
    int result;
    int errorCode;
};

} // namespace Tamsel::Core
