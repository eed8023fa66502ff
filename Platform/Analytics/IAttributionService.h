#pragma once

#include "Platform/Analytics/EventParameters.h"

#include <string>

namespace Platform::Analytics {

class IAttributionCallbacks;

// The install-attribution service: it learns where the install came from, takes in-app events with text
// parameters, custom data sent along with them, and ad revenue.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    // The callbacks must outlive the service's use of them.
    virtual void Init(const std::string& appKey, const std::string& appId, IAttributionCallbacks& callbacks) = 0;
    // Collects the consent string of the industry consent framework.
    virtual void EnableTcfDataCollection(bool enabled) = 0;
    virtual void Start() = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SetCurrencyCode(const std::string& code) = 0;
    virtual void SetAdditionalData(const TextParameters& data) = 0;
    virtual void SendEvent(const std::string& name, const TextParameters& values) = 0;
    virtual void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                              const std::string& currency, double revenue, const TextParameters& additional) = 0;
    // This install's id at the service; empty until the service has one.
    virtual std::string AttributionId() const = 0;
};

} // namespace Platform::Analytics
