/*
 * Ties each door component class to the text name it is registered under, which stays the same if
 * the class is renamed.
 */
#include "Game/Doors/DoorsComponents.h"

#include "Game/Doors/DoorSensor.h"
#include "Game/Doors/DoorView.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::Doors {

void RegisterDoorsComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<DoorSensor>("DoorSensor");
    registry.Register<DoorView>("DoorView");
}

} // namespace Tamsel::Brovan::Game::Doors
