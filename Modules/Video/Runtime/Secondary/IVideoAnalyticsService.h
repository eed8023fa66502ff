#pragma once

#include <string>

namespace Tamsel::Brovan::Video {

// The video service's analytics, by the context of the video.
class IVideoAnalyticsService {
public:
    virtual ~IVideoAnalyticsService() = default;
    // The day's videos are used up.
    virtual void SendMaxVideosAnalytic(const std::string& context) = 0;
    // No video to show.
    virtual void SendNoVideosAnalytic(const std::string& context) = 0;
    // A video answered as watched; `noAdsActive` when the perk stood in for it.
    virtual void SendShowAdAnalytic(const std::string& context, bool noAdsActive) = 0;
};

// Nothing is reported (the game binds its own, over the analytics entry point).
class DefaultVideoAnalyticsService : public IVideoAnalyticsService {
public:
    void SendMaxVideosAnalytic(const std::string&) override {}
    void SendNoVideosAnalytic(const std::string&) override {}
    void SendShowAdAnalytic(const std::string&, bool) override {}
};

} // namespace Tamsel::Brovan::Video
