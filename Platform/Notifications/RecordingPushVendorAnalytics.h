#pragma once

#include "Platform/Notifications/LocalPushVendorAnalytics.h"

#include <memory>
#include <vector>

namespace Platform::Notifications {

// Fake for tests: the local form's calls kept in memory, in order.
class RecordingPushVendorAnalytics final : public LocalPushVendorAnalytics {
public:
    RecordingPushVendorAnalytics() : LocalPushVendorAnalytics(std::make_unique<Analytics::RecordedCalls>()) {}

    const std::vector<Analytics::ServiceCall>& Calls() const {
        return static_cast<const Analytics::RecordedCalls&>(log()).calls;
    }
};

} // namespace Platform::Notifications
