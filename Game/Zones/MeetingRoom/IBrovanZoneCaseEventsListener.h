/*
 * Callbacks for the start and finish of an investigation and for a completed case; only the finish
 * passes the case, by reference.
 */
#pragma once

namespace Tamsel::Brovan::Game::Cases {
class BrovanCaseController;
}

namespace Tamsel::Brovan::Game::Zones {

class IBrovanZoneCaseEventsListener {
public:
    virtual ~IBrovanZoneCaseEventsListener() = default;
    virtual void OnInvestigationStarted() = 0;
    virtual void OnInvestigationFinished(Cases::BrovanCaseController& investigatedCase) = 0;
    virtual void OnCaseCompleted() = 0;
};

} // namespace Tamsel::Brovan::Game::Zones
