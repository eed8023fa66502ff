#pragma once

#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Modules/Video/Runtime/Secondary/IVideoAnalyticsService.h"
#include "Modules/Video/Runtime/Secondary/IVideoEventsProxy.h"
#include "Modules/Video/Runtime/Secondary/IVideoNoAdsService.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Video {
class VideoAdSystem;
}

namespace Tamsel::Brovan::Video {

class IVideoProfitsService;

// The game's rewarded videos over the framework's video ad system: the no-ads perk answers a request at once
// as watched; otherwise the audio is muted (the proxy) while the ad system shows a video, and its answer is
// counted, reported and passed on. One video at a time: a request while one is under way is answered canceled
// at once and leaves that one alone. Without an ad system every request is canceled.
class VideoService : public IVideoService {
public:
    static constexpr const char* TotalVideosWatchedKey = "TOTAL_VIDEOS_WATCHED";

    // A port left empty is a do-nothing one.
    struct Collaborators {
        Tamsel::Video::VideoAdSystem* videoAdSystem = nullptr;
        IVideoNoAdsService* noAds = nullptr;
        IVideoProfitsService* profits = nullptr;
        IVideoEventsProxy* proxy = nullptr;
        IVideoAnalyticsService* analytics = nullptr;
        // The configuration's `no_ads_visible`: watched videos from which the no-ads offer shows.
        std::function<int()> noAdsVisible;
        Platform::Engine::Preferences* preferences = nullptr;
    };

    explicit VideoService(Collaborators collaborators);
    explicit VideoService(Platform::DI::DiContainer& container);

    int TotalVideosWatched() const override;
    bool HasVideo() override;
    bool HasNoAds() const override;
    bool HasNoAdsVisible() const override;
    void Initialize() override;
    void Dispose() override;
    void WatchVideo(const std::string& context, IVideoEventsListener& listener) override;
    void Tick(float deltaTime) override;

    bool IsVideoUnderWay() const { return underWay; }

private:
    void OnVideoShown(int request, const std::string& context, bool rewarded);

    Collaborators c;
    DefaultVideoNoAdsService noNoAds;
    DefaultVideoEventsProxy noProxy;
    DefaultVideoAnalyticsService noAnalytics;
    IVideoEventsListener* listener = nullptr;
    std::weak_ptr<const void> listenerAlive;
    std::string lastContext;
    // The request under way, so that a late answer to an earlier one is told apart.
    int request = 0;
    bool underWay = false;
    std::shared_ptr<const char> alive = std::make_shared<const char>('\0');
};

} // namespace Tamsel::Brovan::Video
