/*
 * Registers both alert bubble classes under the names scene data uses. The strings are part of the
 * data format: renaming a class must leave them unchanged.
 */
#include "Game/Clients/ClientsComponents.h"

#include "Game/Clients/ClientAlertBubbleView.h"
#include "Game/Clients/ClientProcedureAlertBubbleView.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::Clients {

void RegisterClientsComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<ClientAlertBubbleView>("ClientAlertBubbleView");
    registry.Register<ClientProcedureAlertBubbleView>("ClientProcedureAlertBubbleView");
}

} // namespace Tamsel::Brovan::Game::Clients
