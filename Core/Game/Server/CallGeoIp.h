#pragma once

#include "Core/Game/Server/GeoIpResult.h"
#include "Core/Game/Server/ICallGeoIp.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/DI/Lifecycle.h"
#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Routines/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Json {
class IJsonSystem;
}

namespace Tamsel::Core {

class CoreServerSettings;

// The device's country from the geo-IP service (CoreServerSettings::GeoIpURL), a component: each lookup is a
// routine on it. The last reply that parsed is kept in the preference "geoip_data"; when it reads, it answers
// the caller at once and the fresh reply only replaces the stored text, for the next launch. Without it the
// caller waits for the service, at most `timeoutSeconds`: a lookup that gets no answer by then fails, so a
// hanging service cannot hold up the login.
class CallGeoIp : public Platform::Engine::Component, public ICallGeoIp, public Platform::DI::IInjectable {
public:
    using Interfaces = Platform::DI::InterfaceList<ICallGeoIp>;

    static constexpr const char* PreferenceKey = "geoip_data";
    // The stored value that stands for no reply.
    static constexpr const char* NoData = "-";

    // Authored: how long a lookup may take, connection included.
    float timeoutSeconds = 5.0f;

    static void DescribeFields(Platform::Fields::Fields<CallGeoIp>& f) {
        f("timeoutSeconds", &CallGeoIp::timeoutSeconds).Positive();
    }

    void Inject(Platform::DI::DiContainer& container) override;

    const GeoIpResult* geoData() const override { return _geoData.get(); }
    // A new lookup ends the one under way without its callbacks.
    void Localize(std::function<void(const GeoIpResult&)> onOk, std::function<void()> onFail) override;
    // A lookup is waiting for the service (after a cached answer too).
    bool IsRunningLookup() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The callbacks of one lookup, until one of them has been called or a cached reply has answered.
    struct Pending {
        std::function<void(const GeoIpResult&)> onOk;
        std::function<void()> onFail;
    };

    Platform::Routines::Routine Lookup(std::shared_ptr<Pending> pending);
    void Fail(Pending& pending) const;
    // The text read onto a fresh record; none when it is no geo-IP reply.
    std::optional<GeoIpResult> Read(const std::string& text) const;

    std::shared_ptr<GeoIpResult> _geoData;
    Analytics::IAnalyticsProvider* _analyticsProvider = nullptr;
    Platform::Engine::Preferences* _preferences = nullptr;
    const Json::IJsonSystem* _jsonSystem = nullptr;
    const CoreServerSettings* _settings = nullptr;
    Platform::Http::HttpClient http;
};

} // namespace Tamsel::Core
