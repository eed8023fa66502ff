#pragma once

#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Zones {

// What the zone menus and the firm's statistics menu would show, as text lines: each game zone with its
// texts, levels, requirement, build progress and figures, then the economy summary and the statistics'
// sections. A headless run prints them so that the menus' figures can be read without the menus.
class ZoneMenusLog {
public:
    static std::vector<std::string> Lines(Platform::DI::DiContainer& container);
    // The lines in the log, tagged "#UI#".
    static void Write(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Zones
