#pragma once

#include "Apps/brovan/TopMenu.h"

#include <string>

namespace Brovan::App {

// The sales menu the start-up offers (from the session "sales_ses" on): printed once as the canvas shows it,
// one "brovan: sales menu ..." line an element, then closed by a tap on its close button once nothing lies on
// top of it (the splash screen fades out over it), so the start-up goes on.
class SalesOfferPlay {
public:
    explicit SalesOfferPlay(Platform::Engine::World& world) : world(&world), top(world) {}
    // Once a frame.
    void Observe();

private:
    Platform::Engine::World* world;
    TopMenu top;
    bool printed = false;
};

} // namespace Brovan::App
