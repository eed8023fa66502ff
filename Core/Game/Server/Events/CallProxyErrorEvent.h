#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

#include <memory>
#include <string>
#include <utility>

namespace Tamsel::Core {

class CallBase;

// Published by the call engine for an HTML reply page (a proxy or an ISP in the way). It carries the code 4
// (ConnectionError) and a fixed text, while the call itself holds 7 (ProxyError).
class CallProxyErrorEvent : public Messaging::IMessageBusEvent {
public:
    static constexpr int ConnectionError = 4;

    explicit CallProxyErrorEvent(std::shared_ptr<CallBase> call)
        : Call(std::move(call)), ErrorId("PROXY_ERROR"), ErrorCode(ConnectionError),
          Reply("Your ISP or proxy is blocking the connection to the game servers.") {}
    std::shared_ptr<CallBase> Call;
    std::string ErrorId;
    int ErrorCode;
    std::string Reply;
};

} // namespace Tamsel::Core
