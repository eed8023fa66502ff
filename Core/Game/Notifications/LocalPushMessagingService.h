#pragma once

#include "Core/Game/Notifications/IPushMessagingService.h"

namespace Tamsel::Notifications {

// The push service of a machine without one: the check answers at once, on the calling thread, that the
// service is unavailable.
class LocalPushMessagingService final : public IPushMessagingService {
public:
    void CheckAndFixDependencies(CheckDone done) override {
        if (done) done(PushDependencyStatus::UnavailableOther);
    }
};

} // namespace Tamsel::Notifications
