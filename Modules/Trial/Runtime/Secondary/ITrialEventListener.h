#pragma once

namespace Tamsel::Brovan::Cases {
class CaseModel;
}

namespace Tamsel::Brovan::Trial {

// Told of a trial's progress, after the trial's own state has changed.
class ITrialEventListener {
public:
    virtual ~ITrialEventListener() = default;
    virtual void OnTrialStarted(const Cases::CaseModel& caseModel) = 0;
    virtual void OnTurnStarted() = 0;
    virtual void OnTurnEnded() = 0;
    virtual void OnTrialEnded(const Cases::CaseModel& caseModel, bool won) = 0;
};

} // namespace Tamsel::Brovan::Trial
