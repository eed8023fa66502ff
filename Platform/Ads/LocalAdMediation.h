#pragma once

#include "Platform/Ads/IAdMediationService.h"
#include "Platform/Ads/RewardedVideoSubscribers.h"
#include "Platform/Routines/Routine.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Platform::Analytics {
class AdImpressionFeed;
}
namespace Platform::Engine {
class World;
}

namespace Platform::Ads {

// The ad mediation of a desktop, where no ad network plays: a video is available `loadSeconds` of game time
// after Init (0: in the next frame); a show "plays" for `playSeconds` (0: until the next frame), logs a line,
// and then raises opened, rewarded and closed, then unavailable, and available again after `loadSeconds`; it
// publishes one impression of revenue 0 from the network "local". A show without a video fails with 509.
//
// What a show does is read, at Init and at each show, from the file "ads/mediation.json" in the app's data
// folder, {"outcome": "reward" | "close" | "fail" | "never", "errorCode": 509}: a reward (the default, also
// without a file), a close without the reward, a failure with that code (509 unless given), or never a video.
// A file that is not a regular file of at most MaxSettingsBytes, not JSON or not of that shape is logged and
// read as a reward. The world runs the events and must outlive the service; events still due when the
// service goes are dropped.
class LocalAdMediation final : public IAdMediationService {
public:
    enum class Outcome { Reward, CloseUnrewarded, Fail, NeverAvailable };
    static constexpr std::uintmax_t MaxSettingsBytes = 4096;
    static constexpr int NoAdsToShow = 509;

    // "ads/mediation.json" in the app's data folder.
    static std::filesystem::path DefaultSettingsFile();

    LocalAdMediation(Engine::World& world, Analytics::AdImpressionFeed& impressions,
                     std::filesystem::path settingsFile = DefaultSettingsFile());
    ~LocalAdMediation() override;

    double loadSeconds = 0.0;
    double playSeconds = 0.0;

    std::string ServiceName() const override { return "LocalAdMediation"; }
    std::string PlatformName() const override { return "local_ad_mediation"; }
    std::string MediationNetwork() const override { return "local_mediation"; }

    void Subscribe(IRewardedVideoEvents& events) override { subscribers.Add(events); }
    void Unsubscribe(IRewardedVideoEvents& events) override { subscribers.Remove(events); }
    Analytics::IAdImpressionFeed& Impressions() override;

    void SetClientSideRewardCallbacks(bool) override {}
    void SetAdaptersDebug(bool) override {}
    void ValidateIntegration() override;
    void SetUserId(const std::string&) override {}
    void Init(const std::string& gameId) override;
    void SetConsent(bool consent) override;
    void SetNetworkStateTracking(bool) override {}
    bool IsRewardedVideoAvailable() const override { return available; }
    void ShowRewardedVideo() override;
    void OnApplicationPause(bool paused) override;

    // The outcome the settings file chooses now (logged when the file is refused).
    Outcome ReadOutcome(int& errorCode) const;
    bool initialized() const { return started; }
    // Lets the routine scheduler drop the events of a service that has gone.
    std::weak_ptr<const void> aliveHandle() const { return alive; }

private:
    Routines::Routine LoadVideo();
    Routines::Routine Play(Outcome outcome, int errorCode);
    Routines::Routine FailShow();
    void Publish();

    Engine::World* world;
    Analytics::AdImpressionFeed* impressions;
    std::filesystem::path settingsFile;
    RewardedVideoSubscribers subscribers;
    bool started = false;
    bool available = false;
    bool loading = false;
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

} // namespace Platform::Ads
