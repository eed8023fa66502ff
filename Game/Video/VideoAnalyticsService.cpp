/*
 * Wraps each report of the video service in its event type and passes it to the analytics
 * provider, if there is one.
 */
#include "Game/Video/VideoAnalyticsService.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/MaxVideosEvent.h"
#include "Core/Game/Analytics/NoVideosEvent.h"
#include "Core/Game/Analytics/ShowAdEvent.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Video {

// TryResolve gives null when no provider is bound. The lookup happens once, so a provider bound
// later goes unnoticed.
VideoAnalyticsService::VideoAnalyticsService(Platform::DI::DiContainer& container)
    : VideoAnalyticsService(container.TryResolve<Analytics::IAnalyticsProvider>()) {}

void VideoAnalyticsService::SendMaxVideosAnalytic(const std::string& context) {
    if (analytics) analytics->SendEvent(Analytics::MaxVideosEvent(context));
}

void VideoAnalyticsService::SendNoVideosAnalytic(const std::string& context) {
    if (analytics) analytics->SendEvent(Analytics::NoVideosEvent(context));
}

// With the perk active the event is named "NO_ADS" and has the categories "ShowAd" and the
// context.
void VideoAnalyticsService::SendShowAdAnalytic(const std::string& context, bool noAdsActive) {
    if (analytics) analytics->SendEvent(Analytics::ShowAdEvent(context, noAdsActive));
}

} // namespace Tamsel::Brovan::Video
