#include "Game/Season/Services/BrovanSeasonSystemEventsListener.h"

#include "Game/Season/ISeasonEndDialogService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Season {

BrovanSeasonSystemEventsListener::BrovanSeasonSystemEventsListener(Platform::DI::DiContainer& container)
    : BrovanSeasonSystemEventsListener(container.Resolve<ISeasonEndDialogService>()) {}

void BrovanSeasonSystemEventsListener::OnSeasonFinished(const Brovan::Season::SeasonModel& season) {
    endDialogs.AddEndDialogToCache(season);
}

} // namespace Tamsel::Brovan::Game::Season
