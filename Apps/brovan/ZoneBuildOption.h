#pragma once

#include <string>

namespace Platform::Engine {
class World;
}

namespace Brovan::App {

// `--build ZONE_ID`: what the build menu's button does for that zone of the game scene (pays the next level and
// starts it with an idle builder team). Prints what it paid and started; false, with the reason on stderr, when
// nothing started.
bool StartZoneBuild(Platform::Engine::World& world, const std::string& sceneName, const std::string& zoneId);

} // namespace Brovan::App
