#pragma once

#include "Platform/Engine/Random.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Tamsel::Brovan::LawyerAttributes {

// Index of a row drawn by weight: r is a uniform integer in [1, sum of weights] (1 when the sum is not
// positive), and the first row whose running total including its own weight reaches r is the one. Rows of
// weight 0 are never drawn while another weighs; none when no row qualifies (an empty list or only zero weights).
template <class Row>
std::optional<std::size_t> DrawWeightedIndex(const std::vector<std::shared_ptr<Row>>& rows,
                                             Platform::Engine::Random& random) {
    std::int64_t sum = 0;
    for (const auto& row : rows) sum += row->weight;
    // Weights are 32-bit each; their sum is kept wide, and the draw bounded to what the generator takes.
    constexpr std::int64_t widest = std::numeric_limits<int>::max() - 1;
    const int r = sum > 0 ? random.Range(1, static_cast<int>(std::min(sum, widest)) + 1) : 1;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (total + rows[i]->weight >= r) return i;
        total += rows[i]->weight;
    }
    return std::nullopt;
}

} // namespace Tamsel::Brovan::LawyerAttributes
