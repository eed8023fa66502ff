#pragma once

namespace Platform::Engine {
class World;
}
namespace Tamsel::Core {
class Kernel;
}

namespace Brovan::App {

// The figures and texts the zone menus and the firm's statistics would show in the current scene, one
// "brovan: menu ..." line each; nothing when the scene has no zones.
void PrintZoneMenus(Platform::Engine::World& world, const Tamsel::Core::Kernel& kernel);

} // namespace Brovan::App
