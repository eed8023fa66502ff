#pragma once

#include "Game/Play/RoadWatch.h"

#include <memory>

namespace Platform::Engine {
class World;
}
namespace Platform::DI {
class DiContainer;
}

namespace Brovan::App {

// The firm's side of a run: the opening of a new game (tapped through its menus), the watch over the clients'
// road while the game plays, and the lines of the summary about clients, procedures, money and anybody stuck.
class FirmPlay {
public:
    explicit FirmPlay(Platform::Engine::World& world);
    ~FirmPlay();
    FirmPlay(const FirmPlay&) = delete;
    FirmPlay& operator=(const FirmPlay&) = delete;

    // Once the game has started: plays the opening of a new game through its menus (nothing for a firm with
    // staff) and prints each tap and what it did; then the watch starts. False, with the missed tap on stderr,
    // when a tap did not reach its button.
    bool Open();
    // Once a frame while the game plays; the watch looks at a low fixed rate.
    void Observe();
    // At the end of play: back to the main menu, whose showing saves the firm as it stands.
    void Close();
    // The summary's lines.
    void PrintSummary() const;

private:
    Platform::DI::DiContainer* Game() const;

    Platform::Engine::World& world;
    // The game scene's container the watch looks at; the watch goes with it.
    Platform::DI::DiContainer* watched = nullptr;
    std::unique_ptr<Tamsel::Brovan::Game::Play::RoadWatch> watch;
    int finishedBefore = 0;
    double observed = -1.0; // the game time of the watch's last look
};

} // namespace Brovan::App
