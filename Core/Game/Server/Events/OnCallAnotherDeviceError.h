#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

#include <memory>
#include <utility>

namespace Tamsel::Core {

class CallBase;

// Published when the server answers that the session is now used on another device (code 101). While the
// kernel blocks calls on an invalid session the call then ends with neither callback, so whoever must react
// (the restart manager) listens to this event.
class OnCallAnotherDeviceError : public Messaging::IMessageBusEvent {
public:
    explicit OnCallAnotherDeviceError(std::shared_ptr<CallBase> call) : _call(std::move(call)) {}
    const std::shared_ptr<CallBase>& CallObject() const { return _call; }

private:
    std::shared_ptr<CallBase> _call;
};

} // namespace Tamsel::Core
