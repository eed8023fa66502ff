#include "Apps/brovan/OutsidePace.h"

#include "Platform/Engine/World.h"
#include "Platform/Http/HttpClient.h"

namespace Brovan::App {

namespace {

// The wall time a frame waiting for the world outside lasts at least: a reply is polled for once a frame, so a
// frame step (a 60th of a second) would add up to that much to every request, and a boot makes a few in a row.
constexpr double outsidePace = 0.001;

} // namespace

void PaceToOutside(Platform::Engine::World& world, bool waiting) {
    using Mode = Platform::Engine::World::ClockMode;
    const Mode wanted = waiting && Platform::Http::HttpClient::OpenInProcess() > 0 ? Mode::RealTime : Mode::Simulated;
    // Setting the mode starts the wall clock's frame afresh: only a change sets it.
    if (world.clockMode() != wanted) world.SetClockMode(wanted, wanted == Mode::RealTime ? outsidePace : 0.0);
}

} // namespace Brovan::App
