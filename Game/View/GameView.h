#pragma once

#include "Platform/View/LoopbackPage.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Tamsel::Brovan::Game::View {

// The game as the loopback page shows it and plays it, on the main loop: at the end of each frame it answers the
// page's requests. "snapshot" is what the frame drew: the canvas's draw list over the city as the game's camera
// sees it (each clickable box of the city and each person in the world, projected to the screen). "tap" is one
// finger at a screen point, pressed and released a frame apart through the input module, so that the UI takes
// it by raycast and filter, else the city through the camera ray; it is answered once released. "back" is the
// Escape key for a frame.
class GameView {
public:
    // `game` gives the game scene's context while there is one (for its people), else null.
    GameView(Platform::Engine::World& world, Platform::View::LoopbackPage& page,
             std::function<Platform::DI::DiContainer*()> game);
    ~GameView();
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // The snapshot as JSON, as the page reads it.
    static std::string Snapshot(Platform::Engine::World& world, Platform::DI::DiContainer* game);

private:
    struct Tap {
        Platform::View::LoopbackPage::Exchange exchange;
        glm::vec2 point;
        std::string ui; // what lay on top of the UI at the point when pressed; empty for the city
        int stage = 0;  // 0 waiting for the finger, 1 pressed, 2 released
    };

    void EndOfFrame();
    void Answer(const Platform::View::LoopbackPage::Exchange& exchange);
    void AdvanceTap();

    Platform::Engine::World& world;
    Platform::View::LoopbackPage& page;
    std::function<Platform::DI::DiContainer*()> game;
    int frameHandler = 0;
    // One finger: taps come one after the other.
    std::deque<Tap> taps;
    // The snapshot this frame wrote, once asked.
    std::int64_t snapshotFrame = -1;
    std::string snapshot;
};

} // namespace Tamsel::Brovan::Game::View
