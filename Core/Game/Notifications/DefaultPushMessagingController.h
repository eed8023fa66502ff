#pragma once

#include "Core/Game/Notifications/IPushMessagingController.h"

namespace Tamsel::Core {

// The do-nothing controller of a game scene composed without the kernel's (tests): it listens to nothing.
class DefaultPushMessagingController : public IPushMessagingController {
public:
    void Dispose() override {}
};

} // namespace Tamsel::Core
