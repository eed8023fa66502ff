#pragma once

#include "Platform/Analytics/LocalProductAnalyticsService.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Analytics {

// Fake for tests: the local service's calls kept in memory, in order.
class RecordingProductAnalyticsService final : public LocalProductAnalyticsService {
public:
    explicit RecordingProductAnalyticsService(std::vector<std::string> resourceCurrencies = {})
        : LocalProductAnalyticsService(std::make_unique<RecordedCalls>(), std::move(resourceCurrencies)) {}

    const std::vector<ServiceCall>& Calls() const { return static_cast<const RecordedCalls&>(log()).calls; }
    void Clear() { static_cast<RecordedCalls&>(log()).calls.clear(); }
};

} // namespace Platform::Analytics
