#pragma once

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Brovan::App {

// The store as the runner plays it: one pack bought through the shop's adapter (the loading popup, the server's
// grant, the pack's managers hired, the forced save), and what the store did in the run.
class StorePlay {
public:
    StorePlay(Platform::Engine::World& world, Platform::DI::DiContainer& project) : world(world), project(project) {}

    // Buys the in-app row, waits (on the wall clock, bounded) for the purchase to end and prints its result, the
    // gems held and the managers hired; false, with a line on stderr, when there is no such row or no answer came.
    bool Buy(const std::string& rowId);
    // The store's products loaded, the purchases of earlier runs sent to the server again, the gems held and the
    // packs still on offer.
    void PrintSummary() const;

private:
    Platform::Engine::World& world;
    Platform::DI::DiContainer& project;
};

} // namespace Brovan::App
