#pragma once

#include <string>

namespace Platform::Analytics {
class IAdImpressionFeed;
}

namespace Platform::Ads {

class IRewardedVideoEvents;

// The ad-mediation service: it loads rewarded videos from many ad networks by itself, shows one when asked,
// reports each step as a rewarded-video event and the revenue of each impression on its impression feed.
// Main thread only; events come from the frame loop.
class IAdMediationService {
public:
    virtual ~IAdMediationService() = default;

    // The service's own names: as an analytics category, as the "ad_platform" of an impression report, and as
    // the mediation network of an ad-revenue report.
    virtual std::string ServiceName() const = 0;
    virtual std::string PlatformName() const = 0;
    virtual std::string MediationNetwork() const = 0;

    // The events go to every subscriber, in the order they subscribed; one removed is not called again.
    virtual void Subscribe(IRewardedVideoEvents& events) = 0;
    virtual void Unsubscribe(IRewardedVideoEvents& events) = 0;
    virtual Analytics::IAdImpressionFeed& Impressions() = 0;

    virtual void SetClientSideRewardCallbacks(bool enabled) = 0;
    virtual void SetAdaptersDebug(bool enabled) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // `gameId` is the app's key at the service: a credential, never logged.
    virtual void Init(const std::string& gameId) = 0;
    // The player consents to personalised ads.
    virtual void SetConsent(bool consent) = 0;
    virtual void SetNetworkStateTracking(bool enabled) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

} // namespace Platform::Ads
