#pragma once

#include <string>

namespace Tamsel::Core::Game::Utils {

// New local ids.
class RandomIdGenerator {
public:
    // "ID", the current Unix time in seconds (UTC), "-" and a random number from 100000 to 2147483646 from
    // the engine's shared generator: ids of one second differ only in the random part.
    static std::string GenerateNewId();
};

} // namespace Tamsel::Core::Game::Utils
