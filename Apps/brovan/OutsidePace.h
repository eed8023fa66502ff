#pragma once

namespace Platform::Engine {
class World;
}

namespace Brovan::App {

// Before a frame of a fast run: the frame keeps the wall clock's pace while a request to the world outside the
// game is open (the server, the geo-IP service, a download), so that what waits for its reply in game seconds
// waits as long as the reply takes; otherwise it runs at once.
void PaceToOutside(Platform::Engine::World& world);

} // namespace Brovan::App
