#pragma once

#include <functional>
#include <string_view>

namespace Tamsel::Notifications {

// The answer of the push service's dependency check on the device.
enum class PushDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissingPermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view ToString(PushDependencyStatus status);

// The push-messaging service: before it can be used it checks (and where it can, repairs) what it needs on
// the device. The answer may come on a thread of the service's own, not the main thread.
class IPushMessagingService {
public:
    using CheckDone = std::function<void(PushDependencyStatus status)>;

    virtual ~IPushMessagingService() = default;
    virtual void CheckAndFixDependencies(CheckDone done) = 0;
};

} // namespace Tamsel::Notifications
