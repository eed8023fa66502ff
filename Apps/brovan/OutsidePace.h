#pragma once

namespace Platform::Engine {
class World;
}

namespace Brovan::App {

// Before a frame of a fast run: while the game waits for the world outside (`waiting`), the frame lasts what the
// wall clock measures as long as a request to it is open (the server, the geo-IP service, a download), so that
// what waits for its reply in game seconds waits as long as the reply takes; the frames then come a millisecond
// apart, so that a reply is taken up as soon as it comes. Otherwise the frame runs at once.
void PaceToOutside(Platform::Engine::World& world, bool waiting = true);

} // namespace Brovan::App
