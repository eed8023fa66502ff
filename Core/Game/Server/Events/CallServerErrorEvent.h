#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

#include <memory>
#include <string>
#include <utility>

namespace Tamsel::Core {

class CallBase;

// Published by the call engine for a refused call (any code but the "none" codes), for a reply it cannot
// read, and for a call that got no response on its last try. ErrorId is the code in decimal.
class CallServerErrorEvent : public Messaging::IMessageBusEvent {
public:
    CallServerErrorEvent(std::shared_ptr<CallBase> call, int errorCode, std::string reply)
        : Call(std::move(call)), ErrorId(std::to_string(errorCode)), ErrorCode(errorCode), Reply(std::move(reply)) {}
    std::shared_ptr<CallBase> Call;
    std::string ErrorId;
    int ErrorCode;
    std::string Reply;
};

} // namespace Tamsel::Core
