#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace Tamsel::Core {

// Published by code that applied a server action locally before the reply, when the call fails; the restart
// manager hears it.
class SyncErrorEvent : public Messaging::IMessageBusEvent {
public:
    explicit SyncErrorEvent(int errorCode) : ErrorCode(errorCode) {}
    int ErrorCode;
};

} // namespace Tamsel::Core
