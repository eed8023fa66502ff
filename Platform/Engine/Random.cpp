/*
 * Produces random numbers from a 256-bit state that SetSeed fills and NextUInt advances. The
 * bounded ranges go through Below, which may draw more than once, so the number of NextUInt calls
 * per result is not fixed. NextDouble makes exactly two.
 */
#include "Platform/Engine/Random.h"

#include <chrono>

namespace Platform::Engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

Random::Random(std::uint64_t seed) { SetSeed(seed); }

void Random::SetSeed(std::uint64_t seed) {
    // SplitMix advances seed through its reference, so the four words differ and the state cannot
    // be all zero, from which NextUInt would give nothing but zeros.
    for (auto& word : state) word = SplitMix(seed);
}

// xoshiro256**: small, fast, and fully specified by its own definition.
std::uint32_t Random::NextUInt() {
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return static_cast<std::uint32_t>(result >> 32);
}

// Rejection sampling: no modulo bias and no dependence on a library's distribution.
std::uint32_t Random::Below(std::uint32_t bound) {
    if (bound <= 1) return 0;
    const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound; // 2^32 mod bound
    for (;;) {
        std::uint32_t r = NextUInt();
        // For bound 10 the limit is 6: draws 0 to 5 are thrown away, and the remaining 4294967290
        // values divide evenly by 10.
        if (r >= limit) return r % bound;
    }
}

int Random::Next(int maxExclusive) {
    return maxExclusive <= 0 ? 0 : static_cast<int>(Below(static_cast<std::uint32_t>(maxExclusive)));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened because the difference may not fit an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

// Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216 and never
// rounds up to 1.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) {
    if (max < min) return min;
    // 2^24 + 1 steps so that max itself can come out, as an inclusive float range promises.
    float t = static_cast<float>(Below(16777217u)) / 16777216.0f;
    return min + (max - min) * t;
}

double Random::NextDouble() {
    std::uint64_t hi = NextUInt(), lo = NextUInt();
    return static_cast<double>(((hi << 32) | lo) >> 11) * (1.0 / 9007199254740992.0);
}

Random& Random::Shared() {
    static Random shared(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return shared;
}

} // namespace Platform::Engine
