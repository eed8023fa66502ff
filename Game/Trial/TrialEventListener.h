#pragma once

#include "Modules/Trial/Runtime/Secondary/ITrialEventListener.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}

namespace Tamsel::Brovan::Game::Trial {

class ITrialHeader;

// The trial's analytics, named so that a case's two trials differ, and the header's reset and hiding.
class TrialEventListener : public Brovan::Trial::ITrialEventListener {
public:
    explicit TrialEventListener(Platform::DI::DiContainer& container);
    TrialEventListener(ITrialHeader& header, Tamsel::Analytics::IAnalyticsProvider* analytics)
        : header(header), analytics(analytics) {}

    // The case id, "_" and the member name of its current phase.
    static std::string TrialName(const Brovan::Cases::CaseModel& caseModel);

    void OnTrialStarted(const Brovan::Cases::CaseModel& caseModel) override;
    void OnTurnStarted() override {}
    void OnTurnEnded() override {}
    void OnTrialEnded(const Brovan::Cases::CaseModel& caseModel, bool won) override;

private:
    ITrialHeader& header;
    Tamsel::Analytics::IAnalyticsProvider* analytics;
};

} // namespace Tamsel::Brovan::Game::Trial
