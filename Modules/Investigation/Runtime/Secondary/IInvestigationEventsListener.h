#pragma once

namespace Tamsel::Brovan::Investigation {

class InvestigationController;

// The investigations' notices to the game.
class IInvestigationEventsListener {
public:
    virtual ~IInvestigationEventsListener() = default;
    virtual void OnInvestigationStarted(InvestigationController& investigation) = 0;
    // Heard once the bonus is granted.
    virtual void OnInvestigationFinished(InvestigationController& investigation) = 0;
    virtual void OnInvestigatorsAmountChanged(int amount) = 0;
};

} // namespace Tamsel::Brovan::Investigation
