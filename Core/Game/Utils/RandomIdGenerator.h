#pragma once

#include <string>

namespace Platform::Engine {
class Random;
}

namespace Tamsel::Core::Game::Utils {

// New local ids, drawn from the game context's random source.
class RandomIdGenerator {
public:
    explicit RandomIdGenerator(Platform::Engine::Random& random) : random(&random) {}

    // "ID", the current Unix time in seconds (UTC), "-" and a random number from 100000 to 2147483646: ids of
    // one second differ only in the random part.
    std::string GenerateNewId();

private:
    Platform::Engine::Random* random;
};

} // namespace Tamsel::Core::Game::Utils
