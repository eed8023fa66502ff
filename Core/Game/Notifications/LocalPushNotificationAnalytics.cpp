/*
 * Closes the loop that LocalPushNotificationApi opens: the tracking type stored in a
 * notification's data under TrackingTypeKey is read back once the player opens it, and names the
 * analytics event.
 */
#include "Core/Game/Notifications/LocalPushNotificationAnalytics.h"

#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"

namespace Tamsel::Notifications {

void LocalPushNotificationAnalytics::SendNotificationEvent(const std::map<std::string, std::string>& userData) {
    if (!analytics) return;
    const auto trackingType = userData.find(TrackingTypeKey);
    if (trackingType == userData.end() || trackingType->second.empty()) return;
    analytics->SendEvent(Analytics::DesignEvent(trackingType->second, {}, {Category}));
}

} // namespace Tamsel::Notifications
