#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Brovan::App {

// The summary's line about the season: its state, points, time left and case.
void PrintSeason(Platform::DI::DiContainer& game);

} // namespace Brovan::App
