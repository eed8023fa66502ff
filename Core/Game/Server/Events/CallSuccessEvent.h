#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

#include <memory>
#include <string>
#include <utility>

namespace Tamsel::Core {

class CallBase;

// Published by the call engine for a reply that is not a server error. Reply is the reply text as received.
class CallSuccessEvent : public Messaging::IMessageBusEvent {
public:
    CallSuccessEvent(std::shared_ptr<CallBase> call, std::string reply)
        : Call(std::move(call)), Reply(std::move(reply)) {}
    std::shared_ptr<CallBase> Call;
    std::string Reply;
};

} // namespace Tamsel::Core
