#pragma once

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Brovan::App {

// The store as the runner plays it: one pack bought as the shop would (the in-app purchases' plain-result
// variant), and what the store did in the run.
class StorePlay {
public:
    StorePlay(Platform::Engine::World& world, Platform::DI::DiContainer& project) : world(world), project(project) {}

    // Buys the in-app row, waits (on the wall clock, bounded) for the purchase to end and prints its result and
    // the gems held; false, with a line on stderr, when there is no such row or no answer came.
    bool Buy(const std::string& rowId);
    // The store's products loaded and the purchases of earlier runs sent to the server again.
    void PrintSummary() const;

private:
    Platform::Engine::World& world;
    Platform::DI::DiContainer& project;
};

} // namespace Brovan::App
