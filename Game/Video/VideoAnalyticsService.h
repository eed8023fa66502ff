#pragma once

#include "Modules/Video/Runtime/Secondary/IVideoAnalyticsService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}

namespace Tamsel::Brovan::Video {

// The video service's reports as the analytics' design events (MaxVideos, NoVideos, ShowAd); without an
// analytics entry point nothing is sent.
class VideoAnalyticsService : public IVideoAnalyticsService {
public:
    explicit VideoAnalyticsService(Analytics::IAnalyticsProvider* analytics) : analytics(analytics) {}
    explicit VideoAnalyticsService(Platform::DI::DiContainer& container);

    void SendMaxVideosAnalytic(const std::string& context) override;
    void SendNoVideosAnalytic(const std::string& context) override;
    void SendShowAdAnalytic(const std::string& context, bool noAdsActive) override;

private:
    Analytics::IAnalyticsProvider* analytics;
};

} // namespace Tamsel::Brovan::Video
