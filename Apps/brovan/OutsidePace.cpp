#include "Apps/brovan/OutsidePace.h"

#include "Platform/Engine/World.h"
#include "Platform/Http/HttpClient.h"

namespace Brovan::App {

void PaceToOutside(Platform::Engine::World& world, bool waiting) {
    using Mode = Platform::Engine::World::ClockMode;
    const Mode wanted = waiting && Platform::Http::HttpClient::OpenInProcess() > 0 ? Mode::RealTime : Mode::Simulated;
    // Setting the mode starts the wall clock's frame afresh: only a change sets it.
    if (world.clockMode() != wanted) world.SetClockMode(wanted);
}

} // namespace Brovan::App
