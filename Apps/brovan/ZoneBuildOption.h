#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace Platform::Engine {
class World;
}

namespace Brovan::App {

// `--build ZONE_ID`: a finger on that room of the game scene through the city's camera opens its build menu,
// whose canvas is printed; its build button is tapped by name (it pays the next level and starts it with an idle
// builder team) and the canvas printed again. Prints what it paid and started; false, with the reason on stderr
// (what the menu's alert says, or the build service's refusal), when nothing started.
// Where a finger on that room of the game scene goes on the screen, through the city's camera; none, with why,
// when the city has no such zone or no camera.
std::optional<glm::vec2> ZoneTapPoint(Platform::Engine::World& world, const std::string& sceneName,
                                      const std::string& zoneId, std::string& why);

bool StartZoneBuild(Platform::Engine::World& world, const std::string& sceneName, const std::string& zoneId);

} // namespace Brovan::App
