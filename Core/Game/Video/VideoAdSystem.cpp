/*
 * Spreads video requests over the ad adapters and turns their reports into answers, analytics
 * events and a daily count. Injection comes first, then Initialize, which reads the configuration
 * and wires the callbacks through which adapters report. A preload goes to every adapter at once,
 * while a show asks them one by one until one accepts. The answer then waits in a pending callback
 * until a report handler takes it out and calls it. The handlers share the showing flag, the reply
 * counters and the pending callbacks, so the order in which they change them matters.
 */
#include "Core/Game/Video/VideoAdSystem.h"

#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/VideoAdEvent.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/User/UserModel.h"
#include "Core/Game/Video/VideoAdProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"

#include <utility>

namespace Tamsel::Video {

using Analytics::VIDEO_AD_EVENT_ACTION;
using Platform::Engine::Log;

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// The UTC day of a Unix time.
std::int64_t UtcDay(std::int64_t seconds) {
    // Rounds down on both sides of zero, where plain division would put the seconds around the
    // epoch into one day. For example 86399 gives day 0, -1 gives -(86400 / 86400) = -1, and
    // -86401 gives -(172800 / 86400) = -2.
    return seconds >= 0 ? seconds / SecondsPerDay : -((-seconds + SecondsPerDay - 1) / SecondsPerDay);
}

} // namespace

void VideoAdSystem::Inject(Platform::DI::DiContainer& container) {
    auto* model = container.TryResolve<Core::Game::Base::Model::IGameStaticModel>();
    auto* user = container.TryResolve<Core::User::UserModel>();
    Collaborators collaborators;
    // Asked anew on every use instead of stored, so a configuration that arrives after injection
    // is still seen. The raw model pointer is captured, so the model must outlive this system.
    collaborators.configuration = [model]() -> std::shared_ptr<const Configuration> {
        return model ? model->GetConfiguration() : nullptr;
    };
    collaborators.userId = [user] { return user ? user->Id() : std::string(); };
    collaborators.serverClock = container.TryResolve<Core::ServerTimeController>();
    collaborators.analytics = container.TryResolve<Analytics::IAnalyticsProvider>();
    collaborators.preferences = container.TryResolve<Platform::Engine::Preferences>();
    InjectDependencies(std::move(collaborators));
}

void VideoAdSystem::InjectDependencies(Collaborators collaborators) { c = std::move(collaborators); }

std::shared_ptr<const VideoAdSystem::Configuration> VideoAdSystem::Config() const {
    return c.configuration ? c.configuration() : nullptr;
}

bool VideoAdSystem::VideosEnabled() const {
    const auto configuration = Config();
    return configuration && configuration->video_ads_enabled;
}

int VideoAdSystem::MaxDailyVideos() const {
    const auto configuration = Config();
    return configuration ? configuration->max_daily_video_ads : 0;
}

int VideoAdSystem::watchedVideos() const { return c.preferences ? c.preferences->GetInt(WatchedVideosKey, 0) : 0; }

void VideoAdSystem::SetWatchedVideos(int value) {
    if (c.preferences) c.preferences->SetInt(WatchedVideosKey, value);
}

// Without a configuration the cap is 0, and 0 >= 0 counts as reached. With a cap of 3 the third
// watched video closes the day.
bool VideoAdSystem::IsMaxWatchedVideosReached() const { return watchedVideos() >= MaxDailyVideos(); }

// The first read stores the current server time as the reset date, so on a first run
// ResetDailyCount finds the same day and leaves the count alone.
int VideoAdSystem::ReadResetDate() {
    if (!c.preferences) return 0;
    if (!c.preferences->HasKey(ResetDateKey))
        c.preferences->SetInt(ResetDateKey, c.serverClock ? c.serverClock->Time() : 0);
    return c.preferences->GetInt(ResetDateKey, 0);
}

void VideoAdSystem::ResetDailyCount() {
    if (!c.preferences || !c.serverClock) {
        Log::Error("#Video# The video ad system has no preferences or server clock: the daily count is not reset");
        return;
    }
    const std::int32_t now = c.serverClock->Time();
    // Compares calendar days, not elapsed time: a reset at second 86340 and a start at 86400 are a
    // minute apart but on days 0 and 1, so the count is cleared. A stored date later than now
    // clears it too.
    if (UtcDay(ReadResetDate()) == UtcDay(now)) return;
    c.preferences->SetInt(ResetDateKey, now);
    SetWatchedVideos(0);
}

std::vector<VideoAdProvider*> VideoAdSystem::Providers() const {
    std::vector<VideoAdProvider*> providers;
    for (const auto& provider : adProviders)
        if (VideoAdProvider* live = provider.Get()) providers.push_back(live);
    return providers;
}

void VideoAdSystem::Initialize() {
    // Runs before the adapters start, so the cap is already checked against today's count when
    // their first reports come in.
    ResetDailyCount();
    // Emptied first, so a second Initialize does not list the providers twice.
    _adProvidersOrder.clear();
    if (const auto configuration = Config()) {
        for (const std::string& name : configuration->video_ad_providers_order) {
            const EProvider id = ParseProvider(name);
            if (id == EProvider::MaxServiceId)
                Log::Warning("#Video# The provider order names " + name + ", which is no ad provider: it is skipped");
            else
                _adProvidersOrder.push_back(id);
        }
    }
    const std::string userId = c.userId ? c.userId() : std::string();
    const std::weak_ptr<const void> alive = aliveHandle();
    // Each callback first checks that this system is still there: an adapter may outlive it.
    auto notice = [this, alive](void (VideoAdSystem::*handler)()) {
        return [this, alive, handler] {
            if (!alive.expired()) (this->*handler)();
        };
    };
    for (VideoAdProvider* provider : Providers()) {
        provider->SetUserId(userId);
        provider->SetCallbacks(
            notice(&VideoAdSystem::OnVideoReceived), notice(&VideoAdSystem::OnVideoNotReceived),
            [this, alive](const std::string& providerName, bool rewarded) {
                if (!alive.expired()) OnVideoFinished(providerName, rewarded);
            },
            notice(&VideoAdSystem::OnVideoCanceled), notice(&VideoAdSystem::OnPlaybackFailed),
            [this, alive] {
                if (!alive.expired()) OnOfferwall("OfferwallOpened", _offerwallOpened);
            },
            [this, alive] {
                if (!alive.expired()) OnOfferwall("OfferwallClosed", _offerwallClosed);
            });
        // Comes last for each adapter, so one that reports from inside its own initialisation
        // already has the user id and the callbacks.
        provider->Initialize();
    }
}

void VideoAdSystem::Dispose() {
    for (VideoAdProvider* provider : Providers()) provider->Dispose();
    // No adapter reports any more: what still waits would wait for good.
    _showingVideo = false;
    AnswerShow(false);
    if (Callback preload = std::exchange(_pendingPreload, nullptr)) preload(false);
}

// The callbacks held by the adapters capture this object, so they are dropped when it goes.
void VideoAdSystem::OnDestroy() {
    for (VideoAdProvider* provider : Providers()) provider->ClearCallbacks();
}

void VideoAdSystem::PreloadVideo(Callback onVideoReceived) {
    if (!VideosEnabled()) {
        if (onVideoReceived) onVideoReceived(false);
        return;
    }
    // Starts a new round: the replies are counted against the number of adapters, and the tracked
    // flag limits the round to one Available or NoVideos event.
    _adProviderReplies = 0;
    _adProviderTracked = false;
    if (IsMaxWatchedVideosReached()) {
        if (onVideoReceived) onVideoReceived(false);
        return;
    }
    // A preload without a callback keeps the answer a caller still waits for.
    if (onVideoReceived) _pendingPreload = std::move(onVideoReceived);
    // The counters and the callback are set by now, so an adapter that reports from inside this
    // call is counted and answered correctly.
    for (VideoAdProvider* provider : Providers()) provider->PreloadVideo();
}

// With no order configured, the scene's order is used. Otherwise an adapter the order does not
// name is left out: the order B, A over the adapters A, B, C gives B, A, and C is never asked for
// a show.
std::vector<VideoAdProvider*> VideoAdSystem::ShowOrder() const {
    const std::vector<VideoAdProvider*> providers = Providers();
    if (_adProvidersOrder.empty()) return providers;
    std::vector<VideoAdProvider*> ordered;
    for (EProvider id : _adProvidersOrder)
        for (VideoAdProvider* provider : providers)
            if (provider->AdProvider() == id) ordered.push_back(provider);
    return ordered;
}

void VideoAdSystem::ShowVideo(const std::string& context, Callback onVideoShown) {
    if (!VideosEnabled()) {
        if (onVideoShown) onVideoShown(false);
        return;
    }
    if (IsMaxWatchedVideosReached()) {
        // Unlike a refused preload, a show refused by the cap is reported, with the context that
        // asked for it.
        Send(VIDEO_AD_EVENT_ACTION::MaxVideos, context, "");
        if (onVideoShown) onVideoShown(false);
        return;
    }
    if (_showingVideo) {
        // The video under way keeps its context and its answer.
        Log::Warning("#Video# A video for " + context + " is asked for while the one for " + _currentContext +
                     " plays: refused");
        if (onVideoShown) onVideoShown(false);
        return;
    }
    // Context, callback and flags are stored before any adapter is asked, because a report made
    // from inside an adapter's ShowVideo already reads them.
    _currentContext = context;
    _pendingShow = std::move(onVideoShown);
    _showingVideo = true;
    _askingProviders = true;
    bool started = false;
    for (VideoAdProvider* provider : ShowOrder())
        if (provider->ShowVideo()) {
            started = true;
            break;
        }
    _askingProviders = false;
    // The callback stays pending here; the report handlers or Dispose answer it later.
    if (started) return;
    Log::Warning("#Video# No ad provider shows a video for " + context);
    _showingVideo = false;
    AnswerShow(false);
}

bool VideoAdSystem::IsVideoAvailable() const {
    const std::vector<VideoAdProvider*> providers = Providers();
    if (IsMaxWatchedVideosReached() || providers.empty()) return false;
    for (VideoAdProvider* provider : providers)
        if (provider->IsVideoAvailable()) return true;
    return false;
}

// The member is emptied before the call, so a callback that starts the next show can store its own
// callback without having it wiped afterwards.
void VideoAdSystem::AnswerShow(bool shown) {
    if (Callback answer = std::exchange(_pendingShow, nullptr)) answer(shown);
}

void VideoAdSystem::Send(VIDEO_AD_EVENT_ACTION action, const std::string& zone, const std::string& provider) {
    if (c.analytics) c.analytics->SendEvent(Analytics::VideoAdEvent(action, zone, provider));
}

// The first adapter with a video answers the waiting preload with true, without waiting for the
// others. Later ones in the same round only raise the reply count, since the event is already
// sent.
void VideoAdSystem::OnVideoReceived() {
    _showingVideo = false;
    ++_adProviderReplies;
    if (!_adProviderTracked) {
        _adProviderTracked = true;
        Send(VIDEO_AD_EVENT_ACTION::Available, "", "");
    }
    if (Callback preload = std::exchange(_pendingPreload, nullptr)) preload(true);
}

void VideoAdSystem::OnVideoNotReceived() {
    ++_adProviderReplies;
    // NoVideos needs a reply from every adapter and no video among them. With three adapters the
    // first two refusals send nothing and the third sends the event; had one of them delivered a
    // video, the tracked flag would suppress it.
    if (_adProviderReplies == static_cast<int>(Providers().size()) && !_adProviderTracked) {
        _adProviderTracked = true;
        Send(VIDEO_AD_EVENT_ACTION::NoVideos, "", "");
    }
    Callback preload = std::exchange(_pendingPreload, nullptr);
    if (_showingVideo) {
        _showingVideo = false;
        AnswerShow(false);
    } else if (preload) {
        preload(false);
    }
}

void VideoAdSystem::OnVideoFinished(const std::string& providerName, bool rewarded) {
    // Cleared before the preload below: OnVideoNotReceived answers a show with false while this
    // flag is set, so an adapter that refuses at once would otherwise cost the player the reward.
    _showingVideo = false;
    Send(VIDEO_AD_EVENT_ACTION::Saw, _currentContext, providerName);
    // Counted before the next preload, so that the cap applies to it: with a cap of 5 and 4
    // watched, the count becomes 5 and PreloadVideo returns without asking an adapter.
    SetWatchedVideos(watchedVideos() + 1);
    PreloadVideo(nullptr);
    // Comes last, so the caller sees the new count and may ask for another show straight away.
    AnswerShow(rewarded);
}

// A cancelled video does not raise the daily count, and its show is answered false whatever part
// of it was seen.
void VideoAdSystem::OnVideoCanceled() {
    _showingVideo = false;
    Send(VIDEO_AD_EVENT_ACTION::Cancelled, _currentContext, "");
    PreloadVideo(nullptr);
    AnswerShow(false);
}

void VideoAdSystem::OnPlaybackFailed() {
    _showingVideo = false;
    PreloadVideo(nullptr);
    // An adapter that fails while it is asked only declines: the next one is asked, and the show ends with
    // the last.
    if (!_askingProviders) AnswerShow(false);
}

void VideoAdSystem::OnOfferwall(const char* name, const std::function<void()>& callback) {
    if (c.analytics) c.analytics->SendEvent(Analytics::DesignEvent(name, {}, {"Offerwall"}));
    // Calls a copy, because the callback may call ShowOfferwall, which replaces the stored
    // function while it would still be running.
    if (std::function<void()> copy = callback) copy();
}

bool VideoAdSystem::ShowOfferwall(std::function<void()> onOfferwallOpened, std::function<void()> onOfferwallClosed) {
    // Stored before the adapters are asked, so an adapter that reports the opening from inside
    // ShowOfferWall finds them.
    _offerwallOpened = std::move(onOfferwallOpened);
    _offerwallClosed = std::move(onOfferwallClosed);
    const std::vector<VideoAdProvider*> providers = Providers();
    // Only adapters named in the provider order are asked. Unlike ShowOrder there is no fallback
    // to the scene's order, so an empty order gives false.
    for (EProvider id : _adProvidersOrder)
        for (VideoAdProvider* provider : providers)
            if (provider->AdProvider() == id && provider->ShowOfferWall()) return true;
    return false;
}

bool VideoAdSystem::IsOfferwallAvailable() const {
    const std::vector<VideoAdProvider*> providers = Providers();
    // Follows the same rule as ShowOfferwall, so an adapter outside the order does not make the
    // offerwall count as available.
    for (EProvider id : _adProvidersOrder)
        for (VideoAdProvider* provider : providers)
            if (provider->AdProvider() == id && provider->IsOfferwallAvailable()) return true;
    return false;
}

} // namespace Tamsel::Video
