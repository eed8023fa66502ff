#include "Game/Zones/MeetingRoom/BrovanZoneCaseEventsListener.h"

#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

BrovanZoneCaseEventsListener::BrovanZoneCaseEventsListener(Platform::DI::DiContainer& container)
    : gameplayEvents(container.TryResolve<Brovan::Events::IGameplayEventsListener>()) {}

void BrovanZoneCaseEventsListener::OnCaseCompleted() {
    if (gameplayEvents) gameplayEvents->OnCaseCompleted();
}

} // namespace Tamsel::Brovan::Game::Zones
