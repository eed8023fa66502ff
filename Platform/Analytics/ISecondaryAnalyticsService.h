#pragma once

#include "Platform/Analytics/EventParameters.h"

#include <string>

namespace Platform::Analytics {

// The secondary analytics service: named events with typed parameters, and the player's consent to its four
// kinds of storage. Its logging may fail with an exception, as its library does.
class ISecondaryAnalyticsService {
public:
    enum class ConsentState { Granted, Denied };

    virtual ~ISecondaryAnalyticsService() = default;

    virtual void SetConsent(ConsentState analyticsStorage, ConsentState adStorage, ConsentState adUserData,
                            ConsentState adPersonalization) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

} // namespace Platform::Analytics
