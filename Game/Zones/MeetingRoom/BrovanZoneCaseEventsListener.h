#pragma once

#include "Game/Zones/MeetingRoom/IBrovanZoneCaseEventsListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Zones {

// A completed case is a gameplay event; it may withdraw the procedure type of marketing's running campaign, and
// it is a milestone of the season under way.
class BrovanZoneCaseEventsListener : public IBrovanZoneCaseEventsListener {
public:
    explicit BrovanZoneCaseEventsListener(Platform::DI::DiContainer& container);

    void OnInvestigationStarted() override {}
    void OnInvestigationFinished(Cases::BrovanCaseController&) override {}
    void OnCaseCompleted() override;

private:
    // Each collaborator is looked up when a case completes: the listener is made before some of them are bound.
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Zones
