#pragma once

#include <string>

namespace Tamsel::Brovan::Video {

class IVideoEventsListener;

// Rewarded videos by context ("TIME_BUILDING", "TIME_RESEARCH", "WELCOME_BACK_X2", "VIP", "MULTIPLIER",
// "FREE_GACHA", "REFRESH_DRAFT"): what a watched video gives is the caller's. Owning the no-ads perk turns a
// request into an immediate success without a video.
class IVideoService {
public:
    virtual ~IVideoService() = default;
    // Every rewarded video watched on this device ("TOTAL_VIDEOS_WATCHED").
    virtual int TotalVideosWatched() const = 0;
    // A video can be shown now; when not, that is reported for the context last asked for.
    virtual bool HasVideo() = 0;
    // The no-ads perk is owned.
    virtual bool HasNoAds() const = 0;
    // The no-ads offer should be shown: enough videos watched, and the perk not owned.
    virtual bool HasNoAdsVisible() const = 0;
    // Initialises the framework's rewarded-video system.
    virtual void Initialize() = 0;
    // Forgets the listener: an answer that comes later is dropped.
    virtual void Dispose() = 0;
    // Plays a rewarded video for the place that `context` names; the listener hears whether it was watched.
    virtual void WatchVideo(const std::string& context, IVideoEventsListener& listener) = 0;
    // Ticks the video profit boost.
    virtual void Tick(float deltaTime) = 0;
};

} // namespace Tamsel::Brovan::Video
