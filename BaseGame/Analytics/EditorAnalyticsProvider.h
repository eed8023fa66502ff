#pragma once

#include "Core/Game/Analytics/IAnalyticsProvider.h"

namespace Tamsel::Analytics {

// The editor's provider: it only writes a line to the log for an event it is handed; the facade never hands
// it one, and its other operations do nothing.
class EditorAnalyticsProvider final : public IAnalyticsProvider {
public:
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const IEvent& analyticsEvent) override;
};

} // namespace Tamsel::Analytics
