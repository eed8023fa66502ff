#pragma once

#include <map>
#include <string>

namespace Tamsel::Analytics {
class IAnalyticsProvider;
}

namespace Tamsel::Notifications {

// Reports the notification that opened the app.
class LocalPushNotificationAnalytics {
public:
    static constexpr const char* TrackingTypeKey = "TrackingType";
    static constexpr const char* Category = "NOTIFICATION_CLICK";

    explicit LocalPushNotificationAnalytics(Analytics::IAnalyticsProvider* analytics) : analytics(analytics) {}

    // A design event named by the data's non-empty "TrackingType", in the category "NOTIFICATION_CLICK";
    // nothing without one, or without analytics.
    void SendNotificationEvent(const std::map<std::string, std::string>& userData);

private:
    Analytics::IAnalyticsProvider* analytics;
};

} // namespace Tamsel::Notifications
