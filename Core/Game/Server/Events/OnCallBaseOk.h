#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

#include <memory>
#include <utility>

namespace Tamsel::Core {

class CallBase;

// Published by every successful call before its OK callback runs.
class OnCallBaseOk : public Messaging::IMessageBusEvent {
public:
    explicit OnCallBaseOk(std::shared_ptr<CallBase> call) : _call(std::move(call)) {}
    const std::shared_ptr<CallBase>& CallObject() const { return _call; }

private:
    std::shared_ptr<CallBase> _call;
};

} // namespace Tamsel::Core
