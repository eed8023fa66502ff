#pragma once

#include <string>

namespace Platform::Analytics {

// What the install-attribution service tells the app: the conversion data of the install and the attribution
// of an app opening, or why either failed. Called on the main thread.
class IAttributionCallbacks {
public:
    virtual ~IAttributionCallbacks() = default;
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

} // namespace Platform::Analytics
