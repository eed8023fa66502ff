#pragma once

#include <string>

namespace Platform::Notifications {

// The analytics of the push service's vendor, started with the service.
class IPushVendorAnalytics {
public:
    // The vendor's standard user property and event names.
    static constexpr const char* SignUpMethodProperty = "sign_up_method";
    static constexpr const char* LoginEvent = "login";

    virtual ~IPushVendorAnalytics() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

} // namespace Platform::Notifications
