#pragma once

#include "Platform/Analytics/CallLog.h"
#include "Platform/Notifications/IPushVendorAnalytics.h"

#include <memory>

namespace Platform::Notifications {

// The push vendor's analytics on a desktop: every call written to its log ("push-vendor" in the data folder's
// analytics/, beside the other analytics services').
class LocalPushVendorAnalytics : public IPushVendorAnalytics {
public:
    static constexpr const char* ServiceName = "push-vendor";

    explicit LocalPushVendorAnalytics(std::unique_ptr<Analytics::CallLog> log);
    LocalPushVendorAnalytics();

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void LogEvent(const std::string& name) override;

protected:
    Analytics::CallLog& log() { return *callLog; }
    const Analytics::CallLog& log() const { return *callLog; }

private:
    std::unique_ptr<Analytics::CallLog> callLog;
};

} // namespace Platform::Notifications
