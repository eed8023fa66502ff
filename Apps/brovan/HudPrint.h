#pragma once

namespace Platform::Engine {
class World;
}

namespace Brovan::App {

// The summary's lines of what the game's screen shows at the end, read off the drawn UI: the HUD's buttons (those
// switched off marked so) and its widgets with the texts they show, then the header bar's tabs in their order.
void PrintHud(Platform::Engine::World& world);
void PrintHeader(const Platform::Engine::World& world);

} // namespace Brovan::App
