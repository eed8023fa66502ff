#pragma once

#include "Platform/Analytics/CallLog.h"
#include "Platform/Analytics/IAppEventsService.h"

#include <memory>

namespace Platform::Analytics {

// The app-events service of a desktop: every call written to its log ("app-events" in the data folder's
// analytics/). It is ready as soon as it is started: Init completes within the call.
class LocalAppEventsService : public IAppEventsService {
public:
    static constexpr const char* ServiceName = "app-events";

    explicit LocalAppEventsService(std::unique_ptr<CallLog> log);
    // Writing to analytics/app-events.jsonl in the app's data folder.
    LocalAppEventsService();

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onComplete) override;
    void ActivateApp() override;
    void LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) override;
    void LogAppEvent(const std::string& name, std::optional<float> value, const EventParameters& parameters) override;

protected:
    CallLog& log() { return *callLog; }
    const CallLog& log() const { return *callLog; }
    // Marks the service ready and runs the completion.
    void Ready(const std::function<void()>& onComplete);

private:
    std::unique_ptr<CallLog> callLog;
    bool initialized = false;
};

} // namespace Platform::Analytics
