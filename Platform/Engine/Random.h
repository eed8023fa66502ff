#pragma once

#include <cstdint>
#include <span>
#include <utility>

namespace Platform::Engine {

// The one random source of the project: a seedable generator with bounded draws of our own, so that a seed
// gives the same numbers on every machine and library build (the standard distributions do not promise that).
class Random {
public:
    explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull);

    void SetSeed(std::uint64_t seed);

    // A uniform 32-bit number.
    std::uint32_t NextUInt();
    // A uniform integer in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // A uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A uniform float in [0, 1).
    float Value();
    // A uniform float in [min, max]; min when max < min.
    float Range(float min, float max);
    // A uniform double in [0, 1).
    double NextDouble();

    // Fisher-Yates from the back, with this generator's draws.
    template <class T>
    void Shuffle(std::span<T> items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(Next(static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

    // The engine's shared generator, seeded from the clock unless a test or tool seeds it.
    static Random& Shared();

private:
    std::uint32_t Below(std::uint32_t bound);
    std::uint64_t state[4];
};

} // namespace Platform::Engine
