/*
 * Looks up people rows by id in the game data and returns them as borrowed pointers.
 */
#include "Game/People/BrovanPeopleStaticModelsService.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

#include <string>

namespace Tamsel::Brovan::Game::People {

// TryResolve lets the service exist without game data; the pointer is then null and a lookup gives
// null.
BrovanPeopleStaticModelsService::BrovanPeopleStaticModelsService(Platform::DI::DiContainer& container)
    : BrovanPeopleStaticModelsService(container.TryResolve<BrovanGameStaticModel>()) {}

const Tamsel::People::PeopleStaticModel* BrovanPeopleStaticModelsService::FindPeopleStaticModel(
    std::string_view id) const {
    // The game data owns its rows for the whole game.
    return gameData ? gameData->GetPeople(std::string(id)).get() : nullptr;
}

} // namespace Tamsel::Brovan::Game::People
