/*
 * Ties the type name "CityView" to the CityView class, so a registry given to this function knows
 * it.
 */
#include "Game/City/CityComponents.h"

#include "Game/City/CityView.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::City {

void RegisterCityComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<CityView>("CityView");
}

} // namespace Tamsel::Brovan::Game::City
