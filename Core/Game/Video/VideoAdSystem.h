#pragma once

#include "Core/Game/Video/EProvider.h"
#include "Core/Game/Video/VideoAdProvider.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
enum class VIDEO_AD_EVENT_ACTION : std::int32_t;
} // namespace Tamsel::Analytics
namespace Tamsel::Core::Game::Base::Model {
struct ConfigurationStaticModel;
}
namespace Tamsel::Core::Game::Utils {
class ITimeProvider;
}

namespace Tamsel::Video {

// The framework's rewarded videos over the scene's ad-network adapters: ordered by the configuration's
// `video_ad_providers_order`, at most `max_daily_video_ads` watched a UTC day (counted in the preferences,
// reset only by Initialize), one show at a time, each step reported as a VideoAdEvent.
//
// Every request is answered once: a refused preload or show answers false at once, a show that no adapter
// takes ends at once with false, and the show callback is forgotten when it is called, so a late report of
// the same video answers nothing more.
class VideoAdSystem : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    static constexpr const char* WatchedVideosKey = "VideoAdSystem_watchedVideos";
    static constexpr const char* ResetDateKey = "VideoAdSystem_lastWatchedVideosResetDate";

    using Callback = std::function<void(bool)>;
    using Configuration = Core::Game::Base::Model::ConfigurationStaticModel;

    struct Collaborators {
        // The game data's configuration row; none before the game data is there (videos are then off).
        std::function<std::shared_ptr<const Configuration>()> configuration;
        // The player's id at the server.
        std::function<std::string()> userId;
        const Core::Game::Utils::ITimeProvider* serverClock = nullptr;
        Analytics::IAnalyticsProvider* analytics = nullptr;
        Platform::Engine::Preferences* preferences = nullptr;
    };

    // The adapters, set in the scene; entries may be empty.
    std::vector<Platform::Engine::Ref<VideoAdProvider>> adProviders;

    static void DescribeFields(Platform::Fields::Fields<VideoAdSystem>& f) {
        f("adProviders", &VideoAdSystem::adProviders);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(Collaborators collaborators);

    // The daily reset, the provider order, and each adapter told the player and the callbacks, initialised.
    void Initialize();
    // Disposes every adapter; a request still waiting is answered false.
    void Dispose();
    void PreloadVideo(Callback onVideoReceived);
    void ShowVideo(const std::string& context, Callback onVideoShown);
    // Not capped and some adapter has a video.
    bool IsVideoAvailable() const;
    bool IsMaxWatchedVideosReached() const;
    // Videos watched today (rewarded or not).
    int watchedVideos() const;
    void SetWatchedVideos(int value);
    // The configuration's cap; 0 without a configuration.
    int MaxDailyVideos() const;
    bool ShowOfferwall(std::function<void()> onOfferwallOpened, std::function<void()> onOfferwallClosed);
    bool IsOfferwallAvailable() const;

    bool IsShowingVideo() const { return _showingVideo; }
    const std::vector<EProvider>& AdProvidersOrder() const { return _adProvidersOrder; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<const Configuration> Config() const;
    bool VideosEnabled() const;
    int ReadResetDate();
    void ResetDailyCount();
    std::vector<VideoAdProvider*> Providers() const;
    // The adapters to ask for a show, in the order they are asked.
    std::vector<VideoAdProvider*> ShowOrder() const;
    void AnswerShow(bool shown);
    void Send(Analytics::VIDEO_AD_EVENT_ACTION action, const std::string& zone, const std::string& provider);

    void OnVideoReceived();
    void OnVideoNotReceived();
    void OnVideoFinished(const std::string& providerName, bool rewarded);
    void OnVideoCanceled();
    void OnPlaybackFailed();
    void OnOfferwall(const char* name, const std::function<void()>& callback);

    Collaborators c;
    Callback _pendingPreload;
    Callback _pendingShow;
    std::function<void()> _offerwallOpened;
    std::function<void()> _offerwallClosed;
    int _adProviderReplies = 0;
    bool _adProviderTracked = false;
    std::string _currentContext;
    bool _showingVideo = false;
    // Set while the adapters are asked for a show: a failure reported then only declines the show.
    bool _askingProviders = false;
    std::vector<EProvider> _adProvidersOrder;
};

} // namespace Tamsel::Video
