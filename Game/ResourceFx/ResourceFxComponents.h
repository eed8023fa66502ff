/*
 * Declares the registration entry point with the registry only forward-declared, so callers pull
 * in no component headers.
 */
#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::ResourceFx {

// "ResourcesEffectsService", "ResourcesEffectsServiceInstaller".
void RegisterResourceFxComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::ResourceFx
