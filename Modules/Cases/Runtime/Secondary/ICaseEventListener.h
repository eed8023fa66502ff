#pragma once

namespace Tamsel::Brovan::Cases {

class CaseController;
class CaseElementModel;

// Told when a case's clue is revealed or investigated.
class ICaseEventListener {
public:
    virtual ~ICaseEventListener() = default;
    virtual void OnClueRevealed(CaseController& controller, CaseElementModel& clue) = 0;
    virtual void OnClueInvestigated(CaseController& controller, CaseElementModel& clue) = 0;
};

} // namespace Tamsel::Brovan::Cases
