/*
 * Finds the caller's geo-IP record, first from the reply text kept in the preferences, then from
 * an HTTP request run as a coroutine. Localize puts both callbacks in a shared Pending and hands
 * it to Lookup. An emptied Pending means that the caller has been answered, so the same Lookup
 * serves as the first answer or as a silent refresh of the stored text.
 */
#include "Core/Game/Server/CallGeoIp.h"

#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Server/HttpExchange.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/RoutineScheduler.h"

namespace Tamsel::Core {

using Platform::Engine::Log;
namespace Http = Platform::Http;
namespace Routines = Platform::Routines;

void CallGeoIp::Inject(Platform::DI::DiContainer& container) {
    _analyticsProvider = &container.Resolve<Analytics::IAnalyticsProvider>();
    _preferences = &container.Resolve<Platform::Engine::Preferences>();
    _jsonSystem = &container.Resolve<Json::IJsonSystem>();
    _settings = &container.Resolve<CoreServerSettings>();
}

bool CallGeoIp::IsRunningLookup() const { return Routines::RoutineScheduler::Of(world()).RunningCount(*this) > 0; }

void CallGeoIp::Awake() { http.AttachTo(world()); }

void CallGeoIp::OnDestroy() {
    http.Detach();
    http.CancelAll();
}

void CallGeoIp::Localize(std::function<void(const GeoIpResult&)> onOk, std::function<void()> onFail) {
    Routines::StopAllRoutines(*this);
    http.CancelAll();
    // From here on geoData() is not null, but the record holds only defaults until a reply has
    // been read into it.
    _geoData = std::make_shared<GeoIpResult>();
    auto pending = std::make_shared<Pending>(Pending{std::move(onOk), std::move(onFail)});

    const std::string cached = _preferences ? _preferences->GetString(PreferenceKey, NoData) : std::string(NoData);
    if (cached != NoData) {
        if (std::optional<GeoIpResult> read = Read(cached)) {
            *_geoData = std::move(*read);
            // Emptied before the call, so the lookup started below finds no callbacks and cannot
            // answer the caller a second time.
            Pending answered = std::exchange(*pending, Pending{});
            if (answered.onOk) answered.onOk(*_geoData);
        }
    }
    Routines::StartRoutine(*this, Lookup(std::move(pending)));
}

Routines::Routine CallGeoIp::Lookup(std::shared_ptr<Pending> pending) {
    HttpExchange exchange(http, Http::Request::Get(_settings ? _settings->GeoIpURL() : std::string()), timeoutSeconds);
    co_await exchange.arrived;
    const Http::Response& got = exchange.response();
    // Any status but 200 fails, a 204 too, but only a missing reply is logged.
    if (!got.received() || got.status != 200) {
        if (!got.received()) Log::Warning(std::string("#GeoIp# No reply from the geo-IP service: ") + got.error);
        Fail(*pending);
        co_return;
    }
    std::optional<GeoIpResult> read = Read(got.body);
    if (!read) {
        // After a cached answer onFail is gone, so an unreadable refresh sends no error event.
        if (pending->onFail)
            _analyticsProvider->SendEvent(
                Analytics::ErrorEvent("GEOIP_FAILED", Analytics::ErrorEvent::ESeverity::Error, "Failed to get Geo IP"));
        Fail(*pending);
        co_return;
    }
    // Stored only once Read has accepted it, so a broken reply cannot displace the last good one.
    if (_preferences) _preferences->SetString(PreferenceKey, got.body);
    if (pending->onOk) {
        *_geoData = std::move(*read);
        Pending taken = std::exchange(*pending, Pending{});
        taken.onOk(*_geoData);
    }
}

void CallGeoIp::Fail(Pending& pending) const {
    Pending taken = std::exchange(pending, Pending{});
    if (taken.onFail) taken.onFail();
}

// Reads into a local record, so text that fails halfway leaves _geoData untouched.
std::optional<GeoIpResult> CallGeoIp::Read(const std::string& text) const {
    if (!_jsonSystem) return std::nullopt;
    GeoIpResult record;
    Json::JsonStatus status = _jsonSystem->PopulateObject(text, record);
    if (!status) return std::nullopt;
    return record;
}

} // namespace Tamsel::Core
