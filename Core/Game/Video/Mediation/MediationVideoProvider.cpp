/*
 * Connects the ad-mediation service to the game. Injection fills the collaborators, and Initialize
 * then subscribes to the service's events and impressions before starting it. ShowVideo only
 * starts playback; the result arrives later through the event handlers, which notify the message
 * bus, send design events and raise the base class's callbacks. The reward flag links these steps:
 * it is cleared before a show, set by the reward event and read at the close. Impressions take a
 * separate path to the outside analytics services. Dispose ends both subscriptions, and OnDestroy
 * calls it if the adapter is still initialised.
 */
#include "Core/Game/Video/Mediation/MediationVideoProvider.h"

#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/InApp/InAppSystem.h"
#include "Core/Game/Messaging/IMessageBus.h"
#include "Core/Game/User/UserModel.h"
#include "Core/Game/Video/Consent/IConsentService.h"
#include "Core/Game/Video/Mediation/ClosedVideo.h"
#include "Core/Game/Video/Mediation/EError.h"
#include "Core/Game/Video/Mediation/FailedVideo.h"
#include "Core/Game/Video/Mediation/MediationSettings.h"
#include "Core/Game/Video/Mediation/RewardedVideo.h"
#include "Core/Game/Video/Mediation/StartedVideo.h"
#include "Platform/Ads/IAdMediationService.h"
#include "Platform/Analytics/AdImpression.h"
#include "Platform/Analytics/IAdImpressionFeed.h"
#include "Platform/Analytics/IAppEventsService.h"
#include "Platform/Analytics/IAttributionService.h"
#include "Platform/Analytics/ISecondaryAnalyticsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <exception>
#include <optional>
#include <sstream>

namespace Tamsel::Video::Mediation {

using Platform::Analytics::EventParameters;
using Platform::Engine::Log;

namespace {

// A report to an outside service: its library may throw, which must not cross into the game.
template <class Call>
void Report(const char* service, const char* name, Call call) {
    // Each report gets its own try block, so a failure in one is logged and the reports after it
    // still run.
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("#Video# The ") + service + " service failed on \"" + name + "\": " + e.what());
    } catch (...) {
        Log::Error(std::string("#Video# The ") + service + " service failed on \"" + name + "\"");
    }
}

// Default stream formatting keeps six significant digits, so 0.0123456789 is logged as "0.0123457"
// and 0.00001 as "1e-05". Only the log line uses this text; the services receive the full double.
std::string RevenueText(double revenue) {
    std::ostringstream text;
    text << revenue;
    return text.str();
}

} // namespace

// Collaborators are looked up with TryResolve and may be null, so the methods below check them
// before use.
void MediationVideoProvider::Inject(Platform::DI::DiContainer& container) {
    auto* user = container.TryResolve<Core::User::UserModel>();
    Collaborators collaborators;
    collaborators.service = container.TryResolve<Platform::Ads::IAdMediationService>();
    collaborators.settings = container.TryResolve<MediationSettings>();
    // The id is read when the function is called, in Initialize, not at injection. The lambda
    // holds a plain pointer, so the user model must still exist then.
    collaborators.userId = [user] { return user ? user->Id() : std::string(); };
    collaborators.analytics = container.TryResolve<Analytics::IAnalyticsProvider>();
    collaborators.messageBus = container.TryResolve<Messaging::IMessageBus>();
    collaborators.appEvents = container.TryResolve<Platform::Analytics::IAppEventsService>();
    collaborators.secondary = container.TryResolve<Platform::Analytics::ISecondaryAnalyticsService>();
    collaborators.attribution = container.TryResolve<Platform::Analytics::IAttributionService>();
    collaborators.consent = container.TryResolve<Consent::IConsentService>();
    collaborators.debugBuild = Platform::Engine::Application::isDevelopmentBuild();
    InjectDependencies(std::move(collaborators));
}

void MediationVideoProvider::InjectDependencies(Collaborators collaborators) { c = std::move(collaborators); }

void MediationVideoProvider::Awake() {
    // The handle is tested before any member is touched, because the callback holds a plain `this`
    // that may be gone by the time it runs. Pauses are forwarded even before Initialize, as only
    // the service pointer is needed.
    pauseListener =
        Platform::Engine::ApplicationEvents::Of(world()).AddPauseListener([this, alive = aliveHandle()](bool paused) {
            if (!alive.expired() && c.service) c.service->OnApplicationPause(paused);
        });
}

void MediationVideoProvider::OnDestroy() {
    // Zero means no listener is registered, as when Awake never ran.
    if (pauseListener) Platform::Engine::ApplicationEvents::Of(world()).RemoveListener(pauseListener);
    pauseListener = 0;
    // The service outlives the adapter: it must not keep it.
    if (_wasInitialized) Dispose();
}

std::string MediationVideoProvider::ServiceName() const { return c.service ? c.service->ServiceName() : ""; }

std::vector<std::string> MediationVideoProvider::Categories() const {
    return {"Video", ServiceName(), RewardedVideoType};
}

void MediationVideoProvider::SendDesignEvent(const std::string& name, std::vector<std::string> categories) {
    if (c.analytics) c.analytics->SendEvent(Analytics::DesignEvent(name, {}, std::move(categories)));
}

void MediationVideoProvider::SetUserId(const std::string& userId) {
    if (c.service) c.service->SetUserId(userId);
}

// Either source is enough: the flag kept by the availability events and SetVideoAvailable, or a
// direct query. After OnUnavailable clears the flag, the result is still true if the service
// itself reports a video.
bool MediationVideoProvider::IsVideoAvailable() const {
    return _isVideoAvailable || (c.service && c.service->IsRewardedVideoAvailable());
}

void MediationVideoProvider::Initialize() {
    // A second run would subscribe this adapter to the service again.
    if (_wasInitialized) {
        Log::Info("#Video# The mediation adapter is initialised already");
        return;
    }
    // Returns before the flag is set, so a later call can still initialise the adapter once a
    // service has been injected.
    if (!c.service) {
        Log::Error("#Video# The mediation adapter has no ad-mediation service: it shows no video");
        return;
    }
    _wasInitialized = true;
    adProvider = EProvider::Mediation;
    // Subscribing comes before Init, so events the service raises while starting already reach the
    // handlers.
    c.service->Subscribe(*this);
    impressionSubscription = c.service->Impressions().Subscribe(
        [this, alive = aliveHandle()](const Platform::Analytics::AdImpression& impression) {
            if (!alive.expired()) OnImpression(impression);
        });
    c.service->SetClientSideRewardCallbacks(true);
    if (c.debugBuild) {
        c.service->SetAdaptersDebug(true);
        c.service->ValidateIntegration();
    }
    // The user id is handed over before Init, so the service has it when it starts. Without a user
    // model it is an empty string.
    c.service->SetUserId(c.userId ? c.userId() : std::string());
    // Default settings stand in when none were injected, so the code below needs no null check.
    static const MediationSettings noSettings;
    const MediationSettings& settings = c.settings ? *c.settings : noSettings;
    if (settings.gameId().empty()) Log::Warning("#Video# The mediation settings hold no app key for this platform");
    c.service->Init(settings.gameId());
    // The status is read once, here. Only Obtained is passed on: NotRequired and Unknown both end
    // in the log line, and a consent given later is not forwarded by this class.
    if (c.consent && c.consent->Status() == Consent::ConsentStatus::Obtained)
        c.service->SetConsent(true);
    else
        Log::Info("#Video# The player's consent to personalised ads is not obtained: the mediation is not told it");
    c.service->SetNetworkStateTracking(true);
}

void MediationVideoProvider::Dispose() {
    // Cleared first, so that Initialize can run again afterwards, even when there is no service to
    // unsubscribe from.
    _wasInitialized = false;
    if (!c.service) return;
    c.service->Unsubscribe(*this);
    if (impressionSubscription) c.service->Impressions().Unsubscribe(impressionSubscription);
    // Zero marks the subscription as ended, so a repeated Dispose does not remove it twice.
    impressionSubscription = 0;
}

bool MediationVideoProvider::ShowVideo() {
    if (!IsVideoAvailable()) {
        // The caller gets false and, in addition, the failure callback, because Fail runs the same
        // path as a failure reported by the service.
        Fail(static_cast<int>(EError::VideoNotLoaded));
        return false;
    }
    // Must be cleared before each show: otherwise a reward from the previous video would make this
    // one finish as rewarded even if the player left it early.
    _isVideoRewarded = false;
    c.service->ShowRewardedVideo();
    return true;
}

// Shared by a refused show and the service's own failures. For code -1 it sends the event
// "VideoNotLoaded" with the categories "Video", the service's name, "Rewarded Video" and "Failed".
// The playback callback comes last, after the bus and analytics have been told.
void MediationVideoProvider::Fail(int errorCode) {
    std::vector<std::string> categories = Categories();
    categories.emplace_back("Failed");
    if (c.messageBus) c.messageBus->Notify(FailedVideo{});
    SendDesignEvent(ErrorName(errorCode), std::move(categories));
    RaisePlaybackFailed();
}

void MediationVideoProvider::OnShowFailed(int errorCode) { Fail(errorCode); }

void MediationVideoProvider::OnOpened() {
    SendDesignEvent("Opened", Categories());
    if (c.messageBus) c.messageBus->Notify(StartedVideo(RewardedVideoType));
}

void MediationVideoProvider::OnRewarded() {
    SendDesignEvent("Rewarded", Categories());
    if (c.messageBus) c.messageBus->Notify(RewardedVideo{});
    // Only remembered here; the player's result is raised by OnClosed, which reads this flag.
    _isVideoRewarded = true;
}

void MediationVideoProvider::OnClosed() {
    if (c.messageBus) c.messageBus->Notify(ClosedVideo(RewardedVideoType));
    SendDesignEvent("Closed", Categories());
    // Unused assets are unloaded before the finish callback, so whatever that callback starts
    // comes after the request.
    Platform::SceneManagement::SceneManager::Of(world()).UnloadUnusedAssets();
    // A reward reported after the close is not counted.
    RaiseVideoFinished(Video::ToString(AdProvider()), _isVideoRewarded);
}

void MediationVideoProvider::OnAvailable() {
    // Set before the callback, so a listener that asks IsVideoAvailable at once gets true.
    _isVideoAvailable = true;
    SendDesignEvent("Received", {"Videos", ServiceName(), RewardedVideoType});
    RaiseVideoReceived();
}

void MediationVideoProvider::OnUnavailable() {
    _isVideoAvailable = false;
    RaiseVideoNotReceived();
}

void MediationVideoProvider::OnImpression(const Platform::Analytics::AdImpression& impression) {
    Log::Info("#Video# Ad impression from " + impression.adNetwork + " (" + impression.adUnit + ", " +
              impression.adFormat + ", " + impression.instanceName + ", " + impression.country +
              "): " + RevenueText(impression.revenueUsd) + " USD, " + impression.precision);
    // Read once and shared by the app-events and secondary reports below.
    const std::string idfa = Core::InApp::InAppSystem::GetIDFA();
    if (c.appEvents) {
        Platform::Analytics::IAppEventsService& appEvents = *c.appEvents;
        // Report runs the lambda before it returns, so capturing locals and the impression by
        // reference is valid. A Report that deferred the call would need copies.
        Report("app-events", "ad_watch", [&] {
            appEvents.LogAppEvent("ad_watch", std::nullopt,
                                  EventParameters{{"fb_currency", Currency},
                                                  {"Revenue", impression.revenueUsd},
                                                  {"Precision", impression.precision},
                                                  {"AdNetwork", impression.adNetwork},
                                                  {"Country", impression.country},
                                                  {"IDFA", idfa},
                                                  {"IDFV", Core::InApp::InAppSystem::GetIDFV()}});
        });
        Report("app-events", "AdClick", [&] {
            appEvents.LogAppEvent("AdClick", std::nullopt, {{"fb_ad_type", impression.adUnit}});
        });
        Report("app-events", "AdImpression", [&] {
            appEvents.LogAppEvent("AdImpression", std::nullopt, {{"fb_ad_type", impression.adUnit}});
        });
    }
    // Each service is checked on its own: a missing one skips its reports and leaves the others
    // unaffected.
    if (c.secondary) {
        Platform::Analytics::ISecondaryAnalyticsService& secondary = *c.secondary;
        Report("secondary analytics", "ad_watch", [&] {
            secondary.LogEvent("ad_watch", EventParameters{{"currency", Currency},
                                                           {"value", impression.revenueUsd},
                                                           {"source", impression.precision},
                                                           {"aclid", impression.adNetwork},
                                                           {"location", impression.country},
                                                           {"item_id", idfa}});
        });
        Report("secondary analytics", "ad_impression", [&] {
            // The platform name comes from the mediation service, with an empty text in its place
            // when there is none.
            secondary.LogEvent("ad_impression",
                               EventParameters{{"ad_platform", c.service ? c.service->PlatformName() : ""},
                                               {"ad_source", impression.adNetwork},
                                               {"ad_unit_name", impression.adFormat},
                                               {"ad_format", impression.instanceName},
                                               {"currency", Currency},
                                               {"value", impression.revenueUsd}});
        });
    }
    if (c.attribution) {
        Platform::Analytics::IAttributionService& attribution = *c.attribution;
        Report("attribution", "ad revenue", [&] {
            attribution.LogAdRevenue(impression.adNetwork, c.service ? c.service->MediationNetwork() : "", Currency,
                                     impression.revenueUsd, {});
        });
    }
}

} // namespace Tamsel::Video::Mediation
