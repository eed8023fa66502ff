#pragma once

#include "Platform/Analytics/IAttributionCallbacks.h"
#include "Platform/DI/Lifecycle.h"

#include <cstddef>
#include <map>
#include <string>

namespace Tamsel::Analytics {

// Hears the attribution service: each answer is written to the log, and received data is read as a JSON
// object into a map of texts that nothing uses. The data comes from outside: data that is not a JSON object,
// or holds more than MaxDataBytes, is logged and dropped.
class AttributionCallbackReceiver final : public Platform::Analytics::IAttributionCallbacks {
public:
    using Interfaces = Platform::DI::InterfaceList<Platform::Analytics::IAttributionCallbacks>;
    using Data = std::map<std::string, std::string>;

    static constexpr std::size_t MaxDataBytes = 64 * 1024;
    // The most of a text written to the log.
    static constexpr std::size_t MaxLoggedBytes = 512;

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

    const Data& conversionData() const { return conversion; }
    const Data& appOpenData() const { return appOpen; }

    // The plain members of a JSON object as texts (numbers and booleans as their JSON text, null as empty);
    // false, with the reason, when the text is too long or not a JSON object.
    static bool Parse(const std::string& text, Data& into, std::string& error);

private:
    Data conversion;
    Data appOpen;
};

} // namespace Tamsel::Analytics
