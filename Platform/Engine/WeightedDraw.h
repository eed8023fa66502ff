#pragma once

#include "Platform/Engine/Random.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace Platform::Engine {

// The first item whose running total of weights, its own included, reaches roll; none when none does (no
// items, or a roll above the sum).
template <class Items, class WeightOf>
std::optional<std::size_t> PickWeightedIndex(const Items& items, WeightOf weightOf, std::int64_t roll) {
    std::int64_t total = 0;
    std::size_t i = 0;
    for (const auto& item : items) {
        total += weightOf(item);
        if (total >= roll) return i;
        ++i;
    }
    return std::nullopt;
}

// The roll of a weighted draw: a uniform integer in [1, sum of weights], 1 when the sum is not positive.
template <class Items, class WeightOf>
std::int64_t RollWeighted(const Items& items, WeightOf weightOf, Random& random) {
    std::int64_t sum = 0;
    for (const auto& item : items) sum += weightOf(item);
    // Weights are 32-bit each; their sum is kept wide, and the draw bounded to what the generator takes.
    constexpr std::int64_t widest = std::numeric_limits<int>::max() - 1;
    return sum > 0 ? random.Range(1, static_cast<int>(std::min(sum, widest)) + 1) : 1;
}

// An item drawn by weight: items of weight 0 are never drawn while another weighs; none when no item qualifies
// (no items, or only zero weights).
template <class Items, class WeightOf>
std::optional<std::size_t> DrawWeightedIndex(const Items& items, WeightOf weightOf, Random& random) {
    return PickWeightedIndex(items, weightOf, RollWeighted(items, weightOf, random));
}

} // namespace Platform::Engine
