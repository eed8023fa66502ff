#pragma once

#include "Platform/Analytics/CallLog.h"
#include "Platform/Analytics/ISecondaryAnalyticsService.h"

#include <memory>

namespace Platform::Analytics {

// The secondary analytics service of a desktop: every call written to its log ("secondary" in the data
// folder's analytics/). It never fails.
class LocalSecondaryAnalyticsService : public ISecondaryAnalyticsService {
public:
    static constexpr const char* ServiceName = "secondary";

    explicit LocalSecondaryAnalyticsService(std::unique_ptr<CallLog> log);
    // Writing to analytics/secondary.jsonl in the app's data folder.
    LocalSecondaryAnalyticsService();

    void SetConsent(ConsentState analyticsStorage, ConsentState adStorage, ConsentState adUserData,
                    ConsentState adPersonalization) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

protected:
    CallLog& log() { return *callLog; }
    const CallLog& log() const { return *callLog; }

private:
    std::unique_ptr<CallLog> callLog;
};

} // namespace Platform::Analytics
