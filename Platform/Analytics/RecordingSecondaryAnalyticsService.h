#pragma once

#include "Platform/Analytics/LocalSecondaryAnalyticsService.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform::Analytics {

// Fake for tests: the local service's calls kept in memory, in order; while `failure` is set, logging an event
// throws it, as the service's library may.
class RecordingSecondaryAnalyticsService final : public LocalSecondaryAnalyticsService {
public:
    RecordingSecondaryAnalyticsService() : LocalSecondaryAnalyticsService(std::make_unique<RecordedCalls>()) {}

    std::optional<std::string> failure;

    void LogEvent(const std::string& name) override {
        if (failure) throw std::runtime_error(*failure);
        LocalSecondaryAnalyticsService::LogEvent(name);
    }
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        if (failure) throw std::runtime_error(*failure);
        LocalSecondaryAnalyticsService::LogEvent(name, parameters);
    }

    const std::vector<ServiceCall>& Calls() const { return static_cast<const RecordedCalls&>(log()).calls; }
    void Clear() { static_cast<RecordedCalls&>(log()).calls.clear(); }
};

} // namespace Platform::Analytics
