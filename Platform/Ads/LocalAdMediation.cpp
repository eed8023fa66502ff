/*
 * Plays the part of an ad network with timed routines: Init starts a load, the load makes a video
 * available, a show uses it up, and the end of the show starts the next load. The flags
 * `available` and `loading` carry the state between these steps and keep loads from overlapping.
 * The settings file is read afresh at the end of each load and at the start of each show, so an
 * edit takes effect without a restart. Events leave through the subscriber list from within a
 * routine, after at least one wait, and not from inside Init or ShowRewardedVideo.
 */
#include "Platform/Ads/LocalAdMediation.h"

#include "Platform/Ads/IRewardedVideoEvents.h"
#include "Platform/Analytics/AdImpressionFeed.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitForSeconds.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <system_error>

namespace Platform::Ads {

using Engine::Log;

namespace {

const char* Describe(LocalAdMediation::Outcome outcome) {
    switch (outcome) {
    case LocalAdMediation::Outcome::Reward: return "watched to its reward";
    case LocalAdMediation::Outcome::CloseUnrewarded: return "closed before its reward";
    case LocalAdMediation::Outcome::Fail: return "failed";
    case LocalAdMediation::Outcome::NeverAvailable: return "never available";
    }
    // Reached only by a value outside the enum; with no default case, a compiler can warn when a
    // new outcome lacks its text.
    return "";
}

// The match is exact and case-sensitive, so "Reward" is as unknown as a misspelt word.
std::optional<LocalAdMediation::Outcome> OutcomeNamed(const std::string& name) {
    if (name == "reward") return LocalAdMediation::Outcome::Reward;
    if (name == "close") return LocalAdMediation::Outcome::CloseUnrewarded;
    if (name == "fail") return LocalAdMediation::Outcome::Fail;
    if (name == "never") return LocalAdMediation::Outcome::NeverAvailable;
    return std::nullopt;
}

// The outcome of a settings text, or nullopt with the reason.
std::optional<LocalAdMediation::Outcome> ParseOutcome(const std::string& text, int& errorCode, std::string& why) {
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        why = "it is not JSON";
        return std::nullopt;
    }
    if (!settings.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    // An object without "outcome", even an empty one, means a reward.
    std::optional<LocalAdMediation::Outcome> outcome = LocalAdMediation::Outcome::Reward;
    for (const auto& [key, value] : settings.items()) {
        // JSON has no comments, so a key such as "//note" serves as one and its value is ignored.
        if (key.starts_with("//")) continue;
        if (key == "outcome") {
            // The type is checked first because reading a non-string as a string throws, and the
            // try block above covers only the parsing.
            outcome = value.is_string() ? OutcomeNamed(value.get<std::string>()) : std::nullopt;
            if (!outcome) {
                why = "\"outcome\" is none of \"reward\", \"close\", \"fail\" and \"never\"";
                return std::nullopt;
            }
        } else if (key == "errorCode") {
            // 509.0 is refused since it is stored as a floating-point number, and 3000000000
            // because it is above the largest 32-bit int, 2147483647.
            if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                value.get<std::int64_t>() > std::numeric_limits<int>::max()) {
                why = "\"errorCode\" is not a whole number";
                return std::nullopt;
            }
            errorCode = static_cast<int>(value.get<std::int64_t>());
        } else {
            // One unknown key refuses the whole file, so a misspelt "outcom" is reported instead
            // of quietly leaving the default.
            why = "it has an unknown key \"" + key + "\"";
            return std::nullopt;
        }
    }
    return outcome;
}

// The region of the device's locale ("ES" of "es-ES"), empty when it names none.
std::string Country() {
    const std::string locale = Engine::Device::locale();
    const std::size_t dash = locale.find('-');
    // Without the npos check, npos + 1 would wrap to 0 and the whole locale, such as "es", would
    // be passed off as a country.
    return dash == std::string::npos ? std::string() : locale.substr(dash + 1);
}

} // namespace

std::filesystem::path LocalAdMediation::DefaultSettingsFile() {
    return Engine::Application::persistentDataPath() / "ads" / "mediation.json";
}

// World and feed are kept as plain pointers and not owned, so both must outlive the service.
LocalAdMediation::LocalAdMediation(Engine::World& world, Analytics::AdImpressionFeed& impressions,
                                   std::filesystem::path settingsFile)
    : world(&world), impressions(&impressions), settingsFile(std::move(settingsFile)) {}

LocalAdMediation::~LocalAdMediation() = default;

// Defined here because the conversion to the interface needs the full type of the feed, which the
// header only declares.
Analytics::IAdImpressionFeed& LocalAdMediation::Impressions() { return *impressions; }

LocalAdMediation::Outcome LocalAdMediation::ReadOutcome(int& errorCode) const {
    // Set first, so the caller has a valid code on every path.
    errorCode = NoAdsToShow;
    std::error_code error;
    // symlink_status does not follow links, so a link in place of the file counts as present but
    // not regular, and is refused below.
    const std::filesystem::file_status status = std::filesystem::symlink_status(settingsFile, error);
    // A missing file is the normal case and gives a reward without a log line; so does a status
    // that cannot be read.
    if (error || !std::filesystem::exists(status)) return Outcome::Reward;
    std::string why;
    std::optional<Outcome> outcome;
    if (!std::filesystem::is_regular_file(status)) {
        why = "it is not a regular file";
    } else if (std::optional<std::string> text = Engine::ReadFile(settingsFile, MaxSettingsBytes, &why)) {
        // Parsing writes to a local code because it can fail after "errorCode" was taken:
        // {"errorCode": 7, "outcome": "x"} stores 7 and is then refused, and the caller must still
        // see 509.
        int code = NoAdsToShow;
        outcome = ParseOutcome(*text, code, why);
        if (outcome) errorCode = code;
    }
    if (outcome) return *outcome;
    Log::Error("#Ads# The ad settings " + settingsFile.string() + " are refused (" + why +
               "): every video is watched to its reward");
    errorCode = NoAdsToShow;
    return Outcome::Reward;
}

void LocalAdMediation::ValidateIntegration() {
    Log::Info("#Ads# The local ad mediation plays no ad network: there is no integration to check");
}

void LocalAdMediation::Init(const std::string& gameId) {
    // The app's key is a credential: whether one is set, never its text.
    Log::Info(std::string("#Ads# The local ad mediation starts (app key ") + (gameId.empty() ? "empty" : "set") + ")");
    started = true;
    // Calling Init again while a video is ready or a load is running starts no second load. After
    // a load that ended in "never", it is the way to try again.
    if (!available && !loading) Routines::RoutineScheduler::Of(*world).Start(*this, LoadVideo());
}

void LocalAdMediation::SetConsent(bool consent) {
    Log::Info(std::string("#Ads# The player's consent to personalised ads: ") + (consent ? "given" : "not given"));
}

void LocalAdMediation::OnApplicationPause(bool paused) {
    Log::Info(std::string("#Ads# The app ") + (paused ? "goes to the background" : "comes back"));
}

Routines::Routine LocalAdMediation::LoadVideo() {
    loading = true;
    // Even with no load time the routine waits one frame, so a caller of Init can finish its own
    // setup before the first event.
    if (loadSeconds > 0.0)
        co_await Routines::WaitForSeconds(loadSeconds);
    else
        co_await Routines::NextFrame{};
    loading = false;
    int errorCode = NoAdsToShow;
    // Read after the wait, so the file as it stands when the load ends decides. The code is not
    // used here.
    if (ReadOutcome(errorCode) == Outcome::NeverAvailable) {
        available = false;
        subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnUnavailable(); });
        // The cycle stops here without a retry.
        co_return;
    }
    // Set before the event, so a subscriber that shows a video straight from OnAvailable finds
    // one.
    available = true;
    subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnAvailable(); });
}

void LocalAdMediation::ShowRewardedVideo() {
    if (!available) {
        // The failure arrives in a later frame, like every other result of a show. It starts no
        // load and leaves the flags alone, and a show before Init ends here too.
        Routines::RoutineScheduler::Of(*world).Start(*this, FailShow());
        return;
    }
    // The video is used up at once, so a second call while this one plays fails with 509 instead
    // of playing twice.
    available = false;
    int errorCode = NoAdsToShow;
    const Outcome outcome = ReadOutcome(errorCode);
    // Outcome and code are fixed now and copied into the routine; editing the file during playback
    // does not change this show.
    Routines::RoutineScheduler::Of(*world).Start(*this, Play(outcome, errorCode));
}

Routines::Routine LocalAdMediation::FailShow() {
    co_await Routines::NextFrame{};
    Log::Info("#Ads# No rewarded video is loaded: the show fails");
    subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnShowFailed(NoAdsToShow); });
}

Routines::Routine LocalAdMediation::Play(Outcome outcome, int errorCode) {
    if (playSeconds > 0.0)
        co_await Routines::WaitForSeconds(playSeconds);
    else
        co_await Routines::NextFrame{};
    Log::Info(std::string("#Ads# A rewarded video plays: ") + Describe(outcome));
    switch (outcome) {
    case Outcome::Reward:
    case Outcome::CloseUnrewarded:
        subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnOpened(); });
        // The impression counts once the video has opened, with or without a reward; the failing
        // outcomes publish none.
        Publish();
        if (outcome == Outcome::Reward) subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnRewarded(); });
        subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnClosed(); });
        break;
    case Outcome::Fail: subscribers.Deliver([errorCode](IRewardedVideoEvents& e) { e.OnShowFailed(errorCode); }); break;
    // Possible when the file was changed to "never" after the video had loaded. The show then
    // fails with 509, whatever code the file gives.
    case Outcome::NeverAvailable:
        subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnShowFailed(NoAdsToShow); });
        break;
    }
    subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnUnavailable(); });
    // The flags are checked again because a subscriber may have called Init during the events
    // above and so begun a load already.
    if (!available && !loading) Routines::RoutineScheduler::Of(*world).Start(*this, LoadVideo());
}

// Goes through the same feed as a real impression would, with revenue 0; only the country depends
// on the device.
void LocalAdMediation::Publish() {
    Analytics::AdImpression impression;
    impression.adUnit = "rewarded_video";
    impression.adFormat = "Rewarded Video";
    impression.adNetwork = "local";
    impression.instanceName = "local";
    impression.country = Country();
    impression.revenueUsd = 0.0;
    impression.precision = "estimated";
    impressions->Publish(impression);
}

} // namespace Platform::Ads
