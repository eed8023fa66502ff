#pragma once

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Platform/DI/Lifecycle.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Analytics {

// Keeps a copy of every event it is sent, for tests and for the runner until the analytics services exist.
class RecordingAnalyticsProvider final : public IAnalyticsProvider {
public:
    using Interfaces = Platform::DI::InterfaceList<IAnalyticsProvider>;

    void Initialize() override { ++initializeCalls; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetCurrencyCode(const std::string& code) override { currencyCode = code; }
    void Resume() override { ++resumeCalls; }
    bool SendEvent(const IEvent& analyticsEvent) override {
        events.push_back(analyticsEvent.Clone());
        return true;
    }

    const std::vector<std::unique_ptr<IEvent>>& Events() const { return events; }
    // The recorded events of one class (subclasses included), in order.
    template <class T>
    std::vector<const T*> EventsOf() const {
        std::vector<const T*> found;
        for (const auto& e : events)
            if (auto* typed = dynamic_cast<const T*>(e.get())) found.push_back(typed);
        return found;
    }
    void Clear() { events.clear(); }

    int initializeCalls = 0;
    int resumeCalls = 0;
    std::string userId;
    std::string currencyCode;

private:
    std::vector<std::unique_ptr<IEvent>> events;
};

} // namespace Tamsel::Analytics
