#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

#include <memory>
#include <utility>

namespace Tamsel::Core {

class CallBase;

// Published by the call engine when a request is handed to the network (once per try).
class CallStartedEvent : public Messaging::IMessageBusEvent {
public:
    explicit CallStartedEvent(std::shared_ptr<CallBase> call) : Call(std::move(call)) {}
    std::shared_ptr<CallBase> Call;
};

} // namespace Tamsel::Core
