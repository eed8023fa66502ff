#pragma once

#include "Platform/Analytics/LocalAppEventsService.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform::Analytics {

// Fake for tests: the local service's calls kept in memory, in order; Init holds its completion until the test
// calls CompleteInit, so a test decides when the service is ready.
class RecordingAppEventsService final : public LocalAppEventsService {
public:
    RecordingAppEventsService() : LocalAppEventsService(std::make_unique<RecordedCalls>()) {}

    void Init(std::function<void()> onComplete) override {
        log().Write({"init", "{}"});
        pending = std::move(onComplete);
        initPending = true;
    }
    // Makes the service ready and runs the completion held; false when no Init is waiting.
    bool CompleteInit() {
        if (!initPending) return false;
        initPending = false;
        std::function<void()> onComplete = std::move(pending);
        pending = nullptr;
        Ready(onComplete);
        return true;
    }

    const std::vector<ServiceCall>& Calls() const { return static_cast<const RecordedCalls&>(log()).calls; }
    void Clear() { static_cast<RecordedCalls&>(log()).calls.clear(); }

private:
    std::function<void()> pending;
    bool initPending = false;
};

} // namespace Platform::Analytics
