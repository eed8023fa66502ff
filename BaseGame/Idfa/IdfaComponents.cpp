/*
 * Makes the confirmation menu known to the component registry under the name that scene data uses
 * for it.
 */
#include "BaseGame/Idfa/IdfaComponents.h"

#include "BaseGame/Idfa/IdfaConfirmationMenu.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Game::Idfa {

void RegisterIdfaComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<IdfaConfirmationMenu>("IdfaConfirmationMenu");
}

} // namespace Tamsel::Game::Idfa
