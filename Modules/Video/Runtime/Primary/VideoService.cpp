/*
 * Runs rewarded videos one at a time through the video ad system and tells the place that asked
 * how its video ended. WatchVideo notes the listener and a request number; the ad system's
 * callback leads to OnVideoShown, which matches the number, clears the request, does the reporting
 * and counting, and calls the listener last. Dispose changes the number, so a late answer no
 * longer matches.
 */
#include "Modules/Video/Runtime/Primary/VideoService.h"

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Settings/BrovanConfigurationStaticModel.h"
#include "Core/Game/Video/VideoAdSystem.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"

namespace Tamsel::Brovan::Video {

using Platform::Engine::Log;

namespace {

VideoService::Collaborators From(Platform::DI::DiContainer& container) {
    auto* model = container.TryResolve<Core::Game::Base::Model::IGameStaticModel>();
    VideoService::Collaborators c;
    c.videoAdSystem = container.TryResolve<Tamsel::Video::VideoAdSystem>();
    c.noAds = container.TryResolve<IVideoNoAdsService>();
    c.profits = container.TryResolve<IVideoProfitsService>();
    c.proxy = container.TryResolve<IVideoEventsProxy>();
    c.analytics = container.TryResolve<IVideoAnalyticsService>();
    // Looked up at each call, so a configuration that changes later counts. A missing model or
    // another configuration type gives a threshold of 0.
    c.noAdsVisible = [model] {
        const auto configuration =
            model ? std::dynamic_pointer_cast<const Core::Game::Settings::BrovanConfigurationStaticModel>(
                        model->GetConfiguration())
                  : nullptr;
        return configuration ? configuration->no_ads_visible : 0;
    };
    c.preferences = container.TryResolve<Platform::Engine::Preferences>();
    return c;
}

} // namespace

VideoService::VideoService(Collaborators collaborators) : c(std::move(collaborators)) {
    // From here on these three are called without null checks. The ad system, profits and
    // preferences may stay null and are tested where needed.
    if (!c.noAds) c.noAds = &noNoAds;
    if (!c.proxy) c.proxy = &noProxy;
    if (!c.analytics) c.analytics = &noAnalytics;
}

VideoService::VideoService(Platform::DI::DiContainer& container) : VideoService(From(container)) {}

int VideoService::TotalVideosWatched() const {
    return c.preferences ? c.preferences->GetInt(TotalVideosWatchedKey, 0) : 0;
}

bool VideoService::HasVideo() {
    if (c.videoAdSystem && c.videoAdSystem->IsVideoAvailable()) return true;
    // lastContext is set by WatchVideo, so a check made before asking reports the previous
    // request's context, once per call.
    c.analytics->SendNoVideosAnalytic(lastContext);
    return false;
}

bool VideoService::HasNoAds() const { return c.noAds->HasUnlockedNoAds(); }

bool VideoService::HasNoAdsVisible() const {
    // With a threshold of 3 the offer appears from the third counted video; with 0 it shows at
    // once, unless the perk is owned.
    return TotalVideosWatched() >= (c.noAdsVisible ? c.noAdsVisible() : 0) && !HasNoAds();
}

void VideoService::Initialize() {
    if (c.videoAdSystem)
        c.videoAdSystem->Initialize();
    else
        Log::Error("#Video# The video service has no video ad system: every video asked for is canceled");
}

void VideoService::Dispose() {
    listener = nullptr;
    listenerAlive.reset();
    underWay = false;
    // Makes the number held by a pending callback stale: asked 1 no longer equals request 2.
    ++request;
}

void VideoService::Tick(float deltaTime) {
    if (c.profits) c.profits->Tick(deltaTime);
}

void VideoService::WatchVideo(const std::string& context, IVideoEventsListener& asking) {
    // Comes before the underWay check and leaves the request fields alone, so a video already
    // playing keeps its listener. Such a success does not raise the watched total.
    if (HasNoAds()) {
        lastContext = context;
        c.analytics->SendShowAdAnalytic(context, true);
        asking.OnVideoFinished();
        return;
    }
    if (underWay) {
        // The video under way keeps its place, its answer and the audio it muted.
        Log::Warning("#Video# A video for " + context + " is asked for while the one for " + lastContext +
                     " is under way: canceled");
        asking.OnVideoCanceled();
        return;
    }
    lastContext = context;
    if (!c.videoAdSystem) {
        Log::Error("#Video# No video ad system shows the video for " + context + ": canceled");
        asking.OnVideoCanceled();
        return;
    }
    // The request is recorded in full before ShowVideo, so an answer given inside that call is
    // already matched.
    listener = &asking;
    listenerAlive = asking.ListenerAlive();
    underWay = true;
    const int asked = ++request;
    c.proxy->OnVideoStarted();
    c.videoAdSystem->ShowVideo(context,
                               [this, token = std::weak_ptr<const void>(alive), asked, context](bool rewarded) {
                                   // The token is tested before anything touches `this`, which may
                                   // be gone by then; context is captured by value for the same
                                   // reason.
                                   if (token.expired()) {
                                       Log::Warning("#Video# The answer to the video for " + context +
                                                    " came after the video service went: dropped");
                                       return;
                                   }
                                   OnVideoShown(asked, context, rewarded);
                               });
}

void VideoService::OnVideoShown(int asked, const std::string& context, bool rewarded) {
    // The number catches answers from before a Dispose, and underWay catches a second answer to
    // the same request.
    if (asked != request || !underWay) {
        Log::Warning("#Video# The answer to the video for " + context +
                     " came after the video service was disposed: dropped");
        return;
    }
    underWay = false;
    // The raw pointer is used only if the listener's own token still lives. The fields are cleared
    // before any call out, so a listener may ask for its next video from within its answer.
    IVideoEventsListener* asking = listenerAlive.expired() ? nullptr : listener;
    listener = nullptr;
    listenerAlive.reset();
    if (rewarded) {
        // The perk is read again here, since it may have changed while the video played.
        c.analytics->SendShowAdAnalytic(context, HasNoAds());
        if (c.preferences) c.preferences->SetInt(TotalVideosWatchedKey, TotalVideosWatched() + 1);
    } else if (c.videoAdSystem->IsMaxWatchedVideosReached()) {
        // Reached only without a reward, when the ad system reports its limit of watched videos.
        // The ad system needs no null check, as WatchVideo starts no request without one.
        c.analytics->SendMaxVideosAnalytic(context);
    }
    // The audio comes back before the place hears its answer: one that asks for another video at once then
    // finds the game's own audio to keep.
    c.proxy->OnVideoWatched(c.videoAdSystem->watchedVideos());
    if (!asking) {
        Log::Warning("#Video# The place that asked for the video for " + context + " is gone: its answer is dropped");
        return;
    }
    if (rewarded)
        asking->OnVideoFinished();
    else
        asking->OnVideoCanceled();
}

} // namespace Tamsel::Brovan::Video
