#pragma once

#include "Core/Game/Notifications/IPushMessagingController.h"

namespace Tamsel::Core {

// Stand-in until push messaging lands: it listens to nothing.
class DefaultPushMessagingController : public IPushMessagingController {
public:
    void Dispose() override {}
};

} // namespace Tamsel::Core
