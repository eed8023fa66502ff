#pragma once

#include "Game/Zones/MeetingRoom/IBrovanZoneCaseEventsListener.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Events {
class IGameplayEventsListener;
}

namespace Tamsel::Brovan::Game::Zones {

// A completed case is a gameplay event (marketing and the season's milestones follow the hub's own listeners).
class BrovanZoneCaseEventsListener : public IBrovanZoneCaseEventsListener {
public:
    explicit BrovanZoneCaseEventsListener(Platform::DI::DiContainer& container);

    void OnInvestigationStarted() override {}
    void OnInvestigationFinished(Cases::BrovanCaseController&) override {}
    void OnCaseCompleted() override;

private:
    Brovan::Events::IGameplayEventsListener* gameplayEvents;
};

} // namespace Tamsel::Brovan::Game::Zones
