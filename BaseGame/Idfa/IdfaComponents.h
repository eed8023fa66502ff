/*
 * Declares the registration function, with the registry only forward declared to keep includes
 * light.
 */
#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Game::Idfa {

// Registers "IdfaConfirmationMenu".
void RegisterIdfaComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Game::Idfa
