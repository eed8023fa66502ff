#pragma once

#include "Platform/Analytics/EventParameters.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform::Analytics {

// The marketing app-events service: app activations, purchases and named events with an optional value.
class IAppEventsService {
public:
    virtual ~IAppEventsService() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the service; `onComplete` runs once it is ready (on the main thread).
    virtual void Init(std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> value,
                             const EventParameters& parameters) = 0;
};

} // namespace Platform::Analytics
