#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <string>

namespace Tamsel::Analytics {

// The one analytics entry point. Callers hand it events and, as a rule, ignore the result.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCurrencyCode(const std::string& currencyCode) = 0;
    virtual void Resume() = 0;
    // True when the report was accepted.
    virtual bool SendEvent(const IEvent& analyticsEvent) = 0;
};

} // namespace Tamsel::Analytics
