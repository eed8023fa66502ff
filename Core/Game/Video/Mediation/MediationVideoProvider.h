#pragma once

#include "Core/Game/Video/VideoAdProvider.h"
#include "Platform/Ads/IRewardedVideoEvents.h"
#include "Platform/DI/IInjectable.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform::Ads {
class IAdMediationService;
}
namespace Platform::Analytics {
struct AdImpression;
class IAppEventsService;
class IAttributionService;
class ISecondaryAnalyticsService;
} // namespace Platform::Analytics
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Messaging {
class IMessageBus;
}
namespace Tamsel::Video::Consent {
class IConsentService;
}

namespace Tamsel::Video::Mediation {

struct MediationSettings;

// The game's ad-network adapter (Mediation, once initialised) over the platform's ad mediation, which loads
// rewarded videos by itself: it turns the service's events into the video ad system's callbacks (a video
// closed without its reward finishes unrewarded; the canceled callback is never used), reports each step as a
// design event and on the message bus, passes the app's pause on, and reports every impression's revenue
// straight to the app-events, secondary and attribution services, past the analytics facade and its settings.
// The service is told the player's consent only when the consent service has it.
class MediationVideoProvider : public VideoAdProvider,
                               public Platform::DI::IInjectable,
                               private Platform::Ads::IRewardedVideoEvents {
public:
    static constexpr const char* RewardedVideoType = "Rewarded Video";
    static constexpr const char* Currency = "USD";

    struct Collaborators {
        Platform::Ads::IAdMediationService* service = nullptr;
        const MediationSettings* settings = nullptr;
        std::function<std::string()> userId;
        Analytics::IAnalyticsProvider* analytics = nullptr;
        Messaging::IMessageBus* messageBus = nullptr;
        Platform::Analytics::IAppEventsService* appEvents = nullptr;
        Platform::Analytics::ISecondaryAnalyticsService* secondary = nullptr;
        Platform::Analytics::IAttributionService* attribution = nullptr;
        const Consent::IConsentService* consent = nullptr;
        // A development build turns the service's adapter logs and its integration check on.
        bool debugBuild = false;
    };

    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(Collaborators collaborators);

    void SetUserId(const std::string& userId) override;
    bool IsVideoAvailable() const override;
    void SetVideoAvailable(bool available) override { _isVideoAvailable = available; }
    void Initialize() override;
    void Dispose() override;
    // Nothing: the service loads rewarded videos by itself.
    void PreloadVideo() override {}
    bool ShowVideo() override;
    bool ShowOfferWall() override { return false; }
    bool IsOfferwallAvailable() const override { return false; }

    bool WasInitialized() const { return _wasInitialized; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowFailed(int errorCode) override;
    void OnOpened() override;
    void OnClosed() override;
    void OnRewarded() override;
    void OnAvailable() override;
    void OnUnavailable() override;
    void OnImpression(const Platform::Analytics::AdImpression& impression);

    void Fail(int errorCode);
    std::string ServiceName() const;
    void SendDesignEvent(const std::string& name, std::vector<std::string> categories);
    std::vector<std::string> Categories() const;

    Collaborators c;
    bool _isVideoAvailable = false;
    bool _isVideoRewarded = false;
    bool _wasInitialized = false;
    int impressionSubscription = 0;
    int pauseListener = 0;
};

} // namespace Tamsel::Video::Mediation
