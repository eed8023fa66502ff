/*
 * Gives the season module the current time as a 32-bit timestamp, read from the server time
 * controller on each call and not cached here.
 */
#include "Game/Season/Services/BrovanSeasonTimeProvider.h"

#include "Core/Game/Server/ServerTimeController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Season {

BrovanSeasonTimeProvider::BrovanSeasonTimeProvider(Platform::DI::DiContainer& container)
    : BrovanSeasonTimeProvider(container.Resolve<Core::ServerTimeController>()) {}

std::int32_t BrovanSeasonTimeProvider::GetCurrentTimestamp() const { return serverTime.GetServerTimestamp(); }

} // namespace Tamsel::Brovan::Game::Season
