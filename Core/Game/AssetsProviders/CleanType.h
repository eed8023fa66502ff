#pragma once

namespace Tamsel::Core::Game::AssetsProviders {

// When an asset taken from a bundle lets go of its bundle: when the scene is left (the bundle source counts it
// and releases it on ExitSceneEvent), or only when its caller unloads it.
enum class CleanType { ON_EXIT_SCENE = 0, MANUAL = 1 };

} // namespace Tamsel::Core::Game::AssetsProviders
