#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"
#include "Core/Game/Server/CallException.h"

#include <memory>
#include <string>
#include <utility>

namespace Tamsel::Core {

class CallBase;

// Published by the call engine when the client fails to apply a reply: JSON that does not fit the call, or
// an exception while the reply is read or the OK path runs.
class CallClientErrorEvent : public Messaging::IMessageBusEvent {
public:
    CallClientErrorEvent(std::shared_ptr<CallBase> call, CallException exception, std::string reply)
        : Exception(std::move(exception)), Call(std::move(call)), Reply(std::move(reply)) {}
    CallException Exception;
    std::shared_ptr<CallBase> Call;
    std::string Reply;
};

} // namespace Tamsel::Core
