#pragma once

namespace Platform::Ads {

// The ad-mediation service's rewarded-video events, on the main thread.
class IRewardedVideoEvents {
public:
    virtual ~IRewardedVideoEvents() = default;
    // A show asked for could not play; the code is the service's.
    virtual void OnShowFailed(int errorCode) = 0;
    virtual void OnOpened() = 0;
    virtual void OnClosed() = 0;
    // The video earned its reward (before or after it closed).
    virtual void OnRewarded() = 0;
    // A video is loaded and can be shown.
    virtual void OnAvailable() = 0;
    virtual void OnUnavailable() = 0;
};

} // namespace Platform::Ads
